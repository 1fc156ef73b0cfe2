#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The panel used as a person uses it, on the simulated card in a real X server:
# keys through the tab order, a click on a link box, Save and Load by their keys
# and through the context menu. After each step the simulated card's state file
# (and the profile) must hold exactly what the panel was told.
# Usage: panel-session.sh <program> <output folder>
set -euo pipefail
source "$(dirname "$0")/../support/x-session.sh"

program=$1
x_session_start "$2"

card=$XDG_RUNTIME_DIR/tarvendoquil/simulated-card
profile=$XDG_CONFIG_HOME/Tarvendoquil.ini
mkdir -m 700 "$(dirname "$card")" # private to the user, or the card keeps its values in memory

# The card as the panel finds it, in the simulated card's own format.
write_card() {
    printf '%s\n' \
        "Master Playback Switch	0	1" "Master Playback Switch	1	0" \
        "Master Playback Volume	0	12" "Master Playback Volume	1	13" \
        "CD Playback Switch	0	0" "CD Playback Switch	1	1" \
        "CD Playback Volume	0	5" "CD Playback Volume	1	6" \
        "Aux Playback Switch	0	1" "Aux Playback Switch	1	1" \
        "Aux Playback Volume	0	30" "Aux Playback Volume	1	31" \
        "Wave Playback Volume	0	$1" "Wave Playback Volume	1	$2" \
        "Wave Center Playback Volume	0	77" \
        "Wave Surround Playback Volume	0	$3" "Wave Surround Playback Volume	1	$4" \
        "Wave LFE Playback Volume	0	9" \
        "3D Control - Switch	0	1" \
        "3D Control Sigmatel - Depth	0	2"
}

write_card 40 50 70 70 >"$card"
panel_start "$program"

focus_right_front
press Up Up Up
expect_card_file "three Up keys on the right front slider" 40 53 70 70

# Ticking the front link box sets both sides to their mean, (40 + 53) / 2.
click_at 325 31
expect_card_file "ticking the front link" 46 46 70 70
screenshot linked

# Alt+S saves; the profile holds the record.
press alt+s
wait_for 5 grep -q '^Values=@ByteArray(' "$profile" || fail "Alt+S stored no record in $profile"
cp "$profile" "$out/saved.ini"

# From the front link box five Tabs reach the right rear slider: the last stop
# (the rear link box), then from the start again.
press Tab Tab Tab Tab Tab Down Down Down Down
expect_card_file "four Down keys on the right rear slider" 46 46 70 66

# Alt+L loads: the card takes the saved record again.
press alt+l
expect_card_file "Alt+L" 46 46 70 70

press Down Down
expect_card_file "two more Down keys" 46 46 70 68

# A right click on the text area opens the menu; a click on its first item loads.
click_at 140 350 3
wait_for 5 menu_window || fail "a right click on the text area opened no menu"
eval "$(xdotool getwindowgeometry --shell "$(menu_window)")"
screenshot menu-on-memo
xdotool mousemove $((X + 20)) $((Y + HEIGHT / 4)) click 1
expect_card_file "Load from the menu" 46 46 70 70
cmp -s "$profile" "$out/saved.ini" || fail "Load changed the profile"

panel_close
echo "PASS"
