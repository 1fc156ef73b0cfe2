#include "tests/ui/PanelStyleTest.h"

#include "ui/PanelStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace
{
using MakeWidget = std::function<std::unique_ptr<QWidget>()>;

// The pixels of two pictures of one size that differ by more than one level in
// a colour channel: the raster engine's rounding of a translucent shade may
// differ by one level from the same shade blended by hand.
int differingPixels(const QImage &one, const QImage &other)
{
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            const int largest = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            count += largest > 1 ? 1 : 0;
        }
    }
    return count;
}

QImage picture(QWidget &widget, QStyle *style)
{
    widget.setStyle(style);
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
}

void PanelStyleTest::initTestCase()
{
    // The group-box frames are drawn here in Fusion's own pixels.
    QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
}

void PanelStyleTest::paintsAsTheBaseStyle_data()
{
    QTest::addColumn<MakeWidget>("make");
    QTest::addColumn<int>("allowed");
    const auto groupBox = [](const char *title, QSize size) {
        return MakeWidget([=] {
            auto box = std::make_unique<QGroupBox>(QString::fromLatin1(title));
            QPalette palette = box->palette();
            palette.setColor(QPalette::Window, QColor(0x1E, 0x90, 0xFF));
            box->setPalette(palette);
            QFont font(QStringLiteral("DejaVu Sans"), 9);
            font.setBold(true);
            box->setFont(font);
            box->resize(size);
            return std::unique_ptr<QWidget>(std::move(box));
        });
    };
    const auto scrollBar = [](Qt::Orientation orientation, QSize size, int value) {
        return MakeWidget([=] {
            auto bar = std::make_unique<QScrollBar>(orientation);
            bar->setRange(0, 20);
            bar->setPageStep(8);
            bar->setValue(value);
            bar->resize(size);
            return std::unique_ptr<QWidget>(std::move(bar));
        });
    };
    // Where a band cuts through the outline of the slider or a button, its
    // corners inside the band's picture may be drawn twice, a shade darker.
    const int cutCorners = 4;
    QTest::newRow("tall group box") << groupBox("Master", {80, 270}) << 0;
    QTest::newRow("wide group box") << groupBox("3D Effect", {232, 121}) << 0;
    QTest::newRow("vertical scroll bar, in bands") << scrollBar(Qt::Vertical, {14, 125}, 0) << cutCorners;
    QTest::newRow("horizontal scroll bar, in bands") << scrollBar(Qt::Horizontal, {245, 14}, 13) << cutCorners;
    QTest::newRow("scroll bar shorter than a band") << scrollBar(Qt::Vertical, {14, 60}, 20) << 0;
}

void PanelStyleTest::paintsAsTheBaseStyle()
{
    QFETCH(MakeWidget, make);
    QFETCH(int, allowed);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    PanelStyle panelStyle;
    const std::unique_ptr<QWidget> widget = make();

    const QImage expected = picture(*widget, fusion.get());
    const QImage painted = picture(*widget, &panelStyle);
    QCOMPARE(painted.size(), expected.size());
    const int differing = differingPixels(painted, expected);
    QVERIFY2(differing <= allowed, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
}

QTEST_MAIN(PanelStyleTest)
