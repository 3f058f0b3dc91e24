#!/usr/bin/env bash
# Builds Orvanel and starts it under Wine: on $DISPLAY when it works, else on a private Xvfb.
# Waits for its window, saves a screenshot and prints its path, then ends the program.
#   bash tools/run.sh [--simulated-disc]
# --simulated-disc registers the simulated CD driver in the run prefix, with a sample disc.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
simulated=0
for arg in "$@"; do
    case $arg in
        --simulated-disc) simulated=1 ;;
        *) echo "usage: bash tools/run.sh [--simulated-disc]" >&2; exit 2 ;;
    esac
done

bash "$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -DORVANEL_CROSS_BUILD=ON >/dev/null
cmake --build "$root/build" -j"$(nproc)"

win32="$root/build/win32"
exe="$win32/Orvanel.exe"
[ -f "$exe" ] || exe=$(find "$win32" -name Orvanel.exe -print -quit)
[ -n "$exe" ] && [ -f "$exe" ] || { echo "Orvanel.exe was not built" >&2; exit 1; }

prefix="$root/build/runprefix"
[ "$simulated" = 1 ] && prefix="$root/build/runprefix-simulated-disc"
args=(--program "$exe" --prefix "$prefix" --probe "$win32/tests/fixtures/probe/probe.exe"
      --shot "$root/build/orvanel-screenshot.png")
if [ "$simulated" = 1 ]; then
    driver=$(find "$win32/tests/fixtures/fake_cdaudio" -maxdepth 1 -iname 'fakecd*.d*' -print -quit 2>/dev/null || true)
    [ -n "$driver" ] || { echo "the simulated CD driver was not built" >&2; exit 1; }
    args+=(--driver "$driver" --disc "$root/build/sample-disc.txt")
fi
exec python3 "$root/tests/harness/run_program.py" "${args[@]}"
