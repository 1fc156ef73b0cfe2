#include "mixer/CardWatcher.h"

CardWatcher::CardWatcher(QObject *parent)
    : QObject(parent)
{
}
