#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Two panels on one simulated card in a real X server, then one panel over ALSA
# on the test plugin's SB Live! 5.1 beside amixer: what one side changes, the
# other panel shows at once, and its next key goes on from there; a burst of
# changes, as a held volume key in another mixer sends, is followed to its end;
# following writes nothing back.
# Usage: follow-session.sh <program> <ALSA configuration> <output folder>
set -euo pipefail
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/alsa-test-card.sh"

program=$1
config=$2
x_session_start "$3"

# Drives the panel of that pid and window from here on.
use_panel() {
    panel=$1
    window=$2
    xdotool windowactivate --sync "$window"
}

simulated=$XDG_RUNTIME_DIR/tarvendoquil/simulated-card

# The right front and the right rear slider's edits.
right_front_edit=(339 270)
right_rear_edit=(450 270)

# Waits until the active panel's edit shows what the other side set, before a
# key goes on from there; fails naming STEP if it never does.
expect_shown() {
    local step=$1 x=$2 y=$3 expected=$4
    wait_for 5 edit_shows "$x" "$y" "$expected" \
        || fail "after $step the panel's edit at $x,$y shows $(xclip -o -selection primary 2>/dev/null), not $expected"
}

# One value of the simulated card, as its state file holds it.
simulated_value() {
    awk -F '\t' -v name="$1" -v channel="$2" '$1 == name && $2 == channel {print $3}' "$simulated" 2>/dev/null
}

simulated_holds() {
    [ "$(simulated_value "$1" "$2")" = "$3" ]
}

expect_simulated() {
    local step=$1 control=$2 channel=$3 expected=$4
    wait_for 5 simulated_holds "$control" "$channel" "$expected" \
        || fail "after $step the card holds \"$control\" $channel at $(simulated_value "$control" "$channel"), not $expected"
}

# Both panels start from the card at power-on: the wave outputs at 100, the
# switches on.
panel_start "$program"
first=("$panel" "$window")
panel_start "$program"
second=("$panel" "$window")
[ "${first[1]}" != "${second[1]}" ] || fail "both panels have the window ${first[1]}"

focus_right_front
press Down Down
expect_simulated "two Down keys in the second panel" 'Wave Playback Volume' 1 98
use_panel "${first[@]}"
expect_shown "two Down keys in the second panel" "${right_front_edit[@]}" 98
focus_right_front
press Down
expect_simulated "one Down key in the first panel, which shows the second one's 98" 'Wave Playback Volume' 1 97
use_panel "${second[@]}"
expect_shown "one Down key in the first panel" "${right_front_edit[@]}" 97
focus_right_front
press Down
expect_simulated "one more Down key in the second panel" 'Wave Playback Volume' 1 96
screenshot simulated

# The active panel's left Master box, with the pointer away from it, once two
# pictures of it in a row are the same (a window just raised may still be
# painting), as FILE.
master_left_box() {
    xdotool mousemove --window "$window" 5 428
    window_part "$1.before" 15 20 20 20 && window_part "$1" 15 20 20 20 && cmp -s "$1.before" "$1"
}

# The box no longer looks as it did while ticked, nor as the first panel's
# box, which has the focus: it shows the first panel's change.
master_left_box_unticked() {
    master_left_box "$out/box-now.png" && ! cmp -s "$out/box-ticked.png" "$out/box-now.png" \
        && ! cmp -s "$out/box-first.png" "$out/box-now.png"
}

# The first panel switches the left Master side off; once the second one's box
# shows it, a click on it switches it on again.
wait_for 5 master_left_box "$out/box-ticked.png" || fail "no steady picture of the second panel's left Master box"
use_panel "${first[@]}"
click_at 35 31
expect_simulated "unticking the left Master box in the first panel" 'Master Playback Switch' 0 0
wait_for 5 master_left_box "$out/box-first.png" || fail "no steady picture of the first panel's left Master box"
use_panel "${second[@]}"
wait_for 5 master_left_box_unticked || fail "the second panel's left Master box does not show the first one's change"
click_at 35 31
expect_simulated "ticking the left Master box in the second panel" 'Master Playback Switch' 0 1

use_panel "${first[@]}"
panel_close
use_panel "${second[@]}"
panel_close

# The panel lists the kernel's cards over ALSA; no test may touch a real one.
if compgen -G '/dev/snd/controlC*' >/dev/null; then
    echo "PASS (the part over ALSA is left out: this machine has sound cards)"
    exit 0
fi

alsa_test_card_use "$config"

panel_start "$program"
set_card 'Wave Playback Volume' 40,50
expect_shown "amixer's 40,50" "${right_front_edit[@]}" 50
focus_right_front
press Up
expect_card "amixer's 40,50 and one Up key on the right front slider" 'Wave Playback Volume' 40,51

# Fifty-one changes as fast as amixer makes them, down to 0; then the slider
# before the right front one, the right rear, goes on from 0.
for level in $(seq 100 -2 0); do
    set_card 'Wave Surround Playback Volume' "$level,$level"
done
expect_shown "a burst down to 0" "${right_rear_edit[@]}" 0
focus_right_front
press shift+Tab Up
expect_card "a burst down to 0 and one Up key on the right rear slider" 'Wave Surround Playback Volume' 0,1
screenshot alsa

# The panel's own writes are its two keys; all the rest came from amixer.
own=$(grep -c "^$panel	" "$out/live-writes" || true)
[ "$own" -eq 2 ] || fail "the panel wrote $own times, not twice: $(grep "^$panel	" "$out/live-writes")"
panel_close
[ ! -s "$out/program.log" ] || fail "the panel wrote on stderr: $(cat "$out/program.log")"

echo "PASS"
