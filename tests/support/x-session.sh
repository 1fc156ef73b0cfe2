# SPDX-License-Identifier: GPL-2.0-or-later
# Shell functions for running programs in a real X server with a window
# manager, as a user sees them: the real-window tests and the whole-process
# benchmarks share them. Source this file, then:
#
#   x_session_start FOLDER      A fresh FOLDER with a private home, profile,
#                               cache, data and runtime folder (exported as
#                               HOME and XDG_*), the simulated card, then an X
#                               server and a window manager. Sets DISPLAY,
#                               screen_width and screen_height and ends the
#                               session's programs when the shell exits. The
#                               folder keeps the logs and screenshots.
#                               The X server takes a display that no other
#                               server holds, so sessions may run side by side;
#                               TARVENDOQUIL_TEST_DISPLAY (":42") gives it a
#                               fixed one instead, which serves one session at a
#                               time (for instance to watch it with a VNC server).
#   require PROGRAM...          Skips the test (skip) unless every PROGRAM is
#                               installed.
#   skip REASON                 Prints "SKIP: REASON" and ends the script with
#                               status 77, which CTest reports as skipped: only
#                               for what this machine lacks.
#   x_session_background CMD... Runs CMD in the background as part of the
#                               session (ended with it); $! is its pid.
#   wait_for SECONDS CMD...     Runs CMD every 0.1 s until it succeeds, for at
#                               most SECONDS; fails if it never does. CMD may be
#                               a shell function.
#   fail MESSAGE                Prints "FAIL: MESSAGE" and ends the script.
#
# For the panel itself:
#
#   panel_start PROGRAM [ARG...]  Starts the panel and waits for its window;
#                               sets $panel (its pid) and $window (its X window,
#                               its own also while other panels are open) and
#                               activates the window.
#   panel_close                 Closes the window as a user does (Alt+F4 through
#                               the window manager); the program must end with
#                               status 0.
#   client_size                 Prints the panel's client area as WIDTHxHEIGHT.
#   wm_answer SECONDS CMD...    Runs CMD, a request that the window manager
#                               decides on (xdotool windowsize, windowmove), and
#                               waits until the manager has answered it with a
#                               ConfigureNotify on the panel's window: the real
#                               one when it changes the window, a synthetic one
#                               when it refuses. CMD runs again every 0.1 s until
#                               an answer is seen, so it must be safe to repeat.
#   click_at X Y [BUTTON]       Clicks at X,Y of the client area (button 1 unless
#                               given).
#   focus_at X Y                Gives the keyboard focus to the component at X,Y
#                               of the client area by a left click. Use it on a
#                               component that a click leaves as it is: an edit,
#                               the text area.
#   edit_shows X Y TEXT         Succeeds when the edit at X,Y of the client area
#                               shows TEXT, as a user copies it: a click and
#                               Ctrl+A select the edit's text, which the panel
#                               then offers as the primary selection. The focus
#                               stays on the edit. Use it with wait_for.
#   press KEY...                Types keys (xdotool names) into the active window.
#   focus_right_front           Gives the keyboard focus to the right front
#                               slider through the tab order, as a keyboard
#                               user reaches it.
#   menu_window                 Prints the X window of the panel's open popup
#                               menu; fails if none is open. A menu is a viewable
#                               window of the panel's process whose window type
#                               says so, or (Qt 6.4 gives its popups the type
#                               NORMAL) one that bypasses the window manager and
#                               is transient for the panel's window.
#                               menu_closed succeeds when no menu is open.
#   screenshot NAME             Keeps a picture of the whole screen as NAME.png in
#                               the session folder (GRAB_SCREEN names the tool).
#   window_part FILE X Y W H    Saves the part of the client area at X,Y of size
#                               WxH, as the screen shows it now, as FILE (PNG).
#   expect_card_file STEP ARG... Waits until the simulated card's state file,
#                               $card, holds exactly what the script's own
#                               write_card prints for ARG...; fails naming STEP
#                               and the difference if it does not.

x_session_pids=()

x_session_cleanup() {
    # Only the programs not yet waited for: the pid of one that was (a panel
    # closed on purpose) may belong to another program by now, such as the X
    # server of a suite running beside this one.
    local pid running
    running=$(jobs -p)
    for pid in "${x_session_pids[@]}"; do
        if grep -qx "$pid" <<<"$running"; then
            kill "$pid" 2>/dev/null || true
        fi
    done
    for pid in "${x_session_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIP: $*"
    exit 77
}

require() {
    local missing=() program
    for program in "$@"; do
        command -v "$program" >/dev/null || missing+=("$program")
    done
    [ ${#missing[@]} -eq 0 ] || skip "this machine lacks ${missing[*]}, which the test needs"
}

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

x_session_background() {
    "$@" &
    x_session_pids+=($!)
}

x_session_start() {
    out=$1
    # An X server, a window manager and the tools that drive and read them.
    require Xvfb openbox xdotool xwininfo xprop xev xclip
    rm -rf "$out"
    mkdir -p "$out/home" "$out/config" "$out/cache" "$out/data" "$out/runtime"
    chmod 700 "$out/runtime"
    export HOME=$out/home XDG_CONFIG_HOME=$out/config XDG_CACHE_HOME=$out/cache XDG_DATA_HOME=$out/data
    export XDG_RUNTIME_DIR=$out/runtime TARVENDOQUIL_DRIVER=simulated QT_QPA_PLATFORM=xcb
    # Nothing of the desktop the script may have been started from.
    unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
    # The English texts and numbers that the sessions look for, whatever the developer's own language.
    export LC_ALL=C.UTF-8
    unset LANGUAGE
    trap x_session_cleanup EXIT

    # The X server picks a free display, or takes the given one, and names it
    # on the descriptor once it accepts clients. It never resets when its last
    # client goes (-noreset): a reset renews its sockets, and beside other
    # servers that come and go (suites run side by side) it could then lose
    # one of them for a moment, or for good, and a client that comes then,
    # such as the window manager, finds no server.
    local display=()
    if [ -n "${TARVENDOQUIL_TEST_DISPLAY:-}" ]; then
        [[ $TARVENDOQUIL_TEST_DISPLAY =~ ^:?[0-9]+$ ]] \
            || fail "TARVENDOQUIL_TEST_DISPLAY is \"$TARVENDOQUIL_TEST_DISPLAY\", not a display number such as :42"
        display=(":${TARVENDOQUIL_TEST_DISPLAY#:}")
    fi
    x_session_background Xvfb "${display[@]}" -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log"
    wait_for 10 grep -q . "$out/display" || fail "the X server did not start: $(cat "$out/xvfb.log")"
    export DISPLAY=":$(head -n1 "$out/display")"
    read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')

    x_session_background openbox --sm-disable >"$out/openbox.log" 2>&1
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "the window manager did not start"
}

panel_title='Creative SBLive 5.1 Tarvendoquil'

panel_start() {
    x_session_background "$@" >"$out/program.log" 2>&1
    panel=$!
    # The simulated card is named in the caption; a real card's is the panel's own.
    local title=$panel_title
    [ "${TARVENDOQUIL_DRIVER:-}" = alsa ] || title="$panel_title (simulated card)"
    window=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$panel" --name "^$(sed "s/[()]/\\\\&/g" <<<"$title")\$") \
        || fail "no window named \"$title\""
    window=${window%%$'\n'*}
    xdotool windowactivate --sync "$window"
}

panel_close() {
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    wait_for 10 panel_ended || fail "the program did not end after the close request"
    local status=0
    wait "$panel" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

panel_ended() {
    ! kill -0 "$panel" 2>/dev/null
}

client_size() {
    xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'
}

wm_answer() {
    local seconds=$1
    shift
    local events
    events=$(mktemp "$out/configure-events.XXXXXX")
    xev -id "$window" -event structure >"$events" 2>&1 &
    local listener=$!
    local status=0
    wait_for "$seconds" sh -c '"$@" && grep -q ConfigureNotify "$0"' "$events" "$@" || status=$?
    kill "$listener" 2>/dev/null || true
    wait "$listener" 2>/dev/null || true
    return "$status"
}

click_at() {
    xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"
}

focus_at() {
    click_at "$1" "$2" 1
}

press() {
    xdotool key --clearmodifiers --delay 30 "$@"
}

edit_shows() {
    focus_at "$1" "$2"
    press ctrl+a
    [ "$(xclip -o -selection primary 2>/dev/null)" = "$3" ]
}

# A click on the right rear edit gives it the focus; seven Tabs reach the right
# front slider: both link boxes, from the start again the three Master boxes,
# then the right rear and the right front slider.
focus_right_front() {
    focus_at 450 270
    press Tab Tab Tab Tab Tab Tab Tab
}

menu_window() {
    local id properties
    for id in $(xdotool search --onlyvisible --pid "$panel" 2>/dev/null); do
        [ "$id" != "$window" ] || continue
        properties=$(xprop -id "$id" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR 2>/dev/null) || continue
        if grep -q -e _NET_WM_WINDOW_TYPE_POPUP_MENU -e _NET_WM_WINDOW_TYPE_DROPDOWN_MENU <<<"$properties" \
            || { grep -q "^WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$window")\$" <<<"$properties" \
                && grep -q 'Override Redirect State: yes' <<<"$(xwininfo -id "$id")"; }; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

menu_closed() {
    ! menu_window >/dev/null
}

screenshot() {
    "$GRAB_SCREEN" "$out/$1.png" || echo "no screenshot $1" >&2
}

window_part() {
    local left top
    left=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {print $4}')
    top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y:/ {print $4}')
    "$GRAB_SCREEN" "$1" $((left + $2)) $((top + $3)) "$4" "$5"
}

expect_card_file() {
    local step=$1
    shift
    write_card "$@" >"$out/expected-card"
    wait_for 5 cmp -s "$out/expected-card" "$card" \
        || fail "after $step the card holds: $(diff "$out/expected-card" "$card" || true)"
}
