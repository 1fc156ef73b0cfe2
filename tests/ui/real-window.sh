#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Starts the built panel in its own X server with a window manager, as a user
# would see it, on the simulated card and in a profile of its own, and checks
# the window itself: caption, fixed client size, offered actions, place, the
# right-click menu, what the start-up loaded, and the end on a close request.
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

[ "$(client_size)" = 523x431 ] || fail "client area $(client_size), not 523x431"
xprop -id "$window" WM_NORMAL_HINTS >"$out/hints.txt"
grep -q "minimum size: 523 by 431" "$out/hints.txt" || fail "no minimum size 523x431: $(cat "$out/hints.txt")"
grep -q "maximum size: 523 by 431" "$out/hints.txt" || fail "no maximum size 523x431: $(cat "$out/hints.txt")"

# Neither resizing nor maximizing is offered, minimizing is.
xprop -id "$window" _NET_WM_ALLOWED_ACTIONS >"$out/actions.txt"
grep -q _NET_WM_ACTION_MINIMIZE "$out/actions.txt" || fail "the window cannot be minimized: $(cat "$out/actions.txt")"
! grep -q -e _NET_WM_ACTION_MAXIMIZE -e _NET_WM_ACTION_RESIZE "$out/actions.txt" \
    || fail "the window offers resizing or maximizing: $(cat "$out/actions.txt")"

# The frame's lower-left corner is where the panel asks for it: 393 px right of
# and 355 px above the screen's lower-left corner. The panel moves there once
# the window manager has framed it.
frame_place() {
    local left right top bottom
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    local x y
    x=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {print $4}')
    y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y:/ {print $4}')
    echo "$((x - left)) $((screen_height - (y + 431 + bottom)))"
}
frame_at() {
    [ "$(frame_place)" = "$1 $2" ]
}
wait_for 5 frame_at 393 355 || fail "the frame's lower-left corner is at $(frame_place), not 393 355"

# Asked for another size, the window manager keeps the client area as it is.
wm_answer 5 xdotool windowsize "$window" 700 600 || fail "the window manager did not answer a resize request"
[ "$(client_size)" = 523x431 ] || fail "the window could be resized to $(client_size)"

screenshot window

# A right click over the window opens the menu.
click_at 275 150 3
wait_for 5 menu_window || fail "a right click opened no menu"
screenshot menu
press Escape
wait_for 5 menu_closed || fail "the menu did not close"

# The start-up painted the window and the menu came and went (events that the
# panel handles only after its first frame): it opened no image-format plugin
# and no JPEG library, and it runs no worker threads. A Qt window at rest has
# three threads: the GUI thread, the X event reader and the D-Bus connection's.
grep -E '/imageformats/|libjpeg' "/proc/$panel/maps" >"$out/image-libraries.txt" || true
[ ! -s "$out/image-libraries.txt" ] || fail "the start-up loaded image libraries: $(awk '{print $6}' "$out/image-libraries.txt" | sort -u)"
cat "/proc/$panel/task/"*/comm >"$out/threads.txt"
! grep -q 'Thread (pooled)' "$out/threads.txt" || fail "worker threads run: $(sort "$out/threads.txt" | uniq -c)"
[ "$(wc -l <"$out/threads.txt")" -le 3 ] || fail "more than three threads at rest: $(sort "$out/threads.txt" | uniq -c)"

panel_close
echo "PASS"
