#!/usr/bin/env bash
# The boundary check over a tree of planted includes: each one that runs up or sideways is caught,
# directly or through the header that carries it, and the includes the layout allows (a room on the
# rooms beneath it, the program object on everything) are not.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$(bash "$here/../../../scripts/check-boundaries.sh" "$here")"
rc=$?
echo "$out"
[ "$rc" = 1 ] || { echo "expected the check to fail"; exit 1; }
for caught in 'platform/files/ReachesRaster.cpp reaches "platform/raster/Surface.h"' \
              'platform/raster/ReachesWidgets.h reaches "platform/widgets/Window.h"' \
              'app/Hidden.h reaches "program/Program.h"' \
              'app/ReachesProgramThroughAHeader.cpp reaches "program/Program.h" through app/Hidden.h' \
              'app/ReachesProgramThroughAHeader.cpp reaches "tools/Tool.h" through app/Hidden.h' \
              'filters/ReachesSibling.cpp reaches "tools/Tool.h"'; do
    grep -qF "boundary: $caught " <<<"$out" || { echo "not caught: $caught"; exit 1; }
done
for allowed in 'boundary: merge/' 'boundary: program/' 'boundary: tools/' 'boundary: main.cpp' \
               'boundary: platform/widgets/' 'boundary: app/Frame.h'; do
    if grep -qF "$allowed" <<<"$out"; then echo "wrongly reported: $allowed"; exit 1; fi
done
echo "every planted include caught"
