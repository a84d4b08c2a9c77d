#!/usr/bin/env bash
# Fails when a source reaches, through any chain of quoted includes, a header of a room it must not
# know. The rooms, from the roof down: program/ (and main.cpp); the subsystems (tools/,
# backgrounds/gradient/, backgrounds/pattern/, filters/, merge/, patterneditor/), which never know
# each other; app/; platform/widgets/; platform/raster/ and platform/files/, which never know each
# other; platform/runtime/. A room may reach its own files and the rooms beneath it.
# Usage: check-boundaries.sh [ROOT]   (ROOT defaults to the project folder)
set -uo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2

subsystems=(tools backgrounds/gradient backgrounds/pattern filters merge patterneditor)

# Sets `room` and `height` for a path; an empty room is outside the layout (tests, build tools).
roomOf() {
    room="" height=0
    case "$1" in
        main.cpp | program/*) room=program height=5 ;;
        platform/runtime/*) room=platform/runtime height=0 ;;
        platform/raster/*) room=platform/raster height=1 ;;
        platform/files/*) room=platform/files height=1 ;;
        platform/widgets/*) room=platform/widgets height=2 ;;
        app/*) room=app height=3 ;;
        *)
            local s
            for s in "${subsystems[@]}"; do
                case "$1" in "$s"/*) room="$s" height=4; return ;; esac
            done ;;
    esac
}

# The quoted includes of every file, resolved against the project folder, then the file's own
# folder: direct[file] lists them.
declare -A direct
while IFS=: read -r file inc; do
    dir="${file%/*}"
    [ "$dir" = "$file" ] && dir=.
    if [ -f "$inc" ]; then direct[$file]+="$inc "
    elif [ -f "$dir/$inc" ]; then direct[$file]+="$dir/$inc "
    fi
done < <(grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' --include='*.h' --include='*.cpp' \
             main.cpp program app tools backgrounds filters merge patterneditor platform 2>/dev/null |
         sed -E 's/^([^:]+):.*"([^"]+)"$/\1:\2/')

status=0
report() {
    echo "boundary: $1 reaches \"$2\"${3:+ through $3} ($4)"
    status=1
}

# Whether a file of room `from` (height `fromHeight`) may reach a file of room `to`.
allowed() {
    local from="$1" fromHeight="$2" to="$3" toHeight="$4"
    [ -z "$to" ] && return 0
    [ "$from" = "$to" ] && return 0
    [ "$toHeight" -lt "$fromHeight" ] || return 1
    return 0
}

check() {
    local file="$1" from fromHeight
    roomOf "$file"
    from="$room" fromHeight="$height"
    [ -z "$from" ] && return
    # A walk of everything the file reaches, remembering through which header each was first met.
    declare -A via=()
    local queue=("$file") next inc to toHeight
    via[$file]=""
    while [ ${#queue[@]} -gt 0 ]; do
        next="${queue[0]}"
        queue=("${queue[@]:1}")
        for inc in ${direct[$next]:-}; do
            [ -n "${via[$inc]+set}" ] && continue
            if [ "$next" = "$file" ]; then via[$inc]=""; else via[$inc]="${via[$next]:-$next}"; fi
            queue+=("$inc")
            roomOf "$inc"
            to="$room" toHeight="$height"
            if ! allowed "$from" "$fromHeight" "$to" "$toHeight"; then
                local why="a room reaches only its own files and the rooms beneath it"
                [ "$fromHeight" = "$toHeight" ] && why="sibling rooms stay apart"
                report "$file" "$inc" "${via[$inc]}" "$why"
            fi
        done
    done
}

while read -r file; do
    check "$file"
done < <(find main.cpp program app tools backgrounds filters merge patterneditor platform \
             \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

[ "$status" = 0 ] && echo "boundaries kept"
exit "$status"
