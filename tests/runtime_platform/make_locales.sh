#!/usr/bin/env bash
# Compiles the Linux locales that Wine takes the user's locale from into a folder of the build
# tree, once, so the tests need no system-wide locale set-up. Usage: make_locales.sh DIR
set -euo pipefail
dir=${1:?usage: make_locales.sh DIR}
mkdir -p "$dir"
for locale in en_US en_GB; do
    target="$dir/$locale.UTF-8"
    [ -f "$target/LC_TIME" ] && continue
    rm -rf "$target.partial"
    localedef -i "$locale" -f UTF-8 "$target.partial"
    rm -rf "$target"
    mv "$target.partial" "$target"
done
