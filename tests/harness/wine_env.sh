# Shared by the harness scripts: Wine settings and a private Xvfb.
# Source it; it defines functions and sets nothing else.

orvanel_wine_env() {
    export WINEARCH=win32
    export WINEDEBUG="${WINEDEBUG:--all}"
    export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
}

# orvanel_start_xvfb WORKDIR [SCREEN]: starts Xvfb on a free display; sets XVFB_PID and DISPLAY.
orvanel_start_xvfb() {
    local work=$1 screen=${2:-1024x768x24}
    : >"$work/xvfb.display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
        3>"$work/xvfb.display" </dev/null >"$work/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local i
    for ((i = 0; i < 200; i++)); do
        if grep -q '^[0-9][0-9]*$' "$work/xvfb.display" 2>/dev/null; then
            export DISPLAY=":$(head -n1 "$work/xvfb.display")"
            return 0
        fi
        if ! kill -0 "$XVFB_PID" 2>/dev/null; then break; fi
        sleep 0.05
    done
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
}

orvanel_stop_xvfb() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
}
