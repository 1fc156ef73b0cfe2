#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The whole panel over the ALSA backend, on the test control plugin's SB Live!
# 5.1 in a real X server, checked with alsa-utils' amixer, a client we did not
# write: the start-up shows the card's values and its card lines, keys and
# clicks write the card, Save then Load restores it, and what amixer sets
# shows in a panel started again.
# Usage: alsa-session.sh <program> <ALSA configuration> <output folder>
set -euo pipefail
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/alsa-test-card.sh"

program=$1
config=$2

# The panel lists the kernel's cards too; no test may touch a real one.
if compgen -G '/dev/snd/controlC*' >/dev/null; then
    skip "this machine has sound cards, which the tests leave alone"
fi

x_session_start "$3"
alsa_test_card_use "$config"
profile=$XDG_CONFIG_HOME/Tarvendoquil.ini

text_selected() {
    xclip -o -selection primary 2>/dev/null | grep -q '^card no: '
}

# The text area's whole text, as a user copies it: select all, then the
# selection that Qt offers.
panel_text() {
    click_at 140 350
    press ctrl+a
    wait_for 5 text_selected || fail "selecting all of the text area offered no text with card lines"
    xclip -o -selection primary
}

expect_text_line() {
    grep -qxF "$1" "$out/text" || fail "the text area has no line \"$1\": $(cat "$out/text")"
}

set_card 'Master Playback Volume' 12,13
set_card 'Master Playback Switch' on
set_card 'CD Playback Volume' 5,6
set_card 'Wave Playback Volume' 40,50
set_card 'Wave Surround Playback Volume' 70,70
set_card '3D Control - Switch' on
set_card '3D Control Sigmatel - Depth' 2

panel_start "$program"
screenshot started

# The right front slider starts where amixer left it.
focus_right_front
press Up
expect_card "one Up key on the right front slider" 'Wave Playback Volume' 40,51
# Ticking the front link box sets both sides to their mean, (40 + 51) / 2.
click_at 325 31
expect_card "ticking the front link" 'Wave Playback Volume' 45,45

# The card has one Master and one CD switch: each side box drives it.
click_at 35 31
expect_card "unticking the left Master box" 'Master Playback Switch' off
click_at 165 31
expect_card "ticking the right CD box" 'CD Playback Switch' on
click_at 300 394
expect_card "unticking the 3D box" '3D Control - Switch' off

press alt+s
wait_for 5 grep -q '^Values=@ByteArray(' "$profile" || fail "Alt+S stored no record in $profile"

# From the 3D box, Tab reaches the depth slider.
press Tab Right
expect_card "one Right key on the depth slider" '3D Control Sigmatel - Depth' 3
click_at 300 394
expect_card "ticking the 3D box" '3D Control - Switch' on
set_card 'Wave Playback Volume' 0,0

press alt+l
expect_card "Alt+L" '3D Control Sigmatel - Depth' 2
expect_card "Alt+L" '3D Control - Switch' off
expect_card "Alt+L" 'Wave Playback Volume' 45,45
expect_card "Alt+L" 'Master Playback Volume' 12,13
expect_card "Alt+L" 'CD Playback Volume' 5,6
screenshot loaded

panel_text >"$out/text"
expect_text_line 'card no: 0'
expect_text_line 'card type: 1'
expect_text_line 'card id: Live'
expect_text_line 'driver: EMU10K1'
expect_text_line 'name: SB Live! 5.1 [SB0100]'
expect_text_line 'longname: SB Live! 5.1 [SB0100] (rev.7, serial:0x80611102) at 0xe000, irq 17'
expect_text_line 'mixername: SigmaTel STAC9721,23'
[ "$(grep -c '^card no: ' "$out/text")" -eq 1 ] || fail "the text area describes other cards: $(cat "$out/text")"
panel_close
[ ! -s "$out/program.log" ] || fail "the panel wrote on stderr: $(cat "$out/program.log")"

# A value amixer sets while no panel runs is what the next panel shows: the
# rear link box sets both sides to their mean, (33 + 44) / 2.
set_card 'Wave Surround Playback Volume' 33,44
panel_start "$program"
click_at 435 31
expect_card "ticking the rear link in a new panel" 'Wave Surround Playback Volume' 38,38
panel_close

echo "PASS"
