#!/usr/bin/env bash
# Kelvora beside KolourPaint on one private Xvfb screen, timed from outside through the X server's
# own events (bench/XLatency.cpp), the two programs taking turns in every round:
#  - start-up: from the start of the process to its first window mapped, and to the first drawing
#    in it (the program; KolourPaint with a new picture);
#  - the stroke: a drag with the left button held on the largest tile (200 x 200 pixels, the
#    freehand tool at its start-up pen of 10) against KolourPaint's pen on a 200 x 200 picture,
#    XTest motion to the first and to the last DAMAGE of the tiles (of KolourPaint's canvas), one
#    move every 12 ms, medians and 99th percentiles.
# Each process is pinned to cores of its own (X server, the timing tool, the program), the same
# for both programs; XCORE, TOOLCORE and APPCORES change them.
#   bench/screen_vs_kolourpaint.sh [ROUNDS] [MOVES]      (defaults 3 and 400)
set -u
cd "$(dirname "$0")/.."
rounds=${1:-3}
moves=${2:-400}
build=${BENCH_BUILD:-build-bench}
xcore=${XCORE:-1}
toolcore=${TOOLCORE:-2}
appcores=${APPCORES:-3,4}
timer=$build/bench/kv_xlatency
host=$build/bench/kv_on_screen
for need in "$timer" "$host" "$build/kelvora"; do
  [ -x "$need" ] || { echo "screen_vs_kolourpaint: $need not built (make bench)" >&2; exit 2; }
done
for need in Xvfb kolourpaint convert xwininfo taskset; do
  command -v "$need" >/dev/null || { echo "screen_vs_kolourpaint: needs $need (make bench installs it)" >&2; exit 2; }
done

work=$(mktemp -d)
xpid=""; apid=""
cleanup() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null && wait "$apid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

displayfile=$work/display
taskset -c "$xcore" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nocursor -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$displayfile")
[ "$DISPLAY" != ":" ] || { echo "screen_vs_kolourpaint: Xvfb did not start" >&2; exit 2; }
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# KolourPaint keeps its settings between runs, as a user's would; the program keeps none.
mkdir "$work/kolourpaint-home" "$work/kelvora-home"
kphome=$work/kolourpaint-home
convert -size 200x200 xc:'#25c971' "$work/tile.png"

startup() {
  taskset -c "$toolcore" "$timer" startup "$1" taskset -c "$appcores" env HOME="$2" "${@:3}" 2>/dev/null
}

# Waits until a top-level window whose name holds $1 is mapped.
waitForWindow() {
  for _ in $(seq 100); do
    xwininfo -root -tree 2>/dev/null | grep -q "$1" && return 0
    sleep 0.1
  done
  return 1
}

strokeKelvora() {
  local places=$work/places
  : >"$places"
  taskset -c "$appcores" env HOME="$work/kelvora-home" "$host" largest-tile >"$places" 2>/dev/null &
  apid=$!
  for _ in $(seq 100); do grep -q '^master' "$places" && break; sleep 0.1; done
  read -r _ mx my mw mh _ gx gy gw gh _ visible <"$places" || { echo "kelvora: no tile places" >&2; return 1; }
  [ "$visible" = 1 ] || echo "kelvora: the tiles are not all on the screen" >&2
  taskset -c "$toolcore" "$timer" stroke kelvora "$mx" "$my" "$mw" "$mh" "$gx" "$gy" "$gw" "$gh" "$moves"
  kill "$apid"; wait "$apid" 2>/dev/null; apid=""
}

strokeKolourPaint() {
  taskset -c "$appcores" env HOME="$kphome" kolourpaint "$work/tile.png" >/dev/null 2>&1 &
  apid=$!
  waitForWindow 'tile.png' && sleep 2
  local canvas
  canvas=$("$timer" find 25c971) || { echo "kolourpaint: its canvas is not on the screen" >&2; kill "$apid"; apid=""; return 1; }
  # shellcheck disable=SC2086
  taskset -c "$toolcore" "$timer" stroke kolourpaint $canvas $canvas "$moves"
  kill "$apid"; wait "$apid" 2>/dev/null; apid=""
}

# Once untimed, so that both start from a warm file cache and KolourPaint has its settings.
startup warm-up "$work/kelvora-home" "$build/kelvora" >/dev/null
startup warm-up "$kphome" kolourpaint >/dev/null

echo "screen: Xvfb $DISPLAY, X server on core $xcore, timing tool on $toolcore, programs on $appcores"
for round in $(seq "$rounds"); do
  echo "round $round"
  startup kelvora "$work/kelvora-home" "$build/kelvora"
  startup kolourpaint "$kphome" kolourpaint
  strokeKelvora
  strokeKolourPaint
done
