#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Every level from the mouse wheel and from the keyboard, on the simulated card
# in a real X server: a wheel notch over a slider, linked and not, sideways too, and the keys
# on a level box reached through the tab order. After each step the simulated
# card's state file must hold exactly what the panel was told.
# Usage: level-input-session.sh <program> <output folder>
set -euo pipefail
source "$(dirname "$0")/../support/x-session.sh"

program=$1
x_session_start "$2"

card=$XDG_RUNTIME_DIR/tarvendoquil/simulated-card
mkdir -m 700 "$(dirname "$card")" # private to the user, or the card keeps its values in memory

# The card with these Master, CD and Wave Front levels (left, right each) and this 3D depth (1 unless given), in
# the simulated card's own format.
write_card() {
    printf '%s\n' \
        "Master Playback Switch	0	1" "Master Playback Switch	1	1" \
        "Master Playback Volume	0	$1" "Master Playback Volume	1	$2" \
        "CD Playback Switch	0	1" "CD Playback Switch	1	1" \
        "CD Playback Volume	0	$3" "CD Playback Volume	1	$4" \
        "Aux Playback Switch	0	1" "Aux Playback Switch	1	1" \
        "Aux Playback Volume	0	20" "Aux Playback Volume	1	20" \
        "Wave Playback Volume	0	$5" "Wave Playback Volume	1	$6" \
        "Wave Center Playback Volume	0	100" \
        "Wave Surround Playback Volume	0	100" "Wave Surround Playback Volume	1	100" \
        "Wave LFE Playback Volume	0	100" \
        "3D Control - Switch	0	0" \
        "3D Control Sigmatel - Depth	0	${7:-1}"
}

# A wheel turned by notches (up when positive) with the pointer at X,Y of the client area.
wheel_at() {
    local button=4 count=$3
    [ "$count" -gt 0 ] || { button=5; count=$((-count)); }
    xdotool mousemove --window "$window" "$1" "$2" click --repeat "$count" --delay 50 "$button"
}

# A sideways turn by notches (to the right when positive): X buttons 7 and 6, as a tilted wheel or a touchpad's
# sideways swipe sends them.
wheel_sideways_at() {
    local button=7 count=$3
    [ "$count" -gt 0 ] || { button=6; count=$((-count)); }
    xdotool mousemove --window "$window" "$1" "$2" click --repeat "$count" --delay 50 "$button"
}

write_card 12 13 5 6 40 50 >"$card"
panel_start "$program"

# Ticking the CD link box sets both sides to their mean, (5 + 6) / 2.
click_at 145 31
expect_card_file "ticking the CD link" 12 13 5 5 40 50

# No focus needed: the pointer over the slider is enough.
wheel_at 125 140 1
expect_card_file "a wheel notch up over the linked left CD slider" 12 13 6 6 40 50
wheel_at 155 140 -2
expect_card_file "two wheel notches down over the linked right CD slider" 12 13 4 4 40 50

# The left front slider steps by ten.
wheel_at 305 150 1
expect_card_file "a wheel notch up over the left front slider" 12 13 4 4 50 50
wheel_at 305 150 6
expect_card_file "six wheel notches up over the left front slider, to the top" 12 13 4 4 100 50

# Sideways over the depth slider: right adds, left subtracts.
wheel_sideways_at 397 344 1
expect_card_file "a sideways turn right over the depth slider" 12 13 4 4 100 50 2
wheel_sideways_at 397 344 -1
expect_card_file "a sideways turn left over the depth slider" 12 13 4 4 100 50 1
# Over the linked CD pair as well.
wheel_sideways_at 155 140 1
expect_card_file "a sideways turn right over the linked right CD slider" 12 13 5 5 100 50
screenshot wheel

# A click on the right rear edit gives it the focus; 25 Tabs reach the left
# Master edit: both link boxes, from the start again the 3 Master boxes, the 6
# wave sliders, the 6 CD and AUX boxes, the 3D box, the depth slider, the text
# area, and the edits of Wave Center, LFE, CD left and right, Master left.
focus_at 450 270
for _ in $(seq 25); do press Tab; done
press Up
expect_card_file "Up on the left Master edit" 13 13 5 5 100 50
screenshot master-edit-focused

# Typing in the box changes nothing; Page Down still steps the slider.
press 5 BackSpace Delete minus
press Page_Down
expect_card_file "typing and Page Down on the left Master edit" 8 13 5 5 100 50
wait_for 5 edit_shows 30 250 8 || fail "the left Master edit does not show 8"

# The next stop is the right Master edit.
press Tab Down
expect_card_file "Tab and Down from the left Master edit" 8 12 5 5 100 50

panel_close
echo "PASS"
