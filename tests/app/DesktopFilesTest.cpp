// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/ProgramVersion.h"
#include "commands/DesktopId.h"
#include "tests/app/IconRendering.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/ProgramRun.h"
#include "tests/translations/Typography.h"

#include <QFile>
#include <QImage>
#include <QObject>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>

// What the desktop reads of the program: the desktop entry, the software-centre
// entry and the manual page, each through its own validator, and the launcher icons
// at every size.
class DesktopFilesTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void validates_data();
    void validates();
    void carriesTheVersion_data();
    void carriesTheVersion();
    void speaksTheWindowsLanguages_data();
    void speaksTheWindowsLanguages();
    void textsFollowTheLanguagesTypography_data();
    void textsFollowTheLanguagesTypography();
    void launcherIcon_data();
    void launcherIcon();
    void scalableIcon();
    void iconLooksTheSameAtEverySize();
};

namespace
{
const QString SourceDir = QStringLiteral(TARVENDOQUIL_APP_SOURCE_DIR);
const QString BinaryDir = QStringLiteral(TARVENDOQUIL_APP_BINARY_DIR);

// How far the 48 px icon, scaled down, may stray from the 32 px picture: the
// mean difference per channel, alpha included, as a share of 255 (measured:
// 0.05; the picture mirrored gives 0.22), and the difference in the share of the
// square that is more than half opaque (measured: 0.01).
constexpr double MeanTolerance = 0.10;
constexpr double CoverageTolerance = 0.05;

// How far an icon kept rendered may stray from the scalable picture rendered now,
// so that another Qt's smoothing passes: the mean difference per channel,
// premultiplied, as a share of 255. Measured with Qt 6.4: 0 against the Qt that
// rendered them, at most 0.0022 against the picture rendered four times as large
// and scaled down (another smoothing); one of the picture's colours changed
// gives 0.012 to 0.078, but for the small grey and white parts 0.002 to 0.003,
// which pass; the picture mirrored gives 0.21.
constexpr double RenderingTolerance = 0.005;

// A file that the build configured, as text; none if it cannot be read.
std::optional<QString> configuredText(const QString &file)
{
    QFile configured(BinaryDir + '/' + file);
    if (!configured.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(configured.readAll());
}

// The icon that the package installs for that size, as the repository keeps it.
QImage launcherPng(int size)
{
    return QImage(QStringLiteral("%1/icons/tarvendoquil-%2.png").arg(SourceDir).arg(size)).convertToFormat(QImage::Format_ARGB32);
}

// The share of the square that is more than half opaque.
double coverage(const QImage &image)
{
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 127;
    return double(opaque) / (image.width() * image.height());
}

// The mean absolute difference per channel of two premultiplied images of one size, as a share of 255.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * 255 * a.width() * a.height());
}
}

void DesktopFilesTest::validates_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    const QString id = QLatin1String(DesktopId);
    QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{BinaryDir + '/' + id + ".desktop"};
    QTest::newRow("software-centre entry")
        << "appstreamcli" << QStringList{"validate", "--pedantic", "--no-net", BinaryDir + '/' + id + ".metainfo.xml"};
    // groff's warnings name what man would show wrongly; -z draws nothing.
    QTest::newRow("manual page") << "groff" << QStringList{"-man", "-Tutf8", "-ww", "-z", BinaryDir + "/tarvendoquil.1"};
}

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
    QTest::newRow("manual page") << "tarvendoquil.1" << R"(^\.TH TARVENDOQUIL 1 "[0-9-]+" "tarvendoquil %1" )";
    QTest::newRow("software-centre entry") << QLatin1String(DesktopId) + ".metainfo.xml" << R"(<release version="%1" )";
}

// The configured files name the version that the build was configured with.
void DesktopFilesTest::carriesTheVersion()
{
    QFETCH(QString, file);
    QFETCH(QString, pattern);
    const std::optional<QString> text = configuredText(file);
    QVERIFY2(text, qPrintable(file));
    const QRegularExpression expected(pattern.arg(QRegularExpression::escape(QLatin1String(ProgramVersion))),
                                      QRegularExpression::MultilineOption);
    QVERIFY2(expected.match(*text).hasMatch(), qPrintable(expected.pattern()));
}

void DesktopFilesTest::speaksTheWindowsLanguages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("patterns"); // %1 is the language
    const QString desktopEntry = QLatin1String(DesktopId) + ".desktop";
    const QString metainfo = QLatin1String(DesktopId) + ".metainfo.xml";
    const QStringList entryKeys = {R"(^Name\[%1\]=\S)", R"(^GenericName\[%1\]=\S)", R"(^Comment\[%1\]=\S)"};
    const QStringList metainfoTags = {R"(<name xml:lang="%1">[^<]+</name>)", R"(<summary xml:lang="%1">[^<]+</summary>)"};
    for (const char *language : {"de", "fr"}) {
        QTest::addRow("desktop entry, %s", language) << desktopEntry << QStringList(entryKeys).replaceInStrings("%1", language);
        QTest::addRow("software-centre entry, %s", language) << metainfo << QStringList(metainfoTags).replaceInStrings("%1", language);
    }
}

// The languages of the window also name and describe the program in menus and software centres.
void DesktopFilesTest::speaksTheWindowsLanguages()
{
    QFETCH(QString, file);
    QFETCH(QStringList, patterns);
    const std::optional<QString> text = configuredText(file);
    QVERIFY2(text, qPrintable(file));
    for (const QString &pattern : patterns)
        QVERIFY2(QRegularExpression(pattern, QRegularExpression::MultilineOption).match(*text).hasMatch(), qPrintable(pattern));
}

void DesktopFilesTest::textsFollowTheLanguagesTypography_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fr"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The entries' German and French texts quote and space as their languages do.
void DesktopFilesTest::textsFollowTheLanguagesTypography()
{
    QFETCH(QString, language);
    const std::optional<QString> entry = configuredText(QLatin1String(DesktopId) + ".desktop");
    const std::optional<QString> metainfo = configuredText(QLatin1String(DesktopId) + ".metainfo.xml");
    QVERIFY(entry && metainfo);
    QStringList texts;
    // The keys of text; Keywords is a list, its semicolons no punctuation.
    const QRegularExpression key(QStringLiteral(R"(^(?:Name|GenericName|Comment)\[%1\]=(.*)$)").arg(language),
                                 QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : key.globalMatch(*entry))
        texts << match.captured(1);
    QXmlStreamReader xml(*metainfo);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().value(QStringLiteral("xml:lang")) == language)
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(texts.size() > 5);
    QStringList faults;
    for (const QString &text : std::as_const(texts))
        faults << typographyFaults(language, text);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void DesktopFilesTest::launcherIcon_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("picture"); // the XPM picture drawn for this size, or the scalable one
    QTest::newRow("16") << 16 << "tarvendoquil-16.xpm";
    QTest::newRow("32") << 32 << "tarvendoquil.xpm";
    QTest::newRow("48") << 48 << "tarvendoquil.svg";
    QTest::newRow("64") << 64 << "tarvendoquil.svg";
    QTest::newRow("128") << 128 << "tarvendoquil.svg";
}

// Each icon is square, of its size and no empty picture, and is its picture:
// the sizes drawn as pixels exactly, the others as the scalable picture renders
// now, within RenderingTolerance. After a change of a picture, tools/render-icons
// renders them again.
void DesktopFilesTest::launcherIcon()
{
    QFETCH(int, size);
    QFETCH(QString, picture);
    const QImage icon = launcherPng(size);
    QCOMPARE(icon.size(), QSize(size, size));
    // The disc alone covers about half of the square.
    const double covered = coverage(icon);
    QVERIFY2(covered > 0.4 && covered < 0.9, qPrintable(QString::number(covered)));
    const QImage source = renderedIcon(SourceDir + '/' + picture, size);
    QCOMPARE(source.size(), icon.size());
    if (picture.endsWith(QLatin1String(".svg"))) {
        const QImage kept = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage now = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const double mean = meanDifference(kept, now);
        QVERIFY2(mean <= RenderingTolerance,
                 qPrintable(QStringLiteral("mean difference %1 from the picture rendered now: run tools/render-icons").arg(mean)));
        // A mirrored picture, the same colours in the wrong places, must not pass.
        const double mirrored = meanDifference(kept, now.mirrored(true, false));
        QVERIFY2(mirrored > RenderingTolerance, qPrintable(QStringLiteral("mirrored: mean difference %1").arg(mirrored)));
        return;
    }
    const QImage drawn = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (icon.pixel(x, y) != drawn.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs from the picture's: run tools/render-icons").arg(x).arg(y)));
}

// The scalable picture renders square at every size, and is what the package installs.
void DesktopFilesTest::scalableIcon()
{
    QSvgRenderer renderer(SourceDir + "/tarvendoquil.svg");
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBoxF().width(), renderer.viewBoxF().height());
    QVERIFY(!renderer.viewBoxF().isEmpty());
}

// Rendered from the scalable picture, the 48 px icon scaled down to 32 px is the
// 32 px picture up to smoothing: per pixel and channel, premultiplied, the mean
// difference stays within MeanTolerance, and as much of the square is opaque
// within CoverageTolerance.
void DesktopFilesTest::iconLooksTheSameAtEverySize()
{
    const QImage drawn = QImage(SourceDir + "/tarvendoquil.xpm").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage scaled = launcherPng(48)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(drawn.size(), QSize(32, 32));
    const double mean = meanDifference(drawn, scaled);
    const double covered = std::abs(coverage(drawn) - coverage(scaled));
    // A mirrored picture, the same colours in the wrong places, must not pass.
    const double mirrored = meanDifference(drawn, scaled.mirrored(true, false));
    QVERIFY2(mean <= MeanTolerance, qPrintable(QStringLiteral("mean difference %1").arg(mean)));
    QVERIFY2(covered <= CoverageTolerance, qPrintable(QStringLiteral("coverage differs by %1").arg(covered)));
    QVERIFY2(mirrored > MeanTolerance, qPrintable(QStringLiteral("mirrored: mean difference %1").arg(mirrored)));
}

QTEST_GUILESS_MAIN(DesktopFilesTest)

#include "DesktopFilesTest.moc"
