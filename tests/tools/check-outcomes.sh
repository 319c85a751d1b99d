#!/usr/bin/env bash
# The outcomes' check refuses each road that stores an admitted body or meets a want of room by itself, in a small
# tree, and lets the named exceptions pass.
set -uo pipefail
tool=$1 tree=$2

output=$("$tool" "$tree" 2>&1)
status=$?
failed=0
if ((status == 0)); then
    echo "the check passed a tree with bypasses"
    failed=1
fi
for bypass in content/dynamic/Loader.cpp:2 content/dynamic/Loader.cpp:4 content/screens/Full.cpp:6; do
    grep -q "^./$bypass:" <<<"$output" || { echo "not refused: $bypass"; failed=1; }
done
for allowed in content/dynamic/Loader.cpp:6 content/downloads/Room.cpp; do
    grep -q "^./$allowed" <<<"$output" && { echo "refused, though allowed: $allowed"; failed=1; }
done
((failed)) && echo "$output"
exit $failed
