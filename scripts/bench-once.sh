#!/usr/bin/env bash
# Runs every benchmark program of a build once, at its smallest setting, so that a benchmark
# that no longer runs (its project refused by the open check, an operation failing, a floor
# differing from the program's result, a hang) fails the run:
#
#     scripts/bench-once.sh build
#
# A Google Benchmark program runs each benchmark for one iteration and one repetition (the
# library's minimum time 0); the others take their smallest count on the command line. One
# program per core at a time, each within a time limit (TERON_BENCH_TIMEOUT seconds, default
# 300). Their figures are printed by no one here and judged by nothing: the first program that
# fails or passes its limit prints its output and stops the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
bench_timeout=${TERON_BENCH_TIMEOUT:-300}

bench_once_arguments() {
  case $1 in
    bench_checks) echo 1 ;;                  # one load of the check dialog
    bench_comm_line) echo 10 1 ;;            # ten exchanges, one round
    bench_log_read) echo 10 ;;               # ten history-log records
    bench_log_viewer) echo 100 ;;            # a history log of 100 records
    bench_open_window) echo 1 ;;             # one File > Open through the window, one floor
    bench_comm_config) echo small ;;         # one download and upload of the small sample
    bench_dialog_ok) ;;                      # each dialog's OK once
    *) echo --benchmark_min_time=0 --benchmark_repetitions=1 ;;
  esac
}

bench_programs() {
  find "$1/bin" -maxdepth 1 -type f -name 'bench_*' -perm -u+x -printf '%f\n' | sort
}

run_benchmarks_once() {
  local dir=$1 program arguments
  # One line per program; xargs would join a line that ends in a blank to the next.
  for program in $(bench_programs "$dir"); do
    arguments=$(bench_once_arguments "$program")
    echo "$program${arguments:+ $arguments}"
  done | xargs -r -P "$jobs" -L 1 sh -c '
    dir=$0 limit=$1; shift
    log=$(mktemp)
    if timeout "$limit" "$dir/bin/$@" >"$log" 2>&1; then
      echo "== $1 ran once"
      rm -f "$log"
    else
      status=$?
      cat "$log"
      rm -f "$log"
      echo "== $1 failed (exit $status; 124: over $limit s)" >&2
      exit 255
    fi' "$dir" "$bench_timeout"
}

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
run_benchmarks_once "${1:-build}"
