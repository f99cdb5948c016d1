#!/usr/bin/env bash
# Installing puts the executable, a valid desktop entry and its icon where desktops look for them.
source "$(dirname "$0")/../scripts/lib.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
# Naming the component leaves alone the manifest of a real installation, which root may own.
cmake --install build/release --prefix "$prefix" --component Unspecified

set -x
test -x "$prefix/bin/morvath"
test -s "$prefix/share/icons/hicolor/32x32/apps/morvath.png"
desktop-file-validate "$prefix/share/applications/morvath.desktop"
