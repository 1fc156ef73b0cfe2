#include "TrackBarTest.h"

#include "PanelFixture.h"
#include "TTrackBar.h"
#include "UnitVolume.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace
{
TTrackBar *sliderOf(const PanelFixture &fixture, const QString &name)
{
    return fixture.form->findChild<TTrackBar *>(name);
}

// A point on the slider's centre line, given along the track.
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
    const PanelFixture fixture;
    TTrackBar &slider = *fixture.form->TrackBarMasterL;
    slider.setValue(start);
    const QString text = fixture.form->EditMasterL->text();
    QSignalSpy changes(&slider, &TTrackBar::OnChange);
    slider.setValue(set);
    // The event, if any, has run before the setter returned.
    QCOMPARE(changes.size(), events);
    QCOMPARE(slider.value(), position);
    if (events == 1)
        QCOMPARE(changes.front().front().value<TTrackBar *>(), &slider);
    else
        QCOMPARE(fixture.form->EditMasterL->text(), text);
}

void TrackBarTest::changeRunsAfterStoreAndHighlight()
{
    const PanelFixture fixture;
    TTrackBar &slider = *fixture.form->TrackBarEffectDepth;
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
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");

    QTest::newRow("front left steps by ten") << "TrackBarWFrontL" << 95 << int(Qt::Key_Up) << 100;
    QTest::newRow("front right steps by one") << "TrackBarWFrontR" << 95 << int(Qt::Key_Up) << 96;
    QTest::newRow("wave at the top") << "TrackBarWCenter" << 100 << int(Qt::Key_Up) << 100;
    QTest::newRow("down") << "TrackBarWRearL" << 50 << int(Qt::Key_Down) << 49;
    QTest::newRow("front left down") << "TrackBarWFrontL" << 50 << int(Qt::Key_Down) << 40;
    QTest::newRow("page up") << "TrackBarWLFE" << 50 << int(Qt::Key_PageUp) << 55;
    QTest::newRow("page down") << "TrackBarWRearR" << 50 << int(Qt::Key_PageDown) << 45;
    QTest::newRow("master up") << "TrackBarMasterL" << 10 << int(Qt::Key_Up) << 11;
    QTest::newRow("right on a vertical slider") << "TrackBarWCenter" << 50 << int(Qt::Key_Right) << 50;
    QTest::newRow("left on a vertical slider") << "TrackBarWCenter" << 50 << int(Qt::Key_Left) << 50;
    QTest::newRow("home") << "TrackBarWCenter" << 50 << int(Qt::Key_Home) << 50;
    QTest::newRow("end") << "TrackBarWCenter" << 50 << int(Qt::Key_End) << 50;
    QTest::newRow("depth right") << "TrackBarEffectDepth" << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("depth page up") << "TrackBarEffectDepth" << 2 << int(Qt::Key_PageUp) << 3;
    QTest::newRow("depth page down") << "TrackBarEffectDepth" << 3 << int(Qt::Key_PageDown) << 0;
    QTest::newRow("depth left") << "TrackBarEffectDepth" << 1 << int(Qt::Key_Left) << 0;
    QTest::newRow("up on the horizontal slider") << "TrackBarEffectDepth" << 1 << int(Qt::Key_Up) << 1;
    QTest::newRow("down on the horizontal slider") << "TrackBarEffectDepth" << 1 << int(Qt::Key_Down) << 1;
    QTest::newRow("depth home") << "TrackBarEffectDepth" << 1 << int(Qt::Key_Home) << 1;
    QTest::newRow("depth end") << "TrackBarEffectDepth" << 1 << int(Qt::Key_End) << 1;
}

void TrackBarTest::keys()
{
    QFETCH(QString, slider);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, position);
    const PanelFixture fixture;
    TTrackBar &track = *sliderOf(fixture, slider);
    track.setValue(start);
    QSignalSpy changes(&track, &TTrackBar::OnChange);
    QTest::keyClick(&track, Qt::Key(key));
    QCOMPARE(track.value(), position);
    QCOMPARE(changes.size(), position == start ? 0 : 1);
    // Only the depth slider highlights, always from its left end to the thumb.
    QCOMPARE(track.selStart(), 0);
    QCOMPARE(track.selEnd(), track.selMode() ? position : 0);
}

void TrackBarTest::click_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("towardsMaximum");
    QTest::addColumn<int>("position");
    QTest::newRow("wave, above the thumb") << "TrackBarWCenter" << 50 << true << 55;
    QTest::newRow("master, below the thumb") << "TrackBarMasterL" << 3 << false << 0;
    QTest::newRow("front left moves a page, not a line") << "TrackBarWFrontL" << 50 << false << 45;
    QTest::newRow("depth, right of the thumb") << "TrackBarEffectDepth" << 1 << true << 3;
    QTest::newRow("depth, left of the thumb") << "TrackBarEffectDepth" << 2 << false << 0;
}

void TrackBarTest::click()
{
    QFETCH(QString, slider);
    QFETCH(int, start);
    QFETCH(bool, towardsMaximum);
    QFETCH(int, position);
    const PanelFixture fixture;
    TTrackBar &track = *sliderOf(fixture, slider);
    track.setValue(start);
    const int length = track.orientation() == Qt::Vertical ? track.height() : track.width();
    // Vertical sliders grow upwards: the maximum's end is the top.
    const bool nearEnd = towardsMaximum == (track.orientation() == Qt::Horizontal);
    const QPoint point = onTrack(track, nearEnd ? length - 2 : 1);
    QSignalSpy changes(&track, &TTrackBar::OnChange);
    QTest::mouseClick(&track, Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(track.value(), position);
    QCOMPARE(changes.size(), 1);
}

void TrackBarTest::holdRepeatsUntilThePointer()
{
    const PanelFixture fixture;
    TTrackBar &track = *fixture.form->TrackBarWCenter;
    track.setValue(50);
    int along = 0;
    while (along < track.height() && track.valueAt(onTrack(track, along)) != 58)
        ++along;
    const QPoint pointer = onTrack(track, along);
    QCOMPARE(track.valueAt(pointer), 58);

    auto *const repeat = track.findChild<QTimer *>();
    QVERIFY(repeat);
    QVERIFY(!repeat->isActive());
    QCOMPARE(repeat->interval(), 400);

    QSignalSpy changes(&track, &TTrackBar::OnChange);
    QTest::mousePress(&track, Qt::LeftButton, Qt::NoModifier, pointer);
    QCOMPARE(track.value(), 55);
    QVERIFY(repeat->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!repeat->isActive(), 5000);
    QCOMPARE(track.value(), 58);
    QCOMPARE(changes.size(), 4); // 55, 56, 57, 58
    QTest::mouseRelease(&track, Qt::LeftButton, Qt::NoModifier, pointer);
    QCOMPARE(changes.size(), 4);
}

void TrackBarTest::drag_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("start");
    // Pointer positions while the button is held, in pixels along the track from where it was pressed.
    QTest::addColumn<QList<int>>("path");
    QTest::newRow("released where it began") << "TrackBarWCenter" << 50 << QList<int>{};
    QTest::newRow("up") << "TrackBarWCenter" << 50 << QList<int>{-6, -12, -18, -24};
    QTest::newRow("down") << "TrackBarAUXR" << 20 << QList<int>{6, 12, 18};
    QTest::newRow("beyond the top") << "TrackBarMasterR" << 31 << QList<int>{-10, -20};
    QTest::newRow("right") << "TrackBarEffectDepth" << 0 << QList<int>{70, 140, 210};
    QTest::newRow("there and back") << "TrackBarWLFE" << 30 << QList<int>{8, 0};
}

void TrackBarTest::drag()
{
    QFETCH(QString, slider);
    QFETCH(int, start);
    QFETCH(QList<int>, path);
    const PanelFixture fixture;
    TTrackBar &track = *sliderOf(fixture, slider);
    track.setValue(start);
    QSignalSpy changes(&track, &TTrackBar::OnChange);
    QSignalSpy positions(&track, &QAbstractSlider::valueChanged);

    // Held at the thumb's middle, the position under the pointer is the thumb's.
    const QRect thumb = track.thumbRect();
    const QPoint grip = track.orientation() == Qt::Vertical ? QPoint(thumb.center().x(), thumb.top() + TTrackBar::ThumbLength / 2)
                                                            : QPoint(thumb.left() + TTrackBar::ThumbLength / 2, thumb.center().y());
    const auto pointerAt = [&](int along) {
        return grip + (track.orientation() == Qt::Vertical ? QPoint(0, along) : QPoint(along, 0));
    };
    sendMouse(track, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    for (const int along : path) {
        sendMouse(track, QEvent::MouseMove, pointerAt(along), Qt::LeftButton);
        // The thumb follows the pointer as far as the range allows.
        QCOMPARE(track.value(), track.valueAt(pointerAt(along)));
    }
    const qsizetype whileDragging = changes.size();
    QCOMPARE(whileDragging, positions.size());
    sendMouse(track, QEvent::MouseButtonRelease, pointerAt(path.isEmpty() ? 0 : path.back()), Qt::NoButton);
    // One more event at the release, whether or not the thumb moved.
    QCOMPARE(changes.size(), whileDragging + 1);
    QCOMPARE(positions.size(), whileDragging);
    if (path.isEmpty() || path.back() == 0)
        QCOMPARE(track.value(), start);
}

void TrackBarTest::wheelDoesNothing()
{
    const PanelFixture fixture;
    TTrackBar &track = *fixture.form->TrackBarWFrontL;
    track.setValue(50);
    QSignalSpy changes(&track, &TTrackBar::OnChange);
    const QPoint centre = track.rect().center();
    QWheelEvent wheel(centre, track.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&track, &wheel);
    QCOMPARE(track.value(), 50);
    QCOMPARE(changes.size(), 0);
}
