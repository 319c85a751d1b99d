#!/usr/bin/env bash
# usage: tests/tools/refuses.sh TOOL TREE REFUSED... -- ALLOWED...
# A check of the sources, run on a small tree, refuses each bypass and lets each named exception pass. Each is given as
# the beginning of the line that the check prints for it.
set -uo pipefail
tool=$1 tree=$2
shift 2
refused=() allowed=()
while (($#)) && [[ $1 != -- ]]; do
    refused+=("$1")
    shift
done
(($#)) && shift
allowed=("$@")

printed() { awk -v start="$1" 'index($0, start) == 1 { found = 1 } END { exit !found }' <<<"$output"; }
output=$("$tool" "$tree" 2>&1)
status=$?
failed=0
if ((status == 0)); then
    echo "the check passed a tree with bypasses"
    failed=1
fi
for bypass in "${refused[@]}"; do
    printed "$bypass" || { echo "not refused: $bypass"; failed=1; }
done
for exception in "${allowed[@]}"; do
    printed "$exception" && { echo "refused, though allowed: $exception"; failed=1; }
done
((failed)) && echo "$output"
exit $failed
