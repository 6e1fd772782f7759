#!/usr/bin/env bash
# The programs as a person meets them.   programs.sh usage|window BUILD_FOLDER
set -euo pipefail
build=$2
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "$*" >&2
    exit 1
}

# within SECONDS COMMAND...: tries until the command succeeds.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.2
    done
}

# refused PROGRAM ARGUMENT...
refused() {
    local code=0
    "$build/$1" "${@:2}" >out 2>&1 </dev/null || code=$?
    [[ $code == 2 && $(wc -l <out) == 1 ]] || fail "$* ended with $code and said: $(cat out)"
}

usage() {
    echo "short" >keys
    echo "english = [" >settings
    for program in four-lanterns four-lanterns-server playtest; do
        "$build/$program" --help >out
        grep -q -- --key-file out || fail "$program has no help"
        refused "$program" --nonsense
    done
    for program in four-lanterns playtest; do
        refused "$program" --data data --edition 2
        refused "$program" --data data --config settings
        refused "$program" --data data --server http://127.0.0.1:1/
        refused "$program" --data data --server http://127.0.0.1:1/ --key-file keys
    done
    refused four-lanterns-server --db db --key-file keys
    mkdir folder
    refused playtest folder
    TMPDIR=$scratch/missing refused playtest
    refused playtest --seed -1
    refused playtest --seed 18446744073709551616

    printf '# A comment\n\nstep 1\nstep soon\nquit\n' >script
    "$build/playtest" script >out 2>/dev/null && fail "a failing script ended well"
    [[ $(cat out) == '{"ok":true}'$'\n''{"ok":false,"error":"usage: step SECONDS"}' ]] || fail "playtest said: $(cat out)"
    [[ $("$build/playtest" <script | tail -n 1) == '{"ok":true,"quit":true}' ]] || fail "playtest did not go on to quit"
}

# click X Y, in screen units. The window is half their size.
click() {
    xdotool mousemove --window "$window" $((($1 + 320) / 2)) $(((658 - $2) / 2)) click 1
    sleep 0.6
}

# Start, open the options and switch the music off. On a busy machine a click may come too early; each is harmless on
# the screens after its own, so the next round goes on from there.
switch_music_off() {
    click -180 -520
    click 284 172
    click -200 91
    [[ -f data/OptionState ]]
}

window() {
    # A first run takes the daily gift, which would stand in the way.
    printf 'wait LoginWindow.m_MainPanel\nquit\n' | "$build/playtest" --data data >/dev/null

    Xvfb -displayfd 3 -screen 0 800x800x24 3>display 2>/dev/null &
    within 60 test -s display
    export DISPLAY=:$(cat display) SDL_AUDIODRIVER=none
    "$build/four-lanterns" --data data &
    local game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name "Four Lanterns")
    xdotool windowsize --sync "$window" 320 658 windowfocus "$window"

    within 180 switch_music_off
    [[ $(cat data/OptionState) == 0,1,0 ]] || fail "the options are $(cat data/OptionState)"
    kill -TERM $game
    wait $game || fail "the game did not end well on SIGTERM"
}

"$1"
