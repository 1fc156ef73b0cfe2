// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// The whole panel in 38 packed bytes; its byte image is also the stored profile
// value, so the layout must never change. Levels are little-endian 16-bit signed
// on every machine, flags one byte (any non-zero byte is true). Fields stand at
// odd offsets: copy them in and out through state/SettingsRecord.h, which also
// turns the byte order, never bind a reference or pointer to one.
struct __attribute__((packed)) TMixerSettings {
    std::int16_t MasterL;
    std::int16_t MasterR;
    std::uint8_t MasterSwitchL;
    std::uint8_t MasterSwitchR;
    std::uint8_t MasterB;
    std::int16_t CDL;
    std::int16_t CDR;
    std::uint8_t CDSwitchL;
    std::uint8_t CDSwitchR;
    std::uint8_t CDB;
    std::int16_t AUXL;
    std::int16_t AUXR;
    std::uint8_t AUXSwitchL;
    std::uint8_t AUXSwitchR;
    std::uint8_t AUXB;
    std::int16_t WFrontL;
    std::int16_t WFrontR;
    std::uint8_t WFrontB;
    std::int16_t WCenter;
    std::int16_t WRearL;
    std::int16_t WRearR;
    std::uint8_t WRearB;
    std::int16_t WLFE;
    std::int16_t EffectDepth;
    std::uint8_t Enable3D;
};

static_assert(sizeof(TMixerSettings) == 38);
static_assert(offsetof(TMixerSettings, MasterL) == 0);
static_assert(offsetof(TMixerSettings, MasterR) == 2);
static_assert(offsetof(TMixerSettings, MasterSwitchL) == 4);
static_assert(offsetof(TMixerSettings, MasterSwitchR) == 5);
static_assert(offsetof(TMixerSettings, MasterB) == 6);
static_assert(offsetof(TMixerSettings, CDL) == 7);
static_assert(offsetof(TMixerSettings, CDR) == 9);
static_assert(offsetof(TMixerSettings, CDSwitchL) == 11);
static_assert(offsetof(TMixerSettings, CDSwitchR) == 12);
static_assert(offsetof(TMixerSettings, CDB) == 13);
static_assert(offsetof(TMixerSettings, AUXL) == 14);
static_assert(offsetof(TMixerSettings, AUXR) == 16);
static_assert(offsetof(TMixerSettings, AUXSwitchL) == 18);
static_assert(offsetof(TMixerSettings, AUXSwitchR) == 19);
static_assert(offsetof(TMixerSettings, AUXB) == 20);
static_assert(offsetof(TMixerSettings, WFrontL) == 21);
static_assert(offsetof(TMixerSettings, WFrontR) == 23);
static_assert(offsetof(TMixerSettings, WFrontB) == 25);
static_assert(offsetof(TMixerSettings, WCenter) == 26);
static_assert(offsetof(TMixerSettings, WRearL) == 28);
static_assert(offsetof(TMixerSettings, WRearR) == 30);
static_assert(offsetof(TMixerSettings, WRearB) == 32);
static_assert(offsetof(TMixerSettings, WLFE) == 33);
static_assert(offsetof(TMixerSettings, EffectDepth) == 35);
static_assert(offsetof(TMixerSettings, Enable3D) == 37);
