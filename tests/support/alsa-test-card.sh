# SPDX-License-Identifier: GPL-2.0-or-later
# Shell functions for the test control plugin's SB Live! 5.1 over ALSA, checked
# with alsa-utils' amixer, a client we did not write. Source it beside
# x-session.sh, then:
#
#   alsa_test_card_use CONFIG    Points ALSA at the tests' own configuration
#                               CONFIG and the panel at the plugin's card
#                               $device; skips the test without amixer. The
#                               plugin keeps the card's values for every ALSA
#                               client in $out/live-card and logs every write it
#                               receives, with the writer's pid first, in
#                               $out/live-writes.
#   set_card CONTROL VALUES      amixer sets the control ("40,50", "on").
#   card_value CONTROL           Prints what amixer reads of it.
#   expect_card STEP CONTROL VALUES
#                               Waits until amixer reads VALUES (the panel writes
#                               while it handles the events that xdotool sent);
#                               fails naming STEP if it never does.

alsa_test_card_use() {
    require amixer
    device=tarvendoquil_live
    export TARVENDOQUIL_DRIVER=alsa TARVENDOQUIL_CARD=$device ALSA_CONFIG_PATH=$1
    export TARVENDOQUIL_TEST_CARD_STATE=$out/live-card TARVENDOQUIL_TEST_CARD_WRITE_LOG=$out/live-writes
}

set_card() {
    amixer -q -D "$device" cset name="$1" "$2" || fail "amixer could not set \"$1\" to $2"
}

card_value() {
    amixer -D "$device" cget name="$1" | sed -n 's/^  : values=//p'
}

card_holds() {
    [ "$(card_value "$1")" = "$2" ]
}

expect_card() {
    local step=$1 control=$2 expected=$3
    wait_for 5 card_holds "$control" "$expected" \
        || fail "after $step amixer reads \"$control\" as $(card_value "$control"), not $expected"
}
