// SPDX-License-Identifier: GPL-2.0-or-later
// The window's event handlers: thin entry points into the channel, record and
// profile code, so that every strip and field is served by one routine.

#include "ui/UnitVolume.h"

#include "controls/MonoChannels.h"
#include "controls/SettingsDisplay.h"
#include "controls/StereoStrips.h"
#include "controls/UnreadFields.h"
#include "state/DriverInformation.h"
#include "state/SettingsTransfer.h"
#include "store/ProfileStore.h"
#include "system/StderrLine.h"

#include <QMessageBox>
#include <QPlainTextEdit>

namespace
{
// A panel started from the desktop's menu has no terminal for the store's
// line, so a file that let a command down is also said in the window: the
// failed pattern with the file as %1 and the store's reason, in the window's
// language as the line on stderr has it in English, as %2.
void warnOfProfileProblem(QWidget *window, const ProfileOutcome &outcome, const QString &failed)
{
    if (outcome.problem.isEmpty())
        return;
    QMessageBox::warning(window, window->windowTitle(), failed.arg(outcome.fileName, outcome.problem.inWindowLanguage()));
}
}

ChannelPanel TFormVolume::panel()
{
    return {PP, SettingAll, m_components, m_unreadFields};
}

void TFormVolume::ReadSettingsFromMixer()
{
    m_unreadFields = ::ReadSettingsFromMixer(PP);
}

void TFormVolume::WriteSettingsToMixer()
{
    ::WriteSettingsToMixer(PP);
}

void TFormVolume::ShowSettings()
{
    ::ShowSettings(PP, SettingAll, m_components);
}

ProfileOutcome TFormVolume::SaveSettingsToProfile()
{
    return WriteProfileEntry(ProfileApplication, ProfileKey, &PP, sizeof PP);
}

ProfileOutcome TFormVolume::LoadSettingsFromProfile()
{
    // Straight into the record: only an entry of exactly its size is delivered,
    // anything else leaves it as it was.
    qint32 length = sizeof PP;
    return QueryProfileEntry(ProfileApplication, ProfileKey, &PP, length);
}

void TFormVolume::MenuItemSaveOnClick(QObject *)
{
    // A value that the card never gave would be stored as if it were the card's.
    // The line on stderr stays English; the box speaks the window's language.
    if (const QString unread = unreadControls(m_unreadFields); !unread.isEmpty()) {
        sayLine("nothing saved: the card's " + unread.toLocal8Bit() + " could not be read");
        QMessageBox::warning(this, windowTitle(),
                             tr("The settings were not saved:\nthe card's %1 could not be read.")
                                 .arg(unreadControlsInWindowLanguage(m_unreadFields)));
        return;
    }
    warnOfProfileProblem(this, SaveSettingsToProfile(), tr("The settings could not be saved to \"%1\":\n%2."));
}

void TFormVolume::MenuItemLoadOnClick(QObject *)
{
    SettingAll = true;
    const ProfileOutcome loaded = LoadSettingsFromProfile();
    // Every field is now the user's choice, and the card has been given it.
    m_unreadFields.reset();
    WriteSettingsToMixer();
    ShowSettings();
    SettingAll = false;
    // Said once the Load is over, as it never stops half-way.
    warnOfProfileProblem(this, loaded, tr("The settings could not be loaded from \"%1\":\n%2."));
}

void TFormVolume::TrackBarMasterLOnChange(QObject *)
{
    StripSliderChange(panel(), Strip::Master, Side::Left);
}

void TFormVolume::TrackBarMasterROnChange(QObject *)
{
    StripSliderChange(panel(), Strip::Master, Side::Right);
}

void TFormVolume::CheckBoxMasterLOnClick(QObject *)
{
    StripSwitchClick(panel(), Strip::Master, Side::Left);
}

void TFormVolume::CheckBoxMasterROnClick(QObject *)
{
    StripSwitchClick(panel(), Strip::Master, Side::Right);
}

void TFormVolume::CheckBoxMasterBOnClick(QObject *)
{
    StripLinkClick(panel(), Strip::Master);
}

void TFormVolume::TrackBarCDLOnChange(QObject *)
{
    StripSliderChange(panel(), Strip::CD, Side::Left);
}

void TFormVolume::TrackBarCDROnChange(QObject *)
{
    StripSliderChange(panel(), Strip::CD, Side::Right);
}

void TFormVolume::CheckBoxCDLOnClick(QObject *)
{
    StripSwitchClick(panel(), Strip::CD, Side::Left);
}

void TFormVolume::CheckBoxCDROnClick(QObject *)
{
    StripSwitchClick(panel(), Strip::CD, Side::Right);
}

void TFormVolume::CheckBoxCDBOnClick(QObject *)
{
    StripLinkClick(panel(), Strip::CD);
}

void TFormVolume::TrackBarAUXLOnChange(QObject *)
{
    StripSliderChange(panel(), Strip::AUX, Side::Left);
}

void TFormVolume::TrackBarAUXROnChange(QObject *)
{
    StripSliderChange(panel(), Strip::AUX, Side::Right);
}

void TFormVolume::CheckBoxAUXLOnClick(QObject *)
{
    StripSwitchClick(panel(), Strip::AUX, Side::Left);
}

void TFormVolume::CheckBoxAUXROnClick(QObject *)
{
    StripSwitchClick(panel(), Strip::AUX, Side::Right);
}

void TFormVolume::CheckBoxAUXBOnClick(QObject *)
{
    StripLinkClick(panel(), Strip::AUX);
}

void TFormVolume::TrackBarWFrontLOnChange(QObject *)
{
    StripSliderChange(panel(), Strip::WFront, Side::Left);
}

void TFormVolume::TrackBarWFrontROnChange(QObject *)
{
    StripSliderChange(panel(), Strip::WFront, Side::Right);
}

void TFormVolume::CheckBoxWFrontBOnClick(QObject *)
{
    StripLinkClick(panel(), Strip::WFront);
}

void TFormVolume::TrackBarWCenterOnChange(QObject *)
{
    MonoSliderChange(panel(), Field::WCenter);
}

void TFormVolume::TrackBarWRearLOnChange(QObject *)
{
    StripSliderChange(panel(), Strip::WRear, Side::Left);
}

void TFormVolume::TrackBarWRearROnChange(QObject *)
{
    StripSliderChange(panel(), Strip::WRear, Side::Right);
}

void TFormVolume::CheckBoxWRearBOnClick(QObject *)
{
    StripLinkClick(panel(), Strip::WRear);
}

void TFormVolume::TrackBarWLFEOnChange(QObject *)
{
    MonoSliderChange(panel(), Field::WLFE);
}

void TFormVolume::TrackBarEffectDepthOnChange(QObject *)
{
    MonoSliderChange(panel(), Field::EffectDepth);
}

void TFormVolume::CheckBoxEnable3DOnClick(QObject *)
{
    Enable3DClick(panel());
}

void TFormVolume::FormVolumeOnCreate(QObject *)
{
    ReadSettingsFromMixer();
    ShowSettings();
    // In one piece: the text area lays its document out again after every append.
    MemoAbout->appendPlainText(DriverInformationLines().join(QLatin1Char('\n')));
}
