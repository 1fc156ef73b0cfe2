// SPDX-License-Identifier: GPL-2.0-or-later
// Grabs the window's sliders and the slider tests' own sliders in every state
// that their drawing tells apart (each end and the middle, the focus, a held
// thumb, the depth's highlight at each step, ticks on either side and on both),
// and the window with each of its components focused, its menu and a message
// box over it; saves them as PNG files into a folder, or compares them pixel
// for pixel with the files of an earlier run. A change to how the panel paints
// that must change no pixel is checked so: save before, compare after.
//
// Usage: panel_grabs save FOLDER | panel_grabs compare FOLDER
// It prints one line per picture that differs or is missing, and ends with
// status 1 if there is any.

#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "tests/ui/TrackBarShapes.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

namespace
{
// Within this the window system has shown a window and moved the focus.
constexpr int Patience = 5000;

// How many pixels differ, where, and the first of them.
QString differences(const QImage &before, const QImage &now)
{
    int count = 0;
    QRect bounds;
    QString first;
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
            if (before.pixel(x, y) == now.pixel(x, y))
                continue;
            if (count++ == 0)
                first = QStringLiteral("(%1, %2) was %3, is %4").arg(x).arg(y).arg(QColor(before.pixel(x, y)).name(), QColor(now.pixel(x, y)).name());
            bounds |= QRect(x, y, 1, 1);
        }
    }
    return QStringLiteral("%1 pixels differ within %2,%3 %4x%5, the first %6")
        .arg(count)
        .arg(bounds.x())
        .arg(bounds.y())
        .arg(bounds.width())
        .arg(bounds.height())
        .arg(first);
}

class Grabs
{
public:
    Grabs(bool saving, const QString &folder)
        : m_saving(saving)
        , m_folder(folder)
    {
    }

    void take(const QString &name, QWidget &widget)
    {
        const QImage picture = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QString file = m_folder.filePath(name + QStringLiteral(".png"));
        ++m_count;
        if (m_saving) {
            if (!picture.save(file))
                fail(QStringLiteral("%1: not written").arg(file));
            return;
        }
        const QImage before = QImage(file).convertToFormat(QImage::Format_ARGB32);
        if (before.isNull())
            fail(QStringLiteral("%1: no earlier picture").arg(name));
        else if (before.size() != picture.size())
            fail(QStringLiteral("%1: %2x%3 before, %4x%5 now").arg(name).arg(before.width()).arg(before.height()).arg(picture.width()).arg(picture.height()));
        else if (before != picture)
            fail(QStringLiteral("%1: %2").arg(name, differences(before, picture)));
    }

    int finish() const
    {
        std::printf("%d pictures %s, %d differ\n", m_count, m_saving ? "saved" : "compared", m_failures);
        return m_failures == 0 ? 0 : 1;
    }

private:
    void fail(const QString &line)
    {
        ++m_failures;
        std::printf("%s\n", qPrintable(line));
    }

    bool m_saving;
    QDir m_folder;
    int m_count = 0;
    int m_failures = 0;
};

bool focusOn(QWidget &widget)
{
    widget.setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([&] { return widget.hasFocus(); }, Patience);
}

bool shownActive(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowActive(&window, Patience);
}

// The thumb held down by the left button, for the time of take.
void whileHeld(TTrackBar &slider, const std::function<void()> &take)
{
    const QPoint grip = slider.thumbRect().center();
    QMouseEvent press(QEvent::MouseButtonPress, grip, slider.mapToGlobal(grip), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &press);
    take();
    QMouseEvent release(QEvent::MouseButtonRelease, grip, slider.mapToGlobal(grip), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &release);
}

QList<int> positionsOf(const TTrackBar &slider)
{
    QList<int> positions;
    if (slider.maximum() <= 3) {
        for (int position = slider.minimum(); position <= slider.maximum(); ++position)
            positions << position;
    } else {
        positions << slider.minimum() << (slider.minimum() + slider.maximum()) / 2 << slider.maximum();
    }
    return positions;
}

// Every position, then focused, then held, each in the middle.
void grabSlider(Grabs &grabs, const QString &name, TTrackBar &slider, QWidget &window, QWidget &elsewhere)
{
    if (!focusOn(elsewhere))
        qFatal("the focus does not leave %s", qPrintable(name));
    for (const int position : positionsOf(slider)) {
        slider.setValue(position);
        grabs.take(QStringLiteral("%1-at-%2").arg(name).arg(position), slider);
    }
    slider.setValue((slider.minimum() + slider.maximum() + 1) / 2);
    if (!focusOn(slider))
        qFatal("%s takes no focus", qPrintable(name));
    grabs.take(name + QStringLiteral("-focused"), slider);
    grabs.take(name + QStringLiteral("-focused-in-its-window"), window);
    whileHeld(slider, [&] { grabs.take(name + QStringLiteral("-held"), slider); });
}

void grabWindow(Grabs &grabs)
{
    const PanelFixture panel;
    TFormVolume &form = *panel.form;
    if (!shownActive(form))
        qFatal("the window is not shown");
    QWidget &memo = *form.MemoAbout;
    if (!focusOn(memo))
        qFatal("the text area takes no focus");
    const QList<TTrackBar *> sliders = form.findChildren<TTrackBar *>();
    const auto setAll = [&](const std::function<int(const TTrackBar &)> &position) {
        for (TTrackBar *const slider : sliders)
            slider->setValue(position(*slider));
    };
    setAll([](const TTrackBar &slider) { return slider.minimum(); });
    grabs.take(QStringLiteral("window-at-minimum"), form);
    setAll([](const TTrackBar &slider) { return slider.maximum(); });
    grabs.take(QStringLiteral("window-at-maximum"), form);
    setAll([](const TTrackBar &slider) { return (slider.minimum() + slider.maximum()) / 2; });
    grabs.take(QStringLiteral("window-in-the-middle"), form);

    for (TTrackBar *const slider : sliders)
        grabSlider(grabs, slider->objectName(), *slider, form, memo);

    // Every other component that takes the focus, the text area last.
    for (QWidget *const component : form.findChildren<QWidget *>()) {
        if (qobject_cast<TTrackBar *>(component) || component->focusPolicy() == Qt::NoFocus || component == &memo
            || !component->isVisibleTo(&form) || component->focusProxy())
            continue;
        if (!focusOn(*component))
            continue;
        grabs.take(QStringLiteral("window-focus-%1").arg(component->objectName()), form);
    }
    if (!focusOn(memo))
        qFatal("the text area takes no focus");
    grabs.take(QStringLiteral("window-focus-MemoAbout"), form);

    // The menu and a message box over the window, in the desktop's look.
    form.MenuVolume->popup(form.mapToGlobal(QPoint(100, 200)));
    if (!QTest::qWaitForWindowExposed(form.MenuVolume, Patience))
        qFatal("the menu is not shown");
    grabs.take(QStringLiteral("menu"), *form.MenuVolume);
    form.MenuVolume->close();
    QMessageBox box(QMessageBox::Warning, form.windowTitle(),
                    QStringLiteral("The settings were not saved:\nthe card's Master volume could not be read."), QMessageBox::Ok, &form);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box, Patience))
        qFatal("the message box is not shown");
    grabs.take(QStringLiteral("message-box"), box);
    // The window behind it, no longer the active one.
    if (!QTest::qWaitFor([&] { return !form.isActiveWindow(); }, Patience))
        qFatal("the window stays active beside the message box");
    grabs.take(QStringLiteral("window-inactive"), form);
}

// The slider tests' sliders, and a few shapes besides that no window slider has.
void grabBareSliders(Grabs &grabs)
{
    const struct {
        const char *name;
        const TrackBarShape &shape;
        std::function<void(TTrackBar &)> change;
    } bares[] = {
        {"ac97", Ac97, {}},
        {"wave", Wave, {}},
        {"wave-in-tens", WaveTens, {}},
        {"wide-wave", WaveWide, {}},
        {"depth", Depth, {}},
        {"depth-ticks-above", Depth, [](TTrackBar &slider) { slider.setTickSide(TTrackBar::TicksAbove); }},
        {"depth-ticks-both-sides", Depth, [](TTrackBar &slider) { slider.setTickSide(TTrackBar::TicksBothSides); }},
        {"depth-right-to-left", Depth, [](TTrackBar &slider) { slider.setLayoutDirection(Qt::RightToLeft); }},
        {"depth-no-highlight", Depth, [](TTrackBar &slider) { slider.setSelMode(false); }},
        {"wave-no-ticks", Wave, [](TTrackBar &slider) { slider.setTickFrequency(0); }},
        {"wide-wave-ticks-by-seven", WaveWide, [](TTrackBar &slider) { slider.setTickFrequency(7); }},
        {"ac97-short", Ac97, [](TTrackBar &slider) { slider.resize(20, 40); }},
    };
    for (const auto &bare : bares) {
        BareTrackBar fixture(bare.shape, 0);
        if (bare.change)
            bare.change(*fixture.track);
        fixture.parent.resize(fixture.track->size() + QSize(20, 20));
        fixture.track->move(10, 10);
        // Something else to take the focus.
        QWidget elsewhere(&fixture.parent);
        elsewhere.setFocusPolicy(Qt::StrongFocus);
        elsewhere.setGeometry(0, 0, 1, 1);
        if (!shownActive(fixture.parent))
            qFatal("the slider's window is not shown");
        grabSlider(grabs, QLatin1String(bare.name), *fixture.track, fixture.parent, elsewhere);
    }
}
}

int main(int argc, char **argv)
{
    const IsolatedEnvironment environment;
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool saving = arguments.value(1) == QLatin1String("save");
    if (arguments.size() != 3 || (!saving && arguments.value(1) != QLatin1String("compare"))) {
        std::fprintf(stderr, "usage: panel_grabs save|compare FOLDER\n");
        return 2;
    }
    if (saving && !QDir().mkpath(arguments.value(2))) {
        std::fprintf(stderr, "panel_grabs: cannot make %s\n", qPrintable(arguments.value(2)));
        return 2;
    }
    Grabs grabs(saving, arguments.value(2));
    grabBareSliders(grabs);
    grabWindow(grabs);
    return grabs.finish();
}
