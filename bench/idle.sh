#!/usr/bin/env bash
# What an untouched Kelvora costs: starts the program on a private Xvfb screen, lets it settle with
# every window open, then measures over SECONDS (default 60) the CPU its threads used, as a share of
# one core, and how often they were woken.
#   bench/idle.sh [SECONDS] [PROGRAM]     (IDLE_SETTLE=s changes the settling time, default 5 s)
# Without PROGRAM it measures twice: the program with every window open, the two pattern windows
# opened by their Toolbox buttons as well (build-bench/bench/kv_on_screen), and the same with the
# focused text box's cursor held still, which shows what Qt's blinking of that cursor costs. A
# PROGRAM given, or no kv_on_screen built, is measured once, with the windows of its start-up.
# CPU is the sum over the process's threads of /proc/<pid>/task/*/schedstat field 1 (ns on a CPU);
# wake-ups are the timeslices run (schedstat field 3) a second, with the voluntary context switches
# (/proc/<pid>/task/*/status) beside them. A thread started during the measurement counts from its
# start; one that ends during it drops out.
set -u
cd "$(dirname "$0")/.."
seconds=${1:-60}
program=${2:-}
settle=${IDLE_SETTLE:-5}
runs=()
if [ -n "$program" ]; then
  runs=("$program")
elif [ -x build-bench/bench/kv_on_screen ]; then
  runs=("build-bench/bench/kv_on_screen every-window" "build-bench/bench/kv_on_screen every-window-steady-cursor")
else
  for p in build-bench/kelvora build/kelvora; do [ -x "$p" ] && { runs=("$p"); break; }; done
fi
[ "${#runs[@]}" -gt 0 ] && [ -x "${runs[0]%% *}" ] || { echo "idle: no kelvora built (make build or make bench)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "idle: needs Xvfb (apt-get install xvfb)" >&2; exit 2; }

xpid=""; apid=""; home=""
cleanup() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null && wait "$apid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  [ -n "$home" ] && rm -rf "$home"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The X server names its own free display.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
display=:$(head -n1 "$displayfile"); rm -f "$displayfile"
[ "$display" != ":" ] || { echo "idle: Xvfb did not start" >&2; exit 2; }

measure() {
local program=$1 what=$2
home=$(mktemp -d)
# shellcheck disable=SC2086
HOME=$home DISPLAY=$display QT_QPA_PLATFORM=xcb $program >/dev/null 2>&1 &
apid=$!

# Settled: a window of the program is mapped (the others open inside the main window), and the
# splash had time to go.
if command -v xwininfo >/dev/null; then
  for _ in $(seq 100); do
    DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q '("kelvora\|("kv_on_screen' && break
    sleep 0.1
  done
fi
# The main window takes the keyboard focus, as a click on it would give it, so that the focused text
# box of its active window shows its cursor.
if command -v xdotool >/dev/null; then
  win=$(DISPLAY=$display xdotool search --onlyvisible --name '^Kelvora$' 2>/dev/null | head -n1)
  [ -n "$win" ] && DISPLAY=$display xdotool windowfocus "$win" 2>/dev/null
fi
sleep "$settle"
kill -0 "$apid" 2>/dev/null || { echo "idle: $program ended during start-up" >&2; apid=""; return 1; }

# One line a thread: tid name ns-on-cpu timeslices voluntary-switches
threads() {
  local t
  for t in /proc/"$1"/task/*; do
    read -r ns _ slices <"$t/schedstat" 2>/dev/null || continue
    printf '%s %s %s %s %s\n' "${t##*/}" "$(tr ' ' '_' <"$t/comm")" "$ns" "$slices" \
      "$(awk '/^voluntary_ctxt_switches/ {print $2}' "$t/status")"
  done
}

# A fixed amount of work, timed, so a loaded machine shows in the figures.
reference() {
  local t0 t1
  t0=$(date +%s%N)
  awk 'BEGIN { s = 0; for (i = 0; i < 3000000; i++) s += i % 7; exit s == 0 }'
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000000))
}

ref_before=$(reference)
before=$(threads "$apid"); xbefore=$(awk '{print $14 + $15}' /proc/"$xpid"/stat)
t0=$(date +%s%N)
sleep "$seconds"
after=$(threads "$apid"); xafter=$(awk '{print $14 + $15}' /proc/"$xpid"/stat)
t1=$(date +%s%N)
ref_after=$(reference)

elapsed_ns=$((t1 - t0))
ticks=$(getconf CLK_TCK)
awk -v elapsed="$elapsed_ns" -v xcpu=$((xafter - xbefore)) -v ticks="$ticks" \
    -v refb="$ref_before" -v refa="$ref_after" -v prog="$program" -v what="$what" '
  NR == FNR { ns[$1] = $3; sl[$1] = $4; vol[$1] = $5; next }
  {
    dns = $3 - ns[$1]; dsl = $4 - sl[$1]; dvol = $5 - vol[$1]
    tns += dns; tsl += dsl; tvol += dvol
    if (dsl > 0) rows[++n] = sprintf("  thread %-16s %8.3f %% of a core %8.2f wake-ups/s", $2, 100 * dns / elapsed, dsl * 1e9 / elapsed)
  }
  END {
    s = elapsed / 1e9
    printf "idle %s over %.1f s, %s\n", prog, s, what
    printf "  CPU           %8.3f %% of a core   (goal <= 0.1 %%)\n", 100 * tns / elapsed
    printf "  wake-ups      %8.2f a second      (schedstat timeslices; goal <= 5)\n", tsl / s
    printf "  voluntary     %8.2f a second      (context switches)\n", tvol / s
    printf "  X server      %8.3f %% of a core   (Xvfb, for its share of the work)\n", 100 * xcpu / ticks / s
    printf "  reference loop %d ms before, %d ms after\n", refb, refa
    for (i = 1; i <= n; i++) print rows[i]
  }' <(echo "$before") <(echo "$after")
kill "$apid" 2>/dev/null && wait "$apid" 2>/dev/null
apid=""
rm -rf "$home"; home=""
}

for run in "${runs[@]}"; do
  case $run in
    *every-window-steady-cursor) measure "$run" "every window open, the text box's cursor held still" ;;
    *every-window) measure "$run" "every window open, the pattern windows too" ;;
    *) measure "$run" "the windows of its start-up open" ;;
  esac
done
