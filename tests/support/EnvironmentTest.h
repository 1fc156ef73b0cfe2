#pragma once

#include <QObject>

// The private folders that every test program runs in.
class EnvironmentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foldersArePrivate_data();
    void foldersArePrivate();
    void foldersGoWithTheEnvironment();
};
