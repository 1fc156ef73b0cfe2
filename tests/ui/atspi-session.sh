#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# What a screen reader reads of the panel, through the desktop's accessibility
# bus (AT-SPI), as Orca reads it: each volume slider's description is its
# level in dB, renewed when a key moves it; the 3D depth keeps its own; a level
# box tells its level and the keys that change it.
# The session bus and the accessibility bus are the test's own, in the output
# folder; nothing of the user's desktop is used.
# Usage: atspi-session.sh <program> <output folder>
set -euo pipefail
source "$(dirname "$0")/../support/x-session.sh"

program=$1
bus_home=$2.bus
# A session bus of the test's own first; what it starts (the accessibility
# bus) lives in the test's folders.
if [ -z "${ATSPI_SESSION:-}" ]; then
    rm -rf "$bus_home"
    mkdir -p "$bus_home/home" "$bus_home/runtime"
    chmod 700 "$bus_home/runtime"
    export ATSPI_SESSION=1 HOME=$bus_home/home XDG_RUNTIME_DIR=$bus_home/runtime
    unset DBUS_SESSION_BUS_ADDRESS
    exec dbus-run-session -- "$0" "$@"
fi
session_bus=$DBUS_SESSION_BUS_ADDRESS
x_session_start "$2"
export DBUS_SESSION_BUS_ADDRESS=$session_bus QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

a11y_bus() {
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
        | sed -E "s/^\('(.*)',\)\$/\1/"
}

# atspi DESTINATION PATH INTERFACE.METHOD [ARGUMENT...]
atspi() {
    gdbus call --address "$address" --dest "$1" --object-path "$2" --method "$3" "${@:4}"
}

property() {
    atspi "$app" "$1" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible "$2" | sed -E "s/^\(<'(.*)'>,\)\$/\1/"
}

children() {
    atspi "$app" "$1" org.a11y.atspi.Accessible.GetChildren | grep -o "'/org/a11y/atspi/accessible/[^']*'" | tr -d "'"
}

# The panel among the applications that the registry knows.
find_panel() {
    local entry
    for entry in $(atspi org.a11y.atspi.Registry /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren \
        | grep -o "(':[^']*', objectpath '[^']*')" | sed -E "s/^\('([^']*)', objectpath '([^']*)'\)\$/\1,\2/"); do
        app=${entry%%,*}
        [ "$(property "${entry#*,}" Name)" = tarvendoquil ] && { app_root=${entry#*,}; return 0; }
    done
    return 1
}

# The path of the component with that accessible name, searched breadth-first.
find_named() {
    local queue=("$app_root") node child
    while [ ${#queue[@]} -gt 0 ]; do
        node=${queue[0]}
        queue=("${queue[@]:1}")
        for child in $(children "$node"); do
            [ "$(property "$child" Name)" = "$1" ] && { echo "$child"; return 0; }
            queue+=("$child")
        done
    done
    return 1
}

expect_description() {
    local path=$1 expected=$2 step=$3
    description_is() { [ "$(property "$path" Description)" = "$expected" ]; }
    wait_for 5 description_is || fail "after $step the screen reader reads \"$(property "$path" Description)\", not \"$expected\""
}

# Started before the panel, as a desktop session starts it: the panel registers at its start.
address=$(a11y_bus)
[ -n "$address" ] || fail "no accessibility bus"
panel_start "$program"
wait_for 10 find_panel || fail "the panel is not among the applications on the accessibility bus"

front_right=$(find_named 'Wave front right volume') || fail "no component named \"Wave front right volume\""
master_left=$(find_named 'Master left volume') || fail "no component named \"Master left volume\""
depth=$(find_named '3D effect depth') || fail "no component named \"3D effect depth\""
master_left_box=$(find_named 'Master left level') || fail "no component named \"Master left level\""

# The simulated card at power-on: wave outputs at 100, Master at 20.
expect_description "$front_right" '0.0 dB' "the start"
expect_description "$master_left" $'\u2212''16.5 dB' "the start"
expect_description "$depth" 'From 0, the least, to 3, the most' "the start"
# A level box tells its level and how to change it from there.
expect_description "$master_left_box" $'\u2212''16.5 dB. Up and Down change it by 1, Page Up and Page Down by 5' "the start"

focus_right_front
press Down
expect_description "$front_right" $'\u2212''0.4 dB' "one Down key on the right front slider"
press Page_Down
expect_description "$front_right" $'\u2212''2.4 dB' "a Page Down key on the right front slider"
screenshot stepped
panel_close
echo "PASS: the screen reader reads every level in dB"
