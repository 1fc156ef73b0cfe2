/*
 * Checks the installed desktop files in three ways: outside validators judge their form, patterns
 * find the configured version in them, and the launcher icons are compared pixel by pixel with the
 * pictures they come from. Each check is a data-driven test whose rows name the file or size to
 * look at. Files kept as they are come from the source folder, configured or generated ones from
 * the build folder, so the build must have produced those before the tests run.
 */
#include "tests/desktop/DesktopFilesTest.h"

#include "tests/support/ProgramRun.h"
#include "ui/ProgramVersion.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

namespace
{
const QString SourceDir = QStringLiteral(TARVENDOQUIL_UI_SOURCE_DIR);
const QString BinaryDir = QStringLiteral(TARVENDOQUIL_UI_BINARY_DIR);
}

void DesktopFilesTest::validates_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{SourceDir + "/tarvendoquil.desktop"};
    // With --no-net the result does not hang on whether the entry's links can be reached at the
    // time.
    QTest::newRow("software-centre entry")
        << "appstreamcli" << QStringList{"validate", "--no-net", BinaryDir + "/org.example.tarvendoquil.metainfo.xml"};
    // groff's warnings name what man would show wrongly; -z draws nothing.
    QTest::newRow("manual page") << "groff" << QStringList{"-man", "-Tutf8", "-ww", "-z", BinaryDir + "/tarvendoquil.1"};
}

// A validator may complain and still end with 0, as groff does after a warning, so the status and
// the printed text are both tested.
void DesktopFilesTest::validates()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    const ProgramRun check = runProgram(validator, arguments, QProcessEnvironment::systemEnvironment(), 60000);
    // Both outputs, each from the start of a line.
    const QString said = QString::fromLocal8Bit(check.out + '\n' + check.err);
    QVERIFY2(check.finished && check.exitCode == 0, qPrintable(validator + ": " + said));
    // Not even a hint: the validators print nothing else but appstreamcli's summary.
    QVERIFY2(!said.contains(QRegularExpression("^[EW]: |warning|error|hint", QRegularExpression::MultilineOption)), qPrintable(said));
}

void DesktopFilesTest::carriesTheVersion_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pattern"); // %1 is the version
    // The quote after %1 ends the version, so a file naming 1.2.3 does not pass for 1.2.
    QTest::newRow("manual page") << "tarvendoquil.1" << R"(^\.TH TARVENDOQUIL 1 "[0-9-]+" "tarvendoquil %1" )";
    QTest::newRow("software-centre entry") << "org.example.tarvendoquil.metainfo.xml" << R"(<release version="%1" )";
}

// The configured files name the version that the build was configured with.
void DesktopFilesTest::carriesTheVersion()
{
    QFETCH(QString, file);
    QFETCH(QString, pattern);
    QFile configured(BinaryDir + '/' + file);
    QVERIFY2(configured.open(QIODevice::ReadOnly), qPrintable(configured.fileName()));
    const QString text = QString::fromUtf8(configured.readAll());
    // Escaping keeps the version's dots literal; otherwise 1.2 would also match 1x2. The multiline
    // option lets ^ find the .TH line below any lines before it.
    const QRegularExpression expected(pattern.arg(QRegularExpression::escape(QLatin1String(ProgramVersion))),
                                      QRegularExpression::MultilineOption);
    QVERIFY2(expected.match(text).hasMatch(), qPrintable(expected.pattern()));
}

void DesktopFilesTest::launcherIcon_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("picture");
    QTest::newRow("16") << 16 << "tarvendoquil-16.xpm";
    QTest::newRow("32") << 32 << "tarvendoquil.xpm";
    QTest::newRow("64") << 64 << "tarvendoquil.xpm";
    QTest::newRow("128") << 128 << "tarvendoquil.xpm";
}

// Each icon is its picture with every pixel repeated, never smoothed.
void DesktopFilesTest::launcherIcon()
{
    QFETCH(int, size);
    QFETCH(QString, picture);
    // %2 stands twice in the path, so one size fills both places: 16 gives icons/16x16.
    const QImage icon = QImage(QStringLiteral("%1/icons/%2x%2/tarvendoquil.png").arg(BinaryDir).arg(size)).convertToFormat(QImage::Format_ARGB32);
    const QImage source = QImage(SourceDir + '/' + picture).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!source.isNull());
    // An icon that could not be loaded has the size 0x0 and fails here, before any pixel is read.
    QCOMPARE(icon.size(), QSize(size, size));
    const int factor = size / source.width();
    // The division drops a remainder, so this refuses a size that is no whole multiple of the
    // width. It also refuses a picture wider than the icon, whose factor of 0 would be divided by
    // below.
    QCOMPARE(source.width() * factor, size);
    // With a factor of 4, the icon's columns 0 to 3 must all show the picture's column 0, columns
    // 4 to 7 its column 1.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (icon.pixel(x, y) != source.pixel(x / factor, y / factor))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs from the picture's").arg(x).arg(y)));
}

QTEST_GUILESS_MAIN(DesktopFilesTest)
