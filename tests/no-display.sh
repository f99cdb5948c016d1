#!/usr/bin/env bash
# With no display set, or one that is not there, the game says so in one line and fails cleanly.
source "$(dirname "$0")/../scripts/lib.sh"

unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_RUNTIME_DIR QT_QPA_PLATFORM
for setting in "" DISPLAY=:31999 WAYLAND_DISPLAY=wayland-31999; do
    status=0
    # Qt would obey these arguments, were they passed on, and start without a display.
    said=$(timeout 30 env $setting build/release/morvath -platform offscreen 2>&1 >/dev/null) ||
        status=$?
    echo "${setting:-no DISPLAY}: status $status: $said"
    [[ $status == 1 && $said == "No se puede abrir la pantalla"* && $said != *$'\n'* ]]
done
