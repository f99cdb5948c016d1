#!/usr/bin/env bash
# Plays the release executable from outside, under a real window manager and a Spanish keyboard.
source "$(dirname "$0")/../scripts/lib.sh"

is_active() {
    local title
    title=$(xdotool getactivewindow getwindowname) && [[ $title == "$1" ]]
}

# Waits until the window of this title has the keyboard, and makes it the one that is acted on.
await_window() {
    await "the window '$1'" is_active "$1"
    window=$(xdotool getactivewindow)
}

point_at() { xdotool mousemove --window "$window" "$1" "$2"; }
click() { point_at "$1" "$2" && xdotool click 1; }

# Whether the pixel under the mouse is RRGGBB. Xvfb keeps its screen at the end of an XWD file.
pointed_pixel_is() {
    local X Y screen=$scratch/Xvfb_screen0
    eval "$(xdotool getmouselocation --shell | grep '^[XY]=')"
    local offset=$(($(stat -c %s "$screen") - 4 * ((900 - Y) * 1280 - X)))
    [[ $(od -An -tx4 -j "$offset" -N 4 "$screen") == *"$1" ]]
}

# Takes a description, x, y and RRGGBB.
await_colour() { point_at "$2" "$3" && await "$1" pointed_pixel_is "$4"; }

has_ended() { ! kill -0 "$1"; }

start_desktop
QT_QPA_PLATFORM='' WAYLAND_DISPLAY=wayland-31999 build/release/morvath & # As on a Wayland session.
program=$!

await "the splash window" xdotool search --onlyvisible --name '^Inicio$'
! grep -q libqwayland "/proc/$program/maps" || fail "The game tried Wayland before X."
await_window "INICIO: MORVATH Quillane"
click 160 135 # "2"
click 160 264 # "CONTINUAR>>>"

await_window "MORVATH Quillane"
game=$window
xdotool key alt Right Right Down Down Return # "Acerca de Morvath", whose title is empty.
await_window ""
about=$window
wmctrl -i -a "$game"
await_window "MORVATH Quillane"
xdotool key Return # "JUGAR"
await_window "Word Secret"
xdotool key Return

await_window "Tema: (Ninguno)"
wmctrl -i -c "$window"
wmctrl -i -c "$game"
wmctrl -i -a "$about"
await_window ""
window=$game
click 20 420 # The disabled game window must hand over to the one that waits for an answer.
await_window "Tema: (Ninguno)"
click 40 204  # "A"
click 328 204 # "Ñ"
click 296 180 # "O"
click 180 252 # The space bar.
click 40 156  # "1"
click 440 248 # "OK"

await_window "MORVATH Quillane"
[[ $window == "$game" ]] || fail "The game window obeyed a close request while disabled."
await_colour "the last underline" 440 244 000000
xdotool type "tema"
xdotool key ctrl+a Home shift+End
xdotool mousemove --window "$window" 360 150 click --repeat 2 1
sleep 3 # Long enough for the clock to rest. Only a tick can draw the head.
xdotool key Return a Return ntilde Return x Return
await_colour "the head's outline" 141 193 000000
! xclip -out -selection primary 2>/dev/null || fail "Selecting the theme exported it."
xdotool key o Return 1 Return
await_colour "the green divider of a win" 400 108 00ff00

xdotool key alt Down Up Return # "Menu", and its last entry: "Salir".
await "the end of the program" has_ended "$program"
wait "$program"
