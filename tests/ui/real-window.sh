#!/usr/bin/env bash
# Starts the built panel in its own X server with a window manager, as a user
# would see it, on the simulated card and in a profile of its own, and checks
# the window itself: caption, fixed client size, offered actions, place, the
# right-click menu and the end on a close request.
# Usage: real-window.sh <program> <output folder>
# The output folder keeps the screenshots and the logs.
set -euo pipefail
source "$(dirname "$0")/../support/x-session.sh"

program=$1
x_session_start "$2"

# An unknown driver ends the program with status 2 before any window.
status=0
TARVENDOQUIL_DRIVER=no-such-driver timeout 20 "$program" >"$out/unknown-driver.log" 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "an unknown driver gave status $status, not 2"

panel_start "$program"
echo "window $window"

# The client area is 523 x 431 and stays so.
client_size() {
    xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}
[ "$(client_size)" = 523x431 ] || fail "client area $(client_size), not 523x431"
xprop -id "$window" WM_NORMAL_HINTS >"$out/hints.txt"
grep -q "minimum size: 523 by 431" "$out/hints.txt" || fail "no minimum size 523x431: $(cat "$out/hints.txt")"
grep -q "maximum size: 523 by 431" "$out/hints.txt" || fail "no maximum size 523x431: $(cat "$out/hints.txt")"
xdotool windowsize "$window" 700 600
sleep 0.5
[ "$(client_size)" = 523x431 ] || fail "the window could be resized to $(client_size)"

# Neither resizing nor maximizing is offered, minimizing is.
xprop -id "$window" _NET_WM_ALLOWED_ACTIONS >"$out/actions.txt"
grep -q _NET_WM_ACTION_MINIMIZE "$out/actions.txt" || fail "the window cannot be minimized: $(cat "$out/actions.txt")"
! grep -q -e _NET_WM_ACTION_MAXIMIZE -e _NET_WM_ACTION_RESIZE "$out/actions.txt" \
    || fail "the window offers resizing or maximizing: $(cat "$out/actions.txt")"

# The frame's lower-left corner is where the panel asks for it: 393 px right of
# and 355 px above the screen's lower-left corner.
frame_place() {
    local left right top bottom
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    local x y
    x=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {print $4}')
    y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y:/ {print $4}')
    echo "$((x - left)) $((1024 - (y + 431 + bottom)))"
}
wait_for 5 bash -c "$(declare -f frame_place); window=$window; [ \"\$(frame_place)\" = '393 355' ]" \
    || fail "the frame's lower-left corner is at $(frame_place), not 393 355"

screenshot window

# A right click over the window opens the menu: one more window of the panel's process appears.
popups_before=$(xdotool search --onlyvisible --pid "$panel" 2>/dev/null | wc -l)
click_at 275 150 3
wait_for 5 sh -c "[ \$(xdotool search --onlyvisible --pid $panel 2>/dev/null | wc -l) -gt $popups_before ]" \
    || fail "a right click opened no menu"
screenshot menu
xdotool key Escape
wait_for 5 sh -c "[ \$(xdotool search --onlyvisible --pid $panel 2>/dev/null | wc -l) -le $popups_before ]" \
    || fail "the menu did not close"

panel_close
echo "PASS"
