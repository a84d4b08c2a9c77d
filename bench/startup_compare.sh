#!/bin/sh
# Start-up to the main window shown, and the program's resident memory 3 s after it started, of two
# builds side by side in one run, alternating so that a change in the machine's load meets both;
# each round opens with the history benchmark's fixed reference loop, so a loaded machine shows.
# BASE and NEW are build folders configured with -DKELVORA_BENCH=ON (say, of main and of a branch).
# Usage: bench/startup_compare.sh BASE NEW [ROUNDS]
set -eu
base=$1
new=$2
rounds=${3:-3}
export QT_QPA_PLATFORM=offscreen
for round in $(seq "$rounds"); do
    "$new/bench/bench_History" --benchmark_filter=ReferenceLoop/first --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true 2>/dev/null | awk '/_median/ {print "reference loop", $2, $3}'
    for build in "$base" "$new"; do
        "$build/bench/bench_Frame" --benchmark_filter=StartUp --benchmark_repetitions=5 \
            --benchmark_report_aggregates_only=true 2>/dev/null | awk -v b="$build" '/_median/ {print b, $2, $3}'
        "$build/kelvora" &
        pid=$!
        sleep 3
        echo "$build resident $(awk '/VmRSS/ {print $2, $3}' "/proc/$pid/status")"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    done
done
