#!/usr/bin/env bash
# Two builds of the benchmarks side by side: start-up, every one-click command and a freehand move,
# each benchmark binary run in fresh processes, the two builds alternating block by block, and the
# median of the blocks' figures for each build with the ratio new / old.
# Usage: compare_builds.sh OLD_BUILD NEW_BUILD [BLOCKS]   (each a build-bench folder; BLOCKS 5)
set -euo pipefail
old="$1" new="$2" blocks="${3:-5}"
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The one-click commands with their snapshot kept in memory: the disk variants time the same figures.
runs=("Frame StartUpToMainWindowShown" "OneClick /ram" "Stroke FreehandMoveLargestTile")

for ((block = 0; block < blocks; block++)); do
    for side in old new; do
        dir=$old
        [ "$side" = new ] && dir=$new
        for run in "${runs[@]}"; do
            read -r binary filter <<<"$run"
            "$dir/bench/bench_$binary" --benchmark_filter="$filter" --benchmark_min_time=0.05 \
                --benchmark_out="$out/$side-$block-$binary.json" --benchmark_out_format=json >/dev/null 2>&1 || true
        done
    done
done

python3 - "$out" <<'EOF'
import glob, json, os, re, statistics, sys
figures = {}
for path in glob.glob(os.path.join(sys.argv[1], '*.json')):
    side = os.path.basename(path).split('-')[0]
    try:
        runs = json.load(open(path))['benchmarks']
    except (ValueError, KeyError):
        continue
    for run in runs:
        # A benchmark that reports its aggregates only gives its median of repetitions.
        single = run.get('run_type') == 'iteration'
        if run.get('error_occurred') or not (single or run.get('aggregate_name') == 'median'):
            continue
        # Rows are paired by name, without a button's number where an older build gave one.
        name = re.sub(r'/\d+(?=/)', '', re.sub(r'/repeats:\d+(_median)?$', '', run['name']))
        figures.setdefault(name, {}).setdefault(side, []).append((run['real_time'], run['time_unit']))
print(f"{'benchmark':48} {'old':>12} {'new':>12} {'unit':>5} {'new/old':>8}")
for name in sorted(figures):
    sides = figures[name]
    if 'old' not in sides or 'new' not in sides:
        continue
    o = statistics.median(t for t, _ in sides['old'])
    n = statistics.median(t for t, _ in sides['new'])
    print(f"{name:48} {o:12.3f} {n:12.3f} {sides['new'][0][1]:>5} {n / o if o else 0:8.2f}")
EOF
