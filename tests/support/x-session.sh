# Shell functions for driving the built panel in a real X server with a window
# manager, as a user sees it. Source it, then call x_session_start <output folder>.
# The output folder keeps the screenshots and the logs.

x_session_pids=()

x_session_cleanup() {
    for pid in "${x_session_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}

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

# Keeps a picture of the whole screen as <name>.png, taken by the grab_screen
# tool that $GRAB_SCREEN names.
screenshot() {
    "$GRAB_SCREEN" "$out/$1.png" || echo "no screenshot $1" >&2
}

# A fresh, private home, profile and runtime folder in the output folder, the
# simulated card, then an X server on a free display and a window manager.
x_session_start() {
    out=$1
    rm -rf "$out"
    mkdir -p "$out/home" "$out/config" "$out/cache" "$out/data" "$out/runtime"
    chmod 700 "$out/runtime"
    export HOME=$out/home XDG_CONFIG_HOME=$out/config XDG_CACHE_HOME=$out/cache XDG_DATA_HOME=$out/data
    export XDG_RUNTIME_DIR=$out/runtime TARVENDOQUIL_DRIVER=simulated QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY SESSION_MANAGER
    trap x_session_cleanup EXIT

    # The X server picks a free display and names it on the descriptor.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
    x_session_pids+=($!)
    wait_for 10 grep -q . "$out/display" || fail "the X server did not start"
    export DISPLAY=":$(head -n1 "$out/display")"

    openbox --sm-disable >"$out/openbox.log" 2>&1 &
    x_session_pids+=($!)
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "the window manager did not start"
}

panel_title='Creative SBLive 5.1 Tarvendoquil'

# Starts the program and sets $panel (its pid) and $window (its X window).
panel_start() {
    "$1" >"$out/program.log" 2>&1 &
    panel=$!
    x_session_pids+=($panel)
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${panel_title}\$" | head -n1) \
        || fail "no window named \"$panel_title\""
    xdotool windowactivate --sync "$window"
}

# Asks the window manager to close the panel; the program must end with status 0.
panel_close() {
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    for _ in $(seq 100); do
        kill -0 "$panel" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$panel" 2>/dev/null && fail "the program did not end after the close request"
    local status=0
    wait "$panel" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# Clicks at a place given in the window's client coordinates.
click_at() {
    xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"
}
