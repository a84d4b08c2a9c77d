#!/usr/bin/env bash
# Fails when a folder includes what the layout keeps it from: the platform nothing above it, the
# command subsystems neither each other nor the canvas beyond its narrow header, the frame no
# command subsystem and (outside the program object) no canvas file, the canvas no command subsystem.
# Usage: check-boundaries.sh [ROOT]   (ROOT defaults to the project folder)
set -uo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2

commands=(backgrounds/gradient backgrounds/pattern filters merge)
status=0

report() {
    echo "boundary: $1 includes \"$2\" ($3)"
    status=1
}

# Every quoted include of the folder's sources, as "file include" lines.
includes() {
    [ -d "$1" ] || return 0
    grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' --include='*.h' --include='*.cpp' "$1" |
        sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)"/ \1/'
}

while read -r file inc; do
    case "$inc" in platform/*) ;; *) report "$file" "$inc" "the platform includes nothing above it" ;; esac
done < <(includes platform)

for own in "${commands[@]}"; do
    while read -r file inc; do
        for other in "${commands[@]}"; do
            [ "$other" = "$own" ] && continue
            case "$inc" in "$other"/*) report "$file" "$inc" "sibling subsystems stay apart" ;; esac
        done
        case "$inc" in
            canvas/ToolboxParts.h) ;;
            canvas/*) report "$file" "$inc" "only the Toolbox's narrow header of the canvas" ;;
        esac
    done < <(includes "$own")
done

while read -r file inc; do
    case "$inc" in
        backgrounds/* | filters/* | merge/*) report "$file" "$inc" "the frame knows no command subsystem" ;;
        canvas/*)
            case "$file" in app/Program.h | app/Program.cpp) ;; *) report "$file" "$inc" "only the program object reaches the canvas" ;; esac ;;
    esac
done < <(includes app)

while read -r file inc; do
    case "$inc" in backgrounds/* | filters/* | merge/*) report "$file" "$inc" "the canvas knows no command subsystem" ;; esac
done < <(includes canvas)

[ "$status" = 0 ] && echo "boundaries kept"
exit "$status"
