// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls/ChannelPanel.h"
#include "controls/PanelComponents.h"
#include "state/TMixerSettings.h"
#include "store/ProfileStore.h"
#include "ui_UnitVolume.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <memory>

class CardWatcher;

// The panel's one window. Its components come from UnitVolume.ui: the form
// that uic makes of it has a field for each, by its name (TrackBarMasterL,
// CheckBoxCDB, MemoAbout, MenuVolume …), and those are the window's own
// fields. Every bound event of a component runs one of the handlers, with the
// component as Sender.
class TFormVolume : public QWidget, public Ui::FormVolume
{
    Q_OBJECT

public:
    explicit TFormVolume(QWidget *parent = nullptr);
    ~TFormVolume() override;

    // One picture of a small mixing desk; nothing shows it.
    const QList<QPixmap> ImageListVolume;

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
    // The form's own, used once by the constructor.
    using Ui::FormVolume::retranslateUi;
    using Ui::FormVolume::setupUi;

    // The record, its flag and the components, as the channel handlers see them.
    ChannelPanel panel();
    // The components built from the window definition, then found once per record field.
    PanelComponents buildComponents();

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
