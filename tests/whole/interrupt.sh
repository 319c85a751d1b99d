#!/usr/bin/env bash
# usage: tests/whole/interrupt.sh PROGRAMS WORK
# Stops a game that tools/play has started: once as Ctrl-C in a terminal does, with a signal to every process of the
# group, and once with a signal to the script alone, as when its terminal closes. Nothing may be left running.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
programs=$(cd "$1" && pwd)
mkdir -p "$2"
cd "$2"

group=
trap '[[ -z $group ]] || kill -KILL -- -$group 2>/dev/null || true' EXIT

start() {
    rm -rf data packed play.log  # The log of the start before must not be read for this one.
    # On the real clock: on a busy machine a stepped one runs ahead of the answers, and the start-up times out.
    setsid "$root/tools/play" "$programs" "$root/sample" "$PWD" --headless >play.log 2>&1 &
    group=$!
    # Once the game has logged in, both the services and the player are running.
    for ((waited = 0; waited < 1200; ++waited)); do
        grep --text --quiet 'Server Connected' play.log && break
        kill -0 "$group" 2>/dev/null || { echo "the game ended by itself"; cat play.log; exit 1; }
        sleep 0.1
    done
    local running
    running=$(pgrep -g "$group" | wc -l)
    ((running >= 3)) || { echo "expected the script, the services and the player, found $running processes"; exit 1; }
}

expect_stopped() {
    for ((waited = 0; waited < 300; ++waited)); do
        pgrep -g "$group" >/dev/null || break
        sleep 0.1
    done
    if pgrep -g "$group" >/dev/null; then
        echo "left running after $1:"
        ps -o pid,args -g "$group"
        exit 1
    fi
    echo "$1 stopped the script, the services and the player"
}

start
kill -INT -- "-$group"
expect_stopped "Ctrl-C"

start
kill -HUP "$group"
expect_stopped "a hang-up of the script alone"
group=
