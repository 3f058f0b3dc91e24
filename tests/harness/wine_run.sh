#!/usr/bin/env bash
# Runs a Windows program under Wine, isolated from every other test:
#   WINEPREFIX=TEMPLATE wine_run.sh PROGRAM.exe [ARGS...]
# The program runs in its own copy of the template prefix (so its own wineserver) on its own
# Xvfb, so parallel tests never share a foreground window, focus or registry. Everything it
# started is ended when it returns, also on failure or interruption. Its exit status is the
# program's.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine_env.sh"

template=${WINEPREFIX:?WINEPREFIX must name the template prefix}
[ -f "$template/.orvanel-ready" ] || { echo "wine_run.sh: no prefix at $template" >&2; exit 2; }
[ $# -ge 1 ] || { echo "usage: wine_run.sh PROGRAM.exe [ARGS...]" >&2; exit 2; }

runs=${ORVANEL_WINE_RUNS:-$(dirname "$template")/wine_runs}
mkdir -p "$runs"
work=$(mktemp -d "$runs/run.XXXXXX")
XVFB_PID=
program_pid=

cleanup() {
    trap - EXIT INT TERM HUP
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -d "$work/prefix" ]; then WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; fi
    orvanel_stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

cp -a "$template" "$work/prefix"
export WINEPREFIX="$work/prefix"
orvanel_wine_env
orvanel_start_xvfb "$work" "${ORVANEL_SCREEN:-1024x768x24}"

status=0
wine "$@" &
program_pid=$!
wait "$program_pid" || status=$?
program_pid=
# Leave nothing of this prefix running (services, explorer, the server itself).
wineserver -k 2>/dev/null || true
exit "$status"
