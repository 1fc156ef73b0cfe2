/*
 * Installs a driver before the window is built and shown.
 */
#include "DriverSelection.h"
#include "UnitVolume.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvendoquil"));

    std::unique_ptr<DriverInterface> driver = createDriverFromEnvironment();
    // Without a driver no window is built and the process exits with 2.
    if (!driver)
        return 2;
    installDriver(std::move(driver));

    TFormVolume FormVolume;
    FormVolume.show();
    app.exec();
    return 0;
}
