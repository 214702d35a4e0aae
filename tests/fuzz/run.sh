#!/usr/bin/env bash
# Builds the fuzz targets and runs them side by side, each for SECONDS (60 unless given), on its seeds and on what
# earlier runs found. A crash, hang, leak or undefined behaviour fails the run and leaves its input in
# build/fuzz/artifacts/. Usage: tests/fuzz/run.sh [SECONDS [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]} > 0)) || targets=(remote_config stored_texts local_files scene)

tools/install-packages.sh
cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target fuzz_targets

export LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp UBSAN_OPTIONS=print_stacktrace=1
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-19/bin/llvm-symbolizer
# The game's data folder lies on a memory file system where there is one, so that its many syncs cost little.
[[ -d /dev/shm ]] && export TMPDIR=/dev/shm
for target in "${targets[@]}"; do
    corpus=build/fuzz/corpus/$target
    artifacts=build/fuzz/artifacts/$target
    mkdir -p "$corpus" "$artifacts"
    cp -n tests/fuzz/corpus/"$target"/* "$corpus"/
    # Each run starts in a folder of its own, where libFuzzer may leave files of its own.
    build/fuzz/bin/"$target"_fuzz "$corpus" -dict=tests/fuzz/"$target".dict -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$artifacts"/ >build/fuzz/"$target".log 2>&1 &
done

failed=0
for target in "${targets[@]}"; do
    wait -n || failed=1
done
for target in "${targets[@]}"; do
    log=build/fuzz/$target.log
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    last=$(grep -aE '^#[0-9]+' "$log" | tail -n 1 || true)
    coverage=$(sed -nE 's/.* cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*/\1 edges, \2 features, \3 inputs/p' <<<"$last")
    echo "$target: ${executions:-?} executions in $((${executions:-0} / ${rate:-1})) s, ${coverage:-no coverage line}"
    if grep -aqE '^(==[0-9]+==ERROR|SUMMARY: |ALARM: |.*runtime error: |.*deadly signal)' "$log" || [[ -z $executions ]]; then
        failed=1
        echo "== $target failed; its input is in build/fuzz/artifacts/$target:"
        grep -av '^\[' "$log" | tail -n 60
    fi
done
exit $failed
