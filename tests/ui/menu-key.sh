#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The menu on the real window, under a window manager: the Menu key opens it with
# its lower-left corner at the pointer, whichever component has the focus (an
# edit, the text area), and a right click at the same place opens it at the same place.
# Usage: menu-key.sh <program> <output folder>
# The output folder keeps the screenshots and the logs.
set -euo pipefail
source "$(dirname "$0")/../support/x-session.sh"

program=$1
x_session_start "$2"
panel_start "$program"

# The open menu's lower-left corner on the screen, "x y".
menu_corner() {
    local menu
    menu=$(menu_window) || return 1
    xwininfo -id "$menu" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Height:/ {h=$2} END {print x, y + h}'
}

pointer() {
    xdotool getmouselocation --shell | awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x, y}'
}

# Opens the menu with the given command and gives its lower-left corner.
corner_after() {
    "$@"
    wait_for 5 menu_window || fail "$* opened no menu"
    menu_corner
}

close_menu() {
    xdotool key Escape
    wait_for 5 menu_closed || fail "the menu did not close"
}

# Each row: the component that gets the focus, a place in it to click, and the
# pointer's place for the menu, in the window's coordinates.
rows=(
    "edit 120 250 275 150"
    "text-area 60 320 450 350"
)
for row in "${rows[@]}"; do
    read -r name focus_x focus_y pointer_x pointer_y <<<"$row"
    focus_at "$focus_x" "$focus_y"
    xdotool mousemove --window "$window" "$pointer_x" "$pointer_y"
    at=$(pointer)

    by_key=$(corner_after xdotool key Menu)
    screenshot "menu-key-$name"
    close_menu
    [ "$by_key" = "$at" ] || fail "focus in the $name: the Menu key opened the menu with its lower-left corner at $by_key, the pointer is at $at"

    by_click=$(corner_after xdotool click 3)
    close_menu
    [ "$by_click" = "$at" ] || fail "focus in the $name: a right click opened the menu at $by_click, the Menu key at $by_key"
    echo "$name: the menu at $at"
done

panel_close
echo "PASS"
