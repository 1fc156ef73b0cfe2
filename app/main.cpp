// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/DriverSelection.h"
#include "app/CommandLine.h"
#include "commands/DesktopId.h"
#include "app/DisplayOpening.h"
#include "translations/WindowLanguages.h"
#include "ui/UnitVolume.h"

#include <QApplication>

#include <csignal>

int main(int argc, char **argv)
{
    // A stderr whose reader has gone costs a line, not the panel.
    std::signal(SIGPIPE, SIG_IGN);
    // The command line and the driver choice are settled before the display is opened.
    const CommandLineOutcome commandLine = handleCommandLine(argc, argv);
    if (commandLine.status)
        return *commandLine.status;
    DriverChoice choice = createDriver(commandLine.cardRequest, DriverUse::Panel);
    if (!choice.driver)
        return choice.exitStatus;
    installDriver(std::move(choice.driver));

    const std::unique_ptr<QApplication> app = openDisplay(argc, argv);
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopId));
    // Only the window speaks the user's language; the commands above stay English.
    installWindowLanguages(*app, userLanguages());

    TFormVolume FormVolume;
    FormVolume.show();
    QApplication::exec();
    return 0;
}
