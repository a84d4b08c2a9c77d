#!/usr/bin/env bash
# The boundary check over a tree with one planted include a rule: each is caught, and the includes
# the layout allows (a subsystem on the frame, the program object on the canvas, a command on the
# narrow header) are not.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$(bash "$here/../../../scripts/check-boundaries.sh" "$here")"
rc=$?
echo "$out"
[ "$rc" = 1 ] || { echo "expected the check to fail"; exit 1; }
for caught in platform/ReachesUp.h filters/ReachesSibling.cpp merge/ReachesCanvas.cpp \
              app/ReachesCommand.cpp app/ReachesCanvas.cpp canvas/ReachesCommand.cpp; do
    grep -q "^boundary: $caught " <<<"$out" || { echo "not caught: $caught"; exit 1; }
done
for allowed in backgrounds/gradient/Fine.cpp app/Program.cpp '"app/CommandFrame.h"' '"canvas/ToolboxParts.h"'; do
    if grep -qF "$allowed" <<<"$out"; then echo "wrongly reported: $allowed"; exit 1; fi
done
echo "every planted include caught"
