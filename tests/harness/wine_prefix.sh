#!/usr/bin/env bash
# Makes the private Wine prefix of this build tree, once.
set -euo pipefail
: "${WINEPREFIX:?}"
export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$WINEPREFIX/system.reg" ] && exit 0
wineboot -i >/dev/null 2>&1
wineserver -w
