#!/usr/bin/env bash
# Builds Orvanel (native and, under build/win32, the Windows half) and runs every test:
# native, under Wine, and end to end. Exits with CTest's status.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/tools/setup.sh"

cores=$(nproc)
cmake -S "$root" -B "$root/build" -DORVANEL_CROSS_BUILD=ON
cmake --build "$root/build" -j"$cores"
status=0
ctest --test-dir "$root/build" --output-on-failure -j"$cores" || status=$?
exit "$status"
