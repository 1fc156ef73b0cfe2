// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/simulated/SimulatedCardState.h"

#include "system/PrivateFiles.h"

#include <QList>

#include <string_view>

namespace
{
// The switch has no default, so a compiler that checks enum switches can point out a row without a
// case; such a row gets 0 from the last return.
constexpr std::int32_t powerOnValue(ControlRow row)
{
    switch (row) {
    case ControlRow::MasterSwitch:
    case ControlRow::CDSwitch:
    case ControlRow::AuxSwitch:
        return 1;
    case ControlRow::MasterVolume:
    case ControlRow::CDVolume:
    case ControlRow::AuxVolume:
        return 20;
    case ControlRow::WaveVolume:
    case ControlRow::WaveCenterVolume:
    case ControlRow::WaveSurroundVolume:
    case ControlRow::WaveLFEVolume:
        return 100;
    case ControlRow::Switch3D:
    case ControlRow::Depth3D:
        return 0;
    }
    return 0;
}
}

SimulatedCardValues powerOnValues()
{
    SimulatedCardValues values;
    // fill sets the slots past a control's own channel count too, so comparing whole arrays finds
    // no difference in unused slots.
    for (std::size_t position = 0; position < MixerControls.size(); ++position)
        values[position].fill(powerOnValue(MixerControls[position].row));
    return values;
}

// Lays the lines over the power-on values, so an empty text gives exactly those, and of two lines
// for the same name and index the later one wins.
SimulatedCardValues valuesInStateText(const QByteArray &text)
{
    SimulatedCardValues values = powerOnValues();
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3)
            continue;
        const MixerControl *const control = mixerControlNamed(std::string_view(fields[0].constData(), std::size_t(fields[0].size())));
        bool indexOk = false;
        bool valueOk = false;
        const int index = fields[1].toInt(&indexOk);
        // The file stands for the card's registers: a value is taken as it is, also
        // outside the control's range, as a failing card might report it.
        const std::int32_t value = fields[2].toInt(&valueOk);
        if (!control || !indexOk || !valueOk || index < 0 || index >= control->channels)
            continue;
        // The row's number serves as the table position here, while stateText goes by position:
        // the two must agree, or saved values would come back in other controls.
        values[std::size_t(control->row)][std::size_t(index)] = value;
    }
    return values;
}

// Writes only the channels a control has, so valuesInStateText accepts every line of it.
QByteArray stateText(const SimulatedCardValues &values)
{
    QByteArray text;
    for (std::size_t position = 0; position < MixerControls.size(); ++position) {
        for (int channel = 0; channel < MixerControls[position].channels; ++channel)
            text += QByteArray(MixerControls[position].name) + '\t' + QByteArray::number(channel) + '\t'
                + QByteArray::number(values[position][std::size_t(channel)]) + '\n';
    }
    return text;
}

std::optional<SimulatedCardValues> readStateFile(int folder, const QByteArray &name)
{
    const SmallFile file = readSmallRegularFile(folder, name, StateFileLimitKiB);
    // A file that is not there must not pass as an empty one, whose text would give power-on
    // values.
    if (!file.stamp || !file.problem.isEmpty())
        return std::nullopt;
    return valuesInStateText(file.content);
}
