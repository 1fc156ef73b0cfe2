// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/UnitVolume.h"

#include "controls/BoxTips.h"
#include "controls/CardFollowing.h"
#include "controls/DecibelTips.h"
#include "controls/LevelBoxKeys.h"
#include "mixer/Driver.h"
#include "mixer/MixerAccess.h"
#include "ui/PanelStyle.h"
#include "ui/PointerMenu.h"
#include "ui/ScreenPlacement.h"
#include "ui/TTrackBar.h"
#include "ui/WindowCaption.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QMenu>
#include <QScreen>
#include <QWindow>

// The pictures are built in as XPM arrays: read directly, without looking for
// image-format plugins.
namespace Pictures
{
#include "ui/ImageListVolume.xpm"
#include "ui/WindowIcon.xpm"
}

namespace
{
// Title, system menu, minimize and close; no maximize, and the fixed size
// leaves the border nothing to drag.
constexpr Qt::WindowFlags FrameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// The outer size that a dialog border and title add to the client area, used
// until the window manager has framed the window.
constexpr QSize NominalFrame(531, 463);

// Group boxes, scroll bars and sliders painted without images or worker
// threads, and a focus that can be seen on the blue: the panel's style for the
// whole application, as Qt gives a widget's style to none of its children, set
// before the components exist so that none is polished twice. It paints the
// components of the panel's windows alone; message boxes, the menu and
// tooltips keep the look of the style that the application chose.
void usePanelStyle()
{
    if (qobject_cast<const PanelStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new PanelStyle([](const QWidget *widget) {
        return widget && qobject_cast<const TFormVolume *>(widget->window());
    }));
}

// The text area's first two lines: the program and its version.
QString aboutText()
{
    return TFormVolume::tr("Tarvendoquil, mixer panel for the Creative SB Live! 5.1") + QLatin1Char('\n')
        + TFormVolume::tr("Version %1 (c) 2026 the Tarvendoquil developers").arg(QLatin1String(TARVENDOQUIL_VERSION));
}

// The picture, and the same at twice the size, pixel for pixel, for high-density screens.
QIcon iconWithDoubleSize(const char *const picture[])
{
    const QPixmap pixmap(picture);
    QIcon icon(pixmap);
    icon.addPixmap(pixmap.scaled(pixmap.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return icon;
}
}

TFormVolume::TFormVolume(QWidget *parent)
    : QWidget(parent, FrameFlags)
    , Ui::FormVolume()
    , ImageListVolume{QPixmap(Pictures::ImageListVolume)}
    , m_components(buildComponents())
{
    MemoAbout->setPlainText(aboutText());
    setWindowIcon(iconWithDoubleSize(Pictures::WindowIcon));
    setWindowTitle(captionForCard(windowTitle(), installedDriver().isSimulated()));
    setFixedSize(size());

    // No component has a menu of its own: every request goes up to the window.
    for (QWidget *const child : findChildren<QWidget *>())
        child->setContextMenuPolicy(Qt::NoContextMenu);
    new PointerMenu(this, MenuVolume);

    placeOnScreen();
    // The window manager's frame is known only once the window is on the screen;
    // the window then moves once, to the place that its real frame asks for.
    winId();
    const auto followFrame = [this] {
        if (m_placedByFrame || !isVisible() || windowHandle()->frameMargins().isNull())
            return;
        m_placedByFrame = true;
        placeOnScreen();
    };
    connect(windowHandle(), &QWindow::xChanged, this, followFrame);
    connect(windowHandle(), &QWindow::yChanged, this, followFrame);

    bindEvents();
    FormVolumeOnCreate(this);
    // What pointing at a component tells, and a screen reader: levels in dB, what each box does.
    ShowLevelsInDecibels(m_components);
    TellWhatBoxesDo(m_components);
    LetLevelBoxesStepTheirSliders(m_components);
    followCard();
}

TFormVolume::~TFormVolume() = default;

PanelComponents TFormVolume::buildComponents()
{
    usePanelStyle();
    setupUi(this);
    return findPanelComponents(*this);
}

void TFormVolume::bindEvents()
{
    using Handler = void (TFormVolume::*)(QObject *Sender);
    struct Binding {
        QObject *component;
        Handler handler;
    };
    // The event follows from the kind: a slider's OnChange, a box's click by
    // the user (never a change from code), a menu item's choice or shortcut.
    const Binding bindings[] = {
        {TrackBarMasterL, &TFormVolume::TrackBarMasterLOnChange},
        {TrackBarMasterR, &TFormVolume::TrackBarMasterROnChange},
        {CheckBoxMasterL, &TFormVolume::CheckBoxMasterLOnClick},
        {CheckBoxMasterR, &TFormVolume::CheckBoxMasterROnClick},
        {CheckBoxMasterB, &TFormVolume::CheckBoxMasterBOnClick},
        {TrackBarCDL, &TFormVolume::TrackBarCDLOnChange},
        {TrackBarCDR, &TFormVolume::TrackBarCDROnChange},
        {CheckBoxCDL, &TFormVolume::CheckBoxCDLOnClick},
        {CheckBoxCDR, &TFormVolume::CheckBoxCDROnClick},
        {CheckBoxCDB, &TFormVolume::CheckBoxCDBOnClick},
        {TrackBarAUXL, &TFormVolume::TrackBarAUXLOnChange},
        {TrackBarAUXR, &TFormVolume::TrackBarAUXROnChange},
        {CheckBoxAUXL, &TFormVolume::CheckBoxAUXLOnClick},
        {CheckBoxAUXR, &TFormVolume::CheckBoxAUXROnClick},
        {CheckBoxAUXB, &TFormVolume::CheckBoxAUXBOnClick},
        {TrackBarWFrontL, &TFormVolume::TrackBarWFrontLOnChange},
        {TrackBarWFrontR, &TFormVolume::TrackBarWFrontROnChange},
        {CheckBoxWFrontB, &TFormVolume::CheckBoxWFrontBOnClick},
        {TrackBarWRearL, &TFormVolume::TrackBarWRearLOnChange},
        {TrackBarWRearR, &TFormVolume::TrackBarWRearROnChange},
        {CheckBoxWRearB, &TFormVolume::CheckBoxWRearBOnClick},
        {TrackBarWCenter, &TFormVolume::TrackBarWCenterOnChange},
        {TrackBarWLFE, &TFormVolume::TrackBarWLFEOnChange},
        {CheckBoxEnable3D, &TFormVolume::CheckBoxEnable3DOnClick},
        {TrackBarEffectDepth, &TFormVolume::TrackBarEffectDepthOnChange},
        {MenuItemLoad, &TFormVolume::MenuItemLoadOnClick},
        {MenuItemSave, &TFormVolume::MenuItemSaveOnClick},
    };
    for (const Binding &binding : bindings) {
        const auto run = [this, binding] {
            (this->*binding.handler)(binding.component);
        };
        if (const auto slider = qobject_cast<TTrackBar *>(binding.component))
            connect(slider, &TTrackBar::OnChange, this, run);
        else if (const auto box = qobject_cast<QCheckBox *>(binding.component))
            connect(box, &QCheckBox::clicked, this, run);
        else if (const auto item = qobject_cast<QAction *>(binding.component))
            connect(item, &QAction::triggered, this, run);
    }
}

void TFormVolume::placeOnScreen()
{
    const QScreen *const screen = this->screen();
    const bool framed = windowHandle() && !windowHandle()->frameMargins().isNull();
    move(windowPlace(screen->geometry(), screen->availableGeometry(), framed ? frameGeometry().size() : NominalFrame));
}

void TFormVolume::followCard()
{
    m_cardWatcher = DriverWatchCard(CardNumber);
    connect(m_cardWatcher.get(), &CardWatcher::changed, this,
            [this](const ControlSet &changed) { FollowCard(PP, SettingAll, m_components, changed, m_unreadFields); });
}
