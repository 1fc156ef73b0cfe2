#!/usr/bin/env bash
# Starts the built panel in its own X server with a window manager, as a user
# would see it, on the simulated card and in a profile of its own, and drives it
# with xdotool. Usage: real-window.sh <program> <output folder>
# The output folder keeps the screenshots and the logs.
set -euo pipefail

program=$1
out=$2
rm -rf "$out"
mkdir -p "$out/home" "$out/config" "$out/cache" "$out/data" "$out/runtime"
chmod 700 "$out/runtime"
export HOME=$out/home XDG_CONFIG_HOME=$out/config XDG_CACHE_HOME=$out/cache XDG_DATA_HOME=$out/data XDG_RUNTIME_DIR=$out/runtime
export TARVENDOQUIL_DRIVER=simulated QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER

started=()
cleanup() {
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls a command every 0.1 s, for at most the given number of seconds.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Keeps a picture of the whole screen, as PNG where a converter is at hand.
screenshot() {
    if command -v xwd >/dev/null; then
        xwd -root -silent >"$out/$1.xwd"
        if command -v convert >/dev/null; then
            convert "xwd:$out/$1.xwd" "$out/$1.png" && rm "$out/$1.xwd"
        fi
    elif command -v import >/dev/null; then
        import -window root "$out/$1.png"
    else
        echo "no screenshot tool (xwd or import) found" >&2
    fi
}

# The X server picks a free display and names it on the descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
started+=($!)
wait_for 10 grep -q . "$out/display" || fail "the X server did not start"
export DISPLAY=":$(head -n1 "$out/display")"

openbox --sm-disable >"$out/openbox.log" 2>&1 &
started+=($!)
wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "the window manager did not start"

# An unknown driver ends the program with status 2 before any window.
status=0
TARVENDOQUIL_DRIVER=no-such-driver timeout 20 "$program" >"$out/unknown-driver.log" 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "an unknown driver gave status $status, not 2"

"$program" >"$out/program.log" 2>&1 &
panel=$!
started+=($panel)

title='Creative SBLive 5.1 Tarvendoquil'
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n1) || fail "no window named \"$title\""
echo "window $window"

# The client area is 523 x 431 and stays so.
client_size() {
    xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}
wait_for 5 sh -c "[ \"\$(xwininfo -id $window | awk '/Width:/ {w=\$2} /Height:/ {h=\$2} END {print w \"x\" h}')\" = 523x431 ]" \
    || fail "client area $(client_size), not 523x431"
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

# The frame's left edge is where the panel asks for it, and the whole frame is on the screen.
read -r extent_left extent_right extent_top extent_bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
client_x=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {print $4}')
client_y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y:/ {print $4}')
frame_left=$((client_x - extent_left))
frame_top=$((client_y - extent_top))
frame_right=$((client_x + 523 + extent_right))
frame_bottom=$((client_y + 431 + extent_bottom))
echo "frame from $frame_left,$frame_top to $frame_right,$frame_bottom"
[ "$frame_left" -eq 393 ] || fail "the frame's left edge is at $frame_left, not 393"
[ "$frame_top" -ge 0 ] && [ "$frame_right" -le 1280 ] && [ "$frame_bottom" -le 1024 ] || fail "the frame leaves the screen"

screenshot window

# A right click over the window opens the menu: one more window of the panel's process appears.
popups_before=$(xdotool search --onlyvisible --pid "$panel" 2>/dev/null | wc -l)
xdotool mousemove --window "$window" 275 150 click 3
wait_for 5 sh -c "[ \$(xdotool search --onlyvisible --pid $panel 2>/dev/null | wc -l) -gt $popups_before ]" \
    || fail "a right click opened no menu"
screenshot menu
xdotool key Escape
wait_for 5 sh -c "[ \$(xdotool search --onlyvisible --pid $panel 2>/dev/null | wc -l) -le $popups_before ]" \
    || fail "the menu did not close"

# A close request through the window manager ends the program with status 0.
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
for _ in $(seq 100); do
    kill -0 "$panel" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$panel" 2>/dev/null && fail "the program did not end after the close request"
status=0
wait "$panel" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
