// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/IsolatedEnvironment.h"
#include "tests/ui/TrackBarShapes.h"
#include "ui/TTrackBar.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

// The panel's slider on its own, shaped as the window shapes its sliders, as
// the user and the code move it.
class TrackBarTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void setting_data();
    void setting();
    void changeRunsAfterStoreAndHighlight();
    void keys_data();
    void keys();
    void click_data();
    void click();
    void holdRepeatsUntilThePointer_data();
    void holdRepeatsUntilThePointer();
    void drag_data();
    void drag();
    void wheel_data();
    void wheel();
    void wheelDuringADragDoesNothing();
    void pressHitsThePaintedThumb_data();
    void pressHitsThePaintedThumb();
    void ticksAndHighlightAsSet_data();
    void ticksAndHighlightAsSet();
};

namespace
{
// A point on the slider's centre line, in pixels from its top or left edge.
QPoint onTrack(const TTrackBar &slider, int along)
{
    return slider.orientation() == Qt::Vertical ? QPoint(slider.width() / 2, along) : QPoint(along, slider.height() / 2);
}

void sendMouse(TTrackBar &slider, QEvent::Type type, QPoint point, Qt::MouseButtons held)
{
    QMouseEvent event(type, point, slider.mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&slider, &event);
}
}

void TrackBarTest::setting_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("events");
    QTest::newRow("above the range") << 10 << 40 << 31 << 1;
    QTest::newRow("below the range") << 10 << -5 << 0 << 1;
    QTest::newRow("within the range") << 10 << 17 << 17 << 1;
    QTest::newRow("equal") << 10 << 10 << 10 << 0;
    QTest::newRow("equal once limited") << 31 << 40 << 31 << 0;
}

void TrackBarTest::setting()
{
    QFETCH(int, start);
    QFETCH(int, set);
    QFETCH(int, position);
    QFETCH(int, events);
    const BareTrackBar bare(Ac97, start);
    TTrackBar &slider = *bare.track;
    QSignalSpy changes(&slider, &TTrackBar::OnChange);
    slider.setValue(set);
    // The event, if any, has run before the setter returned.
    QCOMPARE(changes.size(), events);
    QCOMPARE(slider.value(), position);
    if (events == 1)
        QCOMPARE(changes.front().front().value<TTrackBar *>(), &slider);
}

void TrackBarTest::changeRunsAfterStoreAndHighlight()
{
    const BareTrackBar bare(Depth, 0);
    TTrackBar &slider = *bare.track;
    int seenPosition = -1;
    int seenHighlight = -1;
    QObject::connect(&slider, &TTrackBar::OnChange, &slider, [&](TTrackBar *sender) {
        seenPosition = sender->value();
        seenHighlight = sender->selEnd();
    });
    slider.setValue(2);
    QCOMPARE(seenPosition, 2);
    QCOMPARE(seenHighlight, 2);
}

void TrackBarTest::keys_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");

    QTest::newRow("front left steps by ten") << "wave in tens" << 95 << int(Qt::Key_Up) << 100;
    QTest::newRow("front right steps by one") << "wave" << 95 << int(Qt::Key_Up) << 96;
    QTest::newRow("wave at the top") << "wide wave" << 100 << int(Qt::Key_Up) << 100;
    QTest::newRow("down") << "wave" << 50 << int(Qt::Key_Down) << 49;
    QTest::newRow("front left down") << "wave in tens" << 50 << int(Qt::Key_Down) << 40;
    QTest::newRow("page up") << "wide wave" << 50 << int(Qt::Key_PageUp) << 55;
    QTest::newRow("page down") << "wave" << 50 << int(Qt::Key_PageDown) << 45;
    QTest::newRow("master up") << "AC'97" << 10 << int(Qt::Key_Up) << 11;
    QTest::newRow("right on a vertical slider") << "wide wave" << 50 << int(Qt::Key_Right) << 50;
    QTest::newRow("left on a vertical slider") << "wide wave" << 50 << int(Qt::Key_Left) << 50;
    QTest::newRow("home") << "wide wave" << 50 << int(Qt::Key_Home) << 50;
    QTest::newRow("end") << "wide wave" << 50 << int(Qt::Key_End) << 50;
    QTest::newRow("depth right") << "depth" << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("depth page up") << "depth" << 2 << int(Qt::Key_PageUp) << 3;
    QTest::newRow("depth page down") << "depth" << 3 << int(Qt::Key_PageDown) << 0;
    QTest::newRow("depth left") << "depth" << 1 << int(Qt::Key_Left) << 0;
    QTest::newRow("up on the horizontal slider") << "depth" << 1 << int(Qt::Key_Up) << 1;
    QTest::newRow("down on the horizontal slider") << "depth" << 1 << int(Qt::Key_Down) << 1;
    QTest::newRow("depth home") << "depth" << 1 << int(Qt::Key_Home) << 1;
    QTest::newRow("depth end") << "depth" << 1 << int(Qt::Key_End) << 1;
}

void TrackBarTest::keys()
{
    QFETCH(QString, shape);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, position);
    const BareTrackBar bare(shapeNamed(shape), start);
    TTrackBar &track = *bare.track;
    QSignalSpy changes(&track, &TTrackBar::OnChange);
    QTest::keyClick(&track, Qt::Key(key));
    QCOMPARE(track.value(), position);
    QCOMPARE(changes.size(), position == start ? 0 : 1);
    // Only the depth slider highlights, always from its left end to the thumb.
    QCOMPARE(track.selStart(), 0);
    QCOMPARE(track.selEnd(), shape == QLatin1String("depth") ? position : 0);
}

void TrackBarTest::click_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("along"); // where the track is clicked, in pixels from its top or left edge
    QTest::addColumn<int>("position");
    QTest::newRow("wave, above the thumb") << "wide wave" << 50 << 1 << 55;
    QTest::newRow("master, below the thumb") << "AC'97" << 3 << 178 << 0;
    QTest::newRow("front left moves a page, not a line") << "wave in tens" << 50 << 198 << 45;
    QTest::newRow("depth, right of the thumb") << "depth" << 1 << 212 << 3;
    QTest::newRow("depth, left of the thumb") << "depth" << 2 << 1 << 0;
}

void TrackBarTest::click()
{
    QFETCH(QString, shape);
    QFETCH(int, start);
    QFETCH(int, along);
    QFETCH(int, position);
    const BareTrackBar bare(shapeNamed(shape), start);
    TTrackBar &track = *bare.track;
    QSignalSpy changes(&track, &TTrackBar::OnChange);
    QTest::mouseClick(&track, Qt::LeftButton, Qt::NoModifier, onTrack(track, along));
    QCOMPARE(track.value(), position);
    QCOMPARE(changes.size(), 1);
}

void TrackBarTest::holdRepeatsUntilThePointer_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("start");
    // Where the button is held, in pixels from the top; the position named in
    // the row's title is the one whose thumb centre lies nearest.
    QTest::addColumn<int>("along");
    // Every position that a change event saw: a page at the press, then one line
    // every 400 ms toward the pointer, the last one no further than the pointer.
    QTest::addColumn<QList<int>>("positions");
    // 58's thumb centre: 2 px margin, half the 6 px thumb, 42 steps of 1.9 px below the top.
    QTest::newRow("lines of 1, up to 58") << "wide wave" << 50 << 85 << QList<int>{55, 56, 57, 58};
    // 12's: 19 steps of 5.48 px below the top.
    QTest::newRow("lines of 1, down to 12") << "AC'97" << 20 << 109 << QList<int>{15, 14, 13, 12};
    // 78's: 22 steps below the top; the last line stops at the pointer.
    QTest::newRow("lines of 10, up to 78") << "wave in tens" << 50 << 47 << QList<int>{55, 65, 75, 78};
    // 65's: 35 steps below the top, two whole lines from the page.
    QTest::newRow("lines of 10, down to 65") << "wave in tens" << 90 << 72 << QList<int>{85, 75, 65};
}

void TrackBarTest::holdRepeatsUntilThePointer()
{
    QFETCH(QString, shape);
    QFETCH(int, start);
    QFETCH(int, along);
    QFETCH(QList<int>, positions);
    const BareTrackBar bare(shapeNamed(shape), start);
    TTrackBar &track = *bare.track;
    auto *const repeat = track.findChild<QTimer *>();
    QVERIFY(repeat);
    QCOMPARE(repeat->interval(), 400);
    const QPoint pointer = onTrack(track, along);

    QList<int> seen; // the position at each change event
    QObject::connect(&track, &TTrackBar::OnChange, &track, [&seen](TTrackBar *sender) { seen << sender->value(); });
    QTest::mousePress(&track, Qt::LeftButton, Qt::NoModifier, pointer);
    QCOMPARE(seen, positions.mid(0, 1));
    QVERIFY(repeat->isActive());
    // The repetition ends by itself once the thumb has reached the pointer.
    QTRY_VERIFY_WITH_TIMEOUT(!repeat->isActive(), 10000);
    QCOMPARE(seen, positions);
    QTest::mouseRelease(&track, Qt::LeftButton, Qt::NoModifier, pointer);
    QCOMPARE(seen, positions);
}

void TrackBarTest::drag_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("start");
    // Pointer positions while the button is held, in pixels along the track from
    // where it was pressed, and the position after each.
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("released where it began") << "wide wave" << 50 << QList<int>{} << QList<int>{};
    // 1.9 px a step: 6 px are 3.2 steps, 24 px 12.6.
    QTest::newRow("up") << "wide wave" << 50 << QList<int>{-6, -12, -18, -24} << QList<int>{53, 56, 59, 63};
    // 5.48 px a step: 6 px are 1.1 steps, 18 px 3.3.
    QTest::newRow("down") << "AC'97" << 20 << QList<int>{6, 12, 18} << QList<int>{19, 18, 17};
    QTest::newRow("beyond the top") << "AC'97" << 31 << QList<int>{-10, -20} << QList<int>{31, 31};
    // 68 px a step; the last move goes past the right end.
    QTest::newRow("right") << "depth" << 0 << QList<int>{70, 140, 210} << QList<int>{1, 2, 3};
    QTest::newRow("there and back") << "wide wave" << 30 << QList<int>{8, 0} << QList<int>{26, 30};
}

void TrackBarTest::drag()
{
    QFETCH(QString, shape);
    QFETCH(int, start);
    QFETCH(QList<int>, path);
    QFETCH(QList<int>, positions);
    const BareTrackBar bare(shapeNamed(shape), start);
    TTrackBar &track = *bare.track;
    QSignalSpy changes(&track, &TTrackBar::OnChange);
    QSignalSpy moves(&track, &QAbstractSlider::valueChanged);

    // Held at the thumb's middle.
    const QRect thumb = track.thumbRect();
    const QPoint grip = track.orientation() == Qt::Vertical ? QPoint(thumb.center().x(), thumb.top() + thumb.height() / 2)
                                                            : QPoint(thumb.left() + thumb.width() / 2, thumb.center().y());
    const auto pointerAt = [&](int along) {
        return grip + (track.orientation() == Qt::Vertical ? QPoint(0, along) : QPoint(along, 0));
    };
    sendMouse(track, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    QList<int> followed;
    for (const int along : path) {
        sendMouse(track, QEvent::MouseMove, pointerAt(along), Qt::LeftButton);
        followed << track.value();
    }
    QCOMPARE(followed, positions);
    const qsizetype whileDragging = changes.size();
    QCOMPARE(whileDragging, moves.size());
    sendMouse(track, QEvent::MouseButtonRelease, pointerAt(path.isEmpty() ? 0 : path.back()), Qt::NoButton);
    // One more event at the release, whether or not the thumb moved.
    QCOMPARE(changes.size(), whileDragging + 1);
    QCOMPARE(moves.size(), whileDragging);
    QCOMPARE(track.value(), positions.isEmpty() ? start : positions.back());
}

void TrackBarTest::wheel_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("start");
    // The angle deltas of the wheel events in turn, in eighths of a degree;
    // positive is away from the user.
    QTest::addColumn<QList<QPoint>>("deltas");
    QTest::addColumn<bool>("inverted");
    // The position at each change event, one per line step.
    QTest::addColumn<QList<int>>("positions");

    const QPoint notch(0, 120);
    QTest::newRow("one notch up") << "AC'97" << 10 << QList<QPoint>{notch} << false << QList<int>{11};
    QTest::newRow("one notch down") << "wave" << 50 << QList<QPoint>{-notch} << false << QList<int>{49};
    QTest::newRow("front left steps by ten") << "wave in tens" << 50 << QList<QPoint>{notch} << false << QList<int>{60};
    QTest::newRow("three notches in one event, a step each") << "wide wave" << 50 << QList<QPoint>{3 * notch} << false
                                                             << QList<int>{51, 52, 53};
    QTest::newRow("notches one by one, both ways") << "AC'97" << 10 << QList<QPoint>{notch, notch, -notch} << false
                                                   << QList<int>{11, 12, 11};
    QTest::newRow("a touchpad's deltas short of a notch") << "wave" << 50 << QList<QPoint>{{0, 40}, {0, 40}, {0, 39}} << false
                                                          << QList<int>{};
    QTest::newRow("a touchpad's deltas adding up to a notch") << "wave" << 50 << QList<QPoint>{{0, 40}, {0, 40}, {0, 40}} << false
                                                              << QList<int>{51};
    QTest::newRow("what is left of a notch counts towards the next")
        << "wave" << 50 << QList<QPoint>{{0, 100}, {0, 100}, {0, 30}, {0, 10}} << false << QList<int>{51, 52};
    QTest::newRow("a touchpad's deltas down") << "wave in tens" << 50 << QList<QPoint>{{0, -60}, {0, -60}} << false
                                              << QList<int>{40};
    QTest::newRow("back and forth within a notch") << "AC'97" << 10 << QList<QPoint>{{0, 80}, {0, -80}, {0, 80}} << false
                                                   << QList<int>{};
    QTest::newRow("at the top") << "wave" << 100 << QList<QPoint>{notch, notch} << false << QList<int>{};
    QTest::newRow("at the bottom") << "AC'97" << 0 << QList<QPoint>{-2 * notch} << false << QList<int>{};
    QTest::newRow("front left up to the top and past it") << "wave in tens" << 95 << QList<QPoint>{notch, notch} << false
                                                          << QList<int>{100};
    QTest::newRow("depth: away from the user adds") << "depth" << 1 << QList<QPoint>{notch} << false << QList<int>{2};
    QTest::newRow("depth: towards the user subtracts") << "depth" << 1 << QList<QPoint>{-notch, -notch} << false
                                                       << QList<int>{0};
    // Natural scrolling: the system reports the turn away from the user as negative, and says so.
    QTest::newRow("inverted deltas, turned away") << "wave" << 50 << QList<QPoint>{-notch} << true << QList<int>{51};
    // Sideways: Qt reports a turn to the left as positive; right adds, left subtracts.
    const QPoint right(-120, 0);
    QTest::newRow("sideways right, then left") << "wave" << 50 << QList<QPoint>{right, -right} << false << QList<int>{51, 50};
    QTest::newRow("sideways, two notches left in one event") << "wave in tens" << 50 << QList<QPoint>{-2 * right} << false
                                                             << QList<int>{40, 30};
    QTest::newRow("depth: sideways right, then left") << "depth" << 1 << QList<QPoint>{right, -right} << false << QList<int>{2, 1};
    QTest::newRow("depth: sideways left past the end") << "depth" << 1 << QList<QPoint>{-right, -right} << false << QList<int>{0};
    QTest::newRow("a touchpad's sideways deltas adding up to a notch") << "AC'97" << 10 << QList<QPoint>{{-40, 0}, {-40, 0}, {-40, 0}}
                                                                       << false << QList<int>{11};
    // One sum for both ways of turning: half a notch up and half a notch right make one.
    QTest::newRow("half up, half right") << "wave" << 50 << QList<QPoint>{{0, 60}, {-60, 0}} << false << QList<int>{51};
    QTest::newRow("most of a notch up, then a notch left: the turn back steps at once")
        << "AC'97" << 10 << QList<QPoint>{{0, 100}, -right} << false << QList<int>{9};
    // An event with both parts counts its vertical part alone, as Qt's own sliders do.
    QTest::newRow("both at once: up and twice right") << "wave" << 50 << QList<QPoint>{{-240, 120}} << false << QList<int>{51};
    QTest::newRow("both at once: down and twice right") << "wave" << 50 << QList<QPoint>{{-240, -120}} << false << QList<int>{49};
    QTest::newRow("both at once: a little up and a notch left") << "wave" << 50 << QList<QPoint>{{120, 40}, {120, 40}, {120, 40}}
                                                                << false << QList<int>{51};
    QTest::newRow("inverted deltas, sideways") << "wave" << 50 << QList<QPoint>{right} << true << QList<int>{49};
}

void TrackBarTest::wheel()
{
    QFETCH(QString, shape);
    QFETCH(int, start);
    QFETCH(QList<QPoint>, deltas);
    QFETCH(bool, inverted);
    QFETCH(QList<int>, positions);
    const BareTrackBar bare(shapeNamed(shape), start);
    TTrackBar &track = *bare.track;
    QSignalSpy moves(&track, &QAbstractSlider::valueChanged);
    QList<int> seen;
    QObject::connect(&track, &TTrackBar::OnChange, &track, [&seen](TTrackBar *sender) { seen << sender->value(); });

    // Over the slider, which has no focus.
    const QPoint centre = track.rect().center();
    for (const QPoint &delta : deltas) {
        QWheelEvent wheel(centre, track.mapToGlobal(centre), QPoint(), delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          inverted);
        QApplication::sendEvent(&track, &wheel);
    }
    QVERIFY(!track.hasFocus());
    QCOMPARE(seen, positions);
    // Steps only: no extra event as at the end of a drag.
    QCOMPARE(moves.size(), positions.size());
    QCOMPARE(track.value(), positions.isEmpty() ? start : positions.back());
    QCOMPARE(track.selEnd(), shape == QLatin1String("depth") ? track.value() : 0);
}

void TrackBarTest::wheelDuringADragDoesNothing()
{
    const BareTrackBar bare(Wave, 50);
    TTrackBar &track = *bare.track;
    const QPoint grip = track.thumbRect().center();
    sendMouse(track, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    QSignalSpy changes(&track, &TTrackBar::OnChange);
    QWheelEvent wheel(grip, track.mapToGlobal(grip), QPoint(), QPoint(0, 120), Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&track, &wheel);
    QCOMPARE(track.value(), 50);
    QCOMPARE(changes.size(), 0);
    sendMouse(track, QEvent::MouseButtonRelease, grip, Qt::NoButton);
}

void TrackBarTest::pressHitsThePaintedThumb_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("start");
    QTest::newRow("AC'97 at the bottom") << "AC'97" << 0;
    QTest::newRow("AC'97 at the top") << "AC'97" << 31;
    QTest::newRow("wave in the middle") << "wave" << 37;
    QTest::newRow("front left") << "wave in tens" << 60;
    QTest::newRow("wide wave at the top") << "wide wave" << 100;
    QTest::newRow("depth at the left") << "depth" << 0;
    QTest::newRow("depth highlighted") << "depth" << 2;
}

// The style paints the slider and tells where its thumb is: a press finds the
// thumb where the picture shows it.
void TrackBarTest::pressHitsThePaintedThumb()
{
    QFETCH(QString, shape);
    QFETCH(int, start);
    const BareTrackBar bare(shapeNamed(shape), start);
    TTrackBar &track = *bare.track;
    const QColor thumbColour(200, 30, 60);
    QPalette palette = track.palette();
    palette.setColor(QPalette::Button, thumbColour);
    track.setPalette(palette);

    // The thumb as painted: its inside in the Button colour, and the one-pixel edge around that.
    const QImage picture = track.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect inside;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == thumbColour.rgb())
                inside |= QRect(x, y, 1, 1);
    QVERIFY2(inside.isValid(), "no thumb painted");
    const QRect painted = inside.adjusted(-1, -1, 1, 1);
    QCOMPARE(track.thumbRect(), painted);

    // On it, a press holds the thumb and moves nothing.
    sendMouse(track, QEvent::MouseButtonPress, painted.center(), Qt::LeftButton);
    QVERIFY(track.isSliderDown());
    QCOMPARE(track.value(), start);
    sendMouse(track, QEvent::MouseButtonRelease, painted.center(), Qt::NoButton);
    QVERIFY(!track.isSliderDown());

    // Just beyond either end of it, a press is on the track: one page towards it.
    const bool vertical = track.orientation() == Qt::Vertical;
    const QPoint before = vertical ? QPoint(painted.center().x(), painted.top() - 1) : QPoint(painted.left() - 1, painted.center().y());
    const QPoint after = vertical ? QPoint(painted.center().x(), painted.bottom() + 1) : QPoint(painted.right() + 1, painted.center().y());
    for (const QPoint &beside : {before, after}) {
        if (!track.rect().contains(beside))
            continue;
        // Above a vertical thumb and right of a horizontal one lie the larger positions.
        const bool larger = (beside == before) == vertical;
        track.setValue(start);
        sendMouse(track, QEvent::MouseButtonPress, beside, Qt::LeftButton);
        QVERIFY(!track.isSliderDown());
        QCOMPARE(track.value(), std::clamp(start + (larger ? 5 : -5), track.minimum(), track.maximum()));
        sendMouse(track, QEvent::MouseButtonRelease, beside, Qt::NoButton);
    }
}

void TrackBarTest::ticksAndHighlightAsSet_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<bool>("selMode");
    QTest::addColumn<int>("position");
    // Where ticks show, beside the thumb across the track: before it (left or above), after it (right or below).
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::addColumn<int>("ticks"); // on each side that has them
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("left") << "AC'97" << int(TTrackBar::TicksLeft) << 1 << false << 10 << true << false << 32 << false;
    QTest::newRow("right") << "wave" << int(TTrackBar::TicksRight) << 5 << false << 10 << false << true << 21 << false;
    QTest::newRow("both sides") << "wide wave" << int(TTrackBar::TicksBothSides) << 5 << false << 10 << true << true << 21 << false;
    QTest::newRow("none") << "wave" << int(TTrackBar::TicksBothSides) << 0 << false << 10 << false << false << 0 << false;
    QTest::newRow("every seventh") << "wide wave" << int(TTrackBar::TicksRight) << 7 << false << 10 << false << true << 15 << false;
    QTest::newRow("depth below, highlighted") << "depth" << int(TTrackBar::TicksBelow) << 1 << true << 2 << false << true << 4 << true;
    QTest::newRow("depth above") << "depth" << int(TTrackBar::TicksAbove) << 1 << true << 1 << true << false << 4 << true;
    QTest::newRow("depth at the minimum") << "depth" << int(TTrackBar::TicksBelow) << 1 << true << 0 << false << true << 4 << false;
    QTest::newRow("depth without highlight") << "depth" << int(TTrackBar::TicksBelow) << 1 << false << 3 << false << true << 4 << false;
}

void TrackBarTest::ticksAndHighlightAsSet()
{
    QFETCH(QString, shape);
    QFETCH(int, side);
    QFETCH(int, frequency);
    QFETCH(bool, selMode);
    QFETCH(int, position);
    QFETCH(bool, before);
    QFETCH(bool, after);
    QFETCH(int, ticks);
    QFETCH(bool, highlighted);
    const BareTrackBar bare(shapeNamed(shape), position);
    TTrackBar &track = *bare.track;
    track.setTickSide(TTrackBar::TickSide(side));
    track.setTickFrequency(frequency);
    track.setSelMode(selMode);
    const QColor tickColour(200, 30, 60);
    const QColor highlight(20, 160, 40);
    QPalette palette = track.palette();
    palette.setColor(QPalette::WindowText, tickColour);
    palette.setColor(QPalette::Highlight, highlight);
    track.setPalette(palette);
    const QImage picture = track.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The ticks of each side, as the rows (or columns) along the track that have them.
    const bool vertical = track.orientation() == Qt::Vertical;
    const QRect thumb = track.thumbRect();
    QSet<int> beforeAt;
    QSet<int> afterAt;
    bool anyHighlight = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            anyHighlight = anyHighlight || picture.pixel(x, y) == highlight.rgb();
            if (picture.pixel(x, y) != tickColour.rgb())
                continue;
            const int across = vertical ? x : y;
            const int along = vertical ? y : x;
            QVERIFY2(across < (vertical ? thumb.left() : thumb.top()) || across > (vertical ? thumb.right() : thumb.bottom()),
                     "a tick across the thumb's place");
            (across < (vertical ? thumb.left() : thumb.top()) ? beforeAt : afterAt) << along;
        }
    }
    QCOMPARE(beforeAt.size(), before ? ticks : 0);
    QCOMPARE(afterAt.size(), after ? ticks : 0);
    QCOMPARE(anyHighlight, highlighted);
}

QTEST_MAIN(TrackBarTest)

#include "TrackBarTest.moc"
