#!/usr/bin/env bash
# The store's check refuses each road around the store in a small tree, and lets the named exceptions pass.
set -uo pipefail
tool=$1 tree=$2

output=$("$tool" "$tree" 2>&1)
status=$?
failed=0
if ((status == 0)); then
    echo "the check passed a tree with bypasses"
    failed=1
fi
for bypass in src/content/update/Lists.cpp:2 src/content/downloads/Partial.cpp:1 src/luabridge/images/Icons.cpp:2 \
    src/core/util/Unpack.cpp:1 src/core/util/Unpack.cpp:3; do
    grep -q "^$bypass:" <<<"$output" || { echo "not refused: $bypass"; failed=1; }
done
for allowed in src/content/update/Lists.cpp:5 src/luabridge/images/Icons.cpp:5 src/content/store/ \
    src/platform/utils/ apps/player/; do
    grep -q "^$allowed" <<<"$output" && { echo "refused, though allowed: $allowed"; failed=1; }
done
((failed)) && echo "$output"
exit $failed
