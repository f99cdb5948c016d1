# Shared by the scripts, which source it. It moves to the root of the project.
# shellcheck shell=bash disable=SC2034
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Debian's names.
GAME_PACKAGES=(g++ cmake ninja-build qt6-base-dev
    fonts-crosextra-carlito fonts-comic-neue fonts-liberation2)
DESKTOP_PACKAGES=(xvfb openbox x11-xkb-utils wmctrl)
TOOL_PACKAGES=(libx11-dev libxtst-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev xdotool xclip desktop-file-utils qt6-wayland)

fail() { echo "$1" >&2 && exit 1; }

# Installs whichever of these packages are missing.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "No apt here. Going on, in the hope that you have the likes of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "No sudo here. As root: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1"
}

# Repeats a command until it succeeds. After a minute, ends the script with that description.
await() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "Gave up waiting for $what."
        sleep 0.02
    done
}

# Gives the script a display of its own, with a window manager and a Spanish keyboard, and a folder
# $scratch that holds the screen's pixels. All of it, and any background job, ends with the script.
start_desktop() {
    scratch=$(mktemp -d)
    trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

    Xvfb -displayfd 3 -screen 0 1280x900x24 -fbdir "$scratch" -nocursor -noreset -nolisten tcp \
        3>"$scratch/display" 2>/dev/null &
    await "the display" grep -q . "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    # Nothing of the user's own desktop may reach this one.
    unset WAYLAND_DISPLAY SESSION_MANAGER "${!QT_@}"
    export DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_{CONFIG_HOME,RUNTIME_DIR}="$scratch"

    setxkbmap es
    openbox --startup "touch $scratch/managed" >/dev/null 2>&1 &
    await "the window manager" test -e "$scratch/managed"
}
