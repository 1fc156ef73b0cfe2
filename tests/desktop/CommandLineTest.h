#pragma once

#include <QObject>

// The built program started without a display: what it prints and the status it
// ends with, for the command line, the driver choice and the display.
class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void help();
    void endsBeforeWindow_data();
    void endsBeforeWindow();
};
