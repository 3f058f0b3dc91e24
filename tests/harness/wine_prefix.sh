#!/usr/bin/env bash
# Makes a private 32-bit Wine prefix once and keeps it up to date:
#   wine_prefix.sh PREFIX [DRIVER_DLL]
# The prefix maps "Comic Sans MS" to Comic Neue, shows no crash dialog, and has the
# simulated CD driver registered for "cdaudio" when DRIVER_DLL is given (again whenever
# the DLL is newer than the last install).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine_env.sh"

prefix=${1:-${WINEPREFIX:-}}
driver=${2:-}
[ -n "$prefix" ] || { echo "usage: wine_prefix.sh PREFIX [DRIVER_DLL]" >&2; exit 2; }
prefix=$(mkdir -p "$(dirname "$prefix")" && cd "$(dirname "$prefix")" && pwd)/$(basename "$prefix")
orvanel_wine_env
export WINEDEBUG=-all

# One set-up at a time per prefix (tests and tools/run.sh may share a build tree).
exec 9>"$prefix.lock"
flock 9

ready="$prefix/.orvanel-ready"
if [ ! -f "$ready" ]; then
    staging="$prefix.staging"
    rm -rf "$staging" "$prefix"
    export WINEPREFIX=$staging
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Comic Sans MS' /t REG_SZ \
        /d 'Comic Neue' /f >/dev/null 2>&1
    # A crashing test program prints its backtrace instead of waiting on a dialog.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        >/dev/null 2>&1
    wineserver -w
    touch "$staging/.orvanel-ready"
    mv "$staging" "$prefix"
fi

if [ -n "$driver" ]; then
    installed="$prefix/.fake_cdaudio-installed"
    installer="$here/../fixtures/fake_cdaudio/install_driver.sh"
    if [ ! -f "$driver" ]; then
        echo "wine_prefix.sh: driver $driver not built; prefix left without it" >&2
    elif [ ! -f "$installer" ]; then
        echo "wine_prefix.sh: $installer missing; prefix left without the driver" >&2
    elif [ ! -f "$installed" ] || [ "$driver" -nt "$installed" ]; then
        export WINEPREFIX=$prefix
        bash "$installer" "$prefix" "$driver"
        wineserver -w
        touch "$installed"
    fi
fi
