// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls/ChannelPanel.h"
#include "controls/PanelComponents.h"
#include "state/TMixerSettings.h"
#include "store/ProfileStore.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <memory>

class CardWatcher;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class TTrackBar;

namespace Ui
{
class FormVolume;
}

// The panel's one window. Its components come from UnitVolume.ui; the fields
// below point at them by their names. Every bound event of a component runs
// one of the handlers, with the component as Sender.
class TFormVolume : public QWidget
{
    Q_OBJECT

    // Built first, so the component fields below can be taken from it.
    const std::unique_ptr<Ui::FormVolume> m_ui;

public:
    explicit TFormVolume(QWidget *parent = nullptr);
    ~TFormVolume() override;

    QGroupBox *const GroupBoxMaster;
    TTrackBar *const TrackBarMasterL;
    TTrackBar *const TrackBarMasterR;
    QLineEdit *const EditWCenter;
    QLineEdit *const EditWLFE;
    QLineEdit *const EditCDL;
    QLineEdit *const EditCDR;
    QLineEdit *const EditMasterL;
    QLineEdit *const EditMasterR;
    QLineEdit *const EditAUXL;
    QLineEdit *const EditAUXR;
    QLineEdit *const EditWFrontL;
    QLineEdit *const EditWFrontR;
    QLineEdit *const EditWRearL;
    QLineEdit *const EditWRearR;
    QGroupBox *const GroupBoxWFCRLFE;
    QCheckBox *const CheckBoxAUXR;
    QCheckBox *const CheckBoxAUXB;
    QCheckBox *const CheckBoxAUXL;
    QCheckBox *const CheckBoxWFrontB;
    QCheckBox *const CheckBoxWRearB;
    // One picture of a small mixing desk; nothing shows it.
    const QList<QPixmap> ImageListVolume;
    QAction *const MenuItemSave;
    QAction *const MenuItemLoad;
    QMenu *const MenuVolume;
    QCheckBox *const CheckBoxMasterR;
    QCheckBox *const CheckBoxMasterL;
    QCheckBox *const CheckBoxMasterB;
    QCheckBox *const CheckBoxCDB;
    QCheckBox *const CheckBoxCDR;
    QCheckBox *const CheckBoxCDL;
    QGroupBox *const GroupBoxCD;
    TTrackBar *const TrackBarCDL;
    TTrackBar *const TrackBarCDR;
    QGroupBox *const GroupBoxAUX;
    TTrackBar *const TrackBarAUXL;
    TTrackBar *const TrackBarAUXR;
    TTrackBar *const TrackBarWFrontL;
    TTrackBar *const TrackBarWFrontR;
    TTrackBar *const TrackBarWCenter;
    TTrackBar *const TrackBarWRearL;
    TTrackBar *const TrackBarWRearR;
    TTrackBar *const TrackBarWLFE;
    QGroupBox *const GroupBox3D;
    TTrackBar *const TrackBarEffectDepth;
    QCheckBox *const CheckBoxEnable3D;
    QLabel *const Label0;
    QLabel *const Label3;
    QPlainTextEdit *const MemoAbout;

    // The whole panel as one record, all zero at creation.
    TMixerSettings PP{};
    // Set while the whole record is being shown in the components.
    bool SettingAll = false;

    void MenuItemSaveOnClick(QObject *Sender);
    void MenuItemLoadOnClick(QObject *Sender);
    void TrackBarMasterLOnChange(QObject *Sender);
    void TrackBarMasterROnChange(QObject *Sender);
    void CheckBoxMasterLOnClick(QObject *Sender);
    void CheckBoxMasterROnClick(QObject *Sender);
    void CheckBoxMasterBOnClick(QObject *Sender);
    void TrackBarCDLOnChange(QObject *Sender);
    void TrackBarCDROnChange(QObject *Sender);
    void CheckBoxCDLOnClick(QObject *Sender);
    void CheckBoxCDROnClick(QObject *Sender);
    void CheckBoxCDBOnClick(QObject *Sender);
    void TrackBarAUXLOnChange(QObject *Sender);
    void TrackBarAUXROnChange(QObject *Sender);
    void CheckBoxAUXLOnClick(QObject *Sender);
    void CheckBoxAUXROnClick(QObject *Sender);
    void CheckBoxAUXBOnClick(QObject *Sender);
    void TrackBarWFrontLOnChange(QObject *Sender);
    void TrackBarWFrontROnChange(QObject *Sender);
    void CheckBoxWFrontBOnClick(QObject *Sender);
    void TrackBarWCenterOnChange(QObject *Sender);
    void TrackBarWRearLOnChange(QObject *Sender);
    void TrackBarWRearROnChange(QObject *Sender);
    void CheckBoxWRearBOnClick(QObject *Sender);
    void TrackBarWLFEOnChange(QObject *Sender);
    void TrackBarEffectDepthOnChange(QObject *Sender);
    void CheckBoxEnable3DOnClick(QObject *Sender);
    void FormVolumeOnCreate(QObject *Sender);

    // Card to record, record to card, record to window.
    void ReadSettingsFromMixer();
    void WriteSettingsToMixer();
    void ShowSettings();
    // Record to profile and back, all 38 bytes; what the profile file said.
    ProfileOutcome SaveSettingsToProfile();
    ProfileOutcome LoadSettingsFromProfile();

private:
    // The record, its flag and the components, as the channel handlers see them.
    ChannelPanel panel();

    // The components of every record field, found once.
    const PanelComponents m_components;
    // The fields that hold no value of the card's, which a Save must not store.
    FieldSet m_unreadFields;
    // Tells what others change on the card, from the end of the start-up on.
    std::unique_ptr<CardWatcher> m_cardWatcher;

    bool m_placedByFrame = false;

    void bindEvents();
    void placeOnScreen();
    void followCard();
};
