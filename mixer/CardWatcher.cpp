#include "CardWatcher.h"

CardWatcher::CardWatcher(QObject *parent)
    : QObject(parent)
{
}
