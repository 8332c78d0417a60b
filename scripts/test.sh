#!/usr/bin/env bash
# Builds the project and runs every test: first a normal build, then the same tests in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors here.
#
# TERON_DROP_BUILDS=1 (set by CI) is for a machine short of disk: the sanitizer build's
# programs are some 30 times the size of the normal build's, so the normal build is removed once
# its tests have passed, and the sanitizer build links, runs and removes one test program at a
# time instead of linking them all first.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
drop=${TERON_DROP_BUILDS:-0}

# The tests' files go to a folder in memory when the machine has one with room to spare (and
# TMPDIR is not set already): every save syncs its project file, and on a disk those waits are
# most of the tests' run time. The files themselves are the same wherever they are kept.
use_memory_for_test_files() {
  local shm=/dev/shm free_kb
  if [ -n "${TMPDIR:-}" ] || [ ! -d "$shm" ] || [ ! -w "$shm" ]; then
    return 0
  fi
  free_kb=$(df -Pk "$shm" | awk 'NR == 2 { print $4 }')
  if [ "${free_kb:-0}" -lt 1048576 ]; then
    return 0
  fi
  TMPDIR=$(mktemp -d "$shm/teron-test.XXXXXX")
  export TMPDIR
  memory_dir=$TMPDIR
}
memory_dir=

# Each stage's wall time and the processor time of what it ran (user and system, all cores),
# printed at the end, also when a stage fails: on a machine with N cores a stage that keeps them
# busy takes about its processor time / N. A stage run many times (one per test program) adds up.
# `times` runs in this shell, not in a command substitution, whose fork would count nothing.
declare -A stage_wall=() stage_cpu=()
# The sanitized runs started and not yet printed, oldest first: their process ids and output
# files, and the exit status of each that has ended.
run_pids=() run_logs=()
declare -A run_status=()
stage_order=()
times_file=$(mktemp)
cpu_now=0
read_children_cpu() {
  times > "$times_file"
  cpu_now=$(awk 'NR == 2 {
    split($1, u, /[ms]/); split($2, s, /[ms]/)
    printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$times_file")
}
# The stage running now, so that a stage that fails (and ends the script under set -e) is
# counted too.
running_stage='' running_start=0 running_cpu=0
stage() {
  running_stage=$1 running_start=$SECONDS
  shift
  read_children_cpu
  running_cpu=$cpu_now
  "$@"
  add_running_stage
}
add_running_stage() {
  local name=$running_stage
  [ -n "$name" ] || return 0
  read_children_cpu
  if [ -z "${stage_wall[$name]:-}" ]; then
    stage_order+=("$name")
    stage_wall[$name]=0 stage_cpu[$name]=0
  fi
  stage_wall[$name]=$((stage_wall[$name] + SECONDS - running_start))
  stage_cpu[$name]=$((stage_cpu[$name] + cpu_now - running_cpu))
  running_stage=
}
# Ends a process and every process it started.
kill_tree() {
  local child
  for child in $(pgrep -P "$1" || true); do
    kill_tree "$child"
  done
  kill "$1" 2> /dev/null || true
}
finish() {
  local name pid
  if [ -n "$bench_pid" ]; then
    kill "$bench_pid" 2> /dev/null || true
  fi
  # A sanitized run still going on when another has failed.
  for pid in "${run_pids[@]}"; do
    kill_tree "$pid"
  done
  add_running_stage
  if [ ${#stage_order[@]} -gt 0 ]; then
    echo "== stage times"
    for name in "${stage_order[@]}"; do
      printf '   %-22s %6d s wall %7d s cpu\n' "$name" "${stage_wall[$name]}" "${stage_cpu[$name]}"
    done
  fi
  rm -f "$times_file"
  if [ -n "$memory_dir" ]; then
    rm -rf "$memory_dir"
  fi
}
trap finish EXIT

configure() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DTERON_WERROR=ON "$@"
}

# One test more than the cores at a time: many tests wait a while on the simulated unit's line
# or on a program they started, and the one more keeps the cores busy meanwhile.
run_tests() {
  ctest --test-dir "$1" --output-on-failure -j $((jobs + 1)) --timeout 300 "${@:2}"
}

# The test programs the build defines, one per test folder; each one's tests carry the folder's
# label.
test_programs() {
  cmake --build "$1" --target help | grep -oE '\btest_[a-z_]+\b' | grep -v '_autogen' | sort -u
}

# The sanitizer build's programs in the order they are built and run: those whose runs take
# longest first, so that the builds of the others go on while they run and no core waits at the
# end; then the rest in name order.
longest_runs_first=(test_shell test_print test_settings test_compare test_data test_comm
  test_diagram)
sanitized_program_order() {
  local all program
  all=$(test_programs "$1")
  for program in "${longest_runs_first[@]}"; do
    if grep -qx "$program" <<< "$all"; then
      echo "$program"
    fi
  done
  grep -vxF -f <(printf '%s\n' "${longest_runs_first[@]}") <<< "$all" || true
}

# Tests the sanitizer build leaves to the normal build: sweeps that run one path of the program
# over every column, report, locale or language (hundreds of times the same code on other
# data), and scans of the source tree that run no code of the program. Under the sanitizers they
# cost a quarter of the run; each path they take is run by other tests of their program there
# (the refusal of a cell or a declaration by ProjectFileGateTest and the pattern column case, a
# report, a window and the conversion's question in Japanese by the sweeps' Japanese cases,
# every listed difference by the comparison's other tests, a dump by the other file commands,
# a rule's quick path by the gate's tests of the file, each report's layout by the Japanese
# report case and the cut text by ReportFitTest's case of one text).
sanitizer_skips=(
  ColumnGateTest.AnEmptyColumnIsAcceptedOnlyWhereTheProgramLeavesOneAndOtherwiseNamed
  ColumnGateTest.ANumberWithAFractionInAWholeNumberColumnIsRefusedByName
  ColumnGateTest.AColumnDeclaredWithAnotherTypeIsRefusedByName
  FileCommandsRunTest.DumpIsTheSameBytesUnderEveryLocale
  'Written/WindowFitInLanguageTest.*/English'
  'Written/WindowFitInLanguageTest.*/German'
  'Written/WindowFitInLanguageTest.*/French'
  'Languages/LanguageRunTest.AnOlderLastProjectIsOfferedForConversion*/English'
  'Languages/LanguageRunTest.AnOlderLastProjectIsOfferedForConversion*/German'
  'Languages/LanguageRunTest.AnOlderLastProjectIsOfferedForConversion*/French'
  'Written/ReportLanguagesTest.EveryReportInTheLanguage/Eng'
  'Written/ReportLanguagesTest.EveryReportInTheLanguage/Ger'
  'Written/ReportLanguagesTest.EveryReportInTheLanguage/Fra'
  CompareTest.EveryDifferenceListedChangesTheListingAndEveryValuePrintsApart
  CompareTest.EachComparedColumnChangedInOneRowIsOneDifferenceNamedInEveryLanguage
  ProgramWiringScanTest.NothingTheProgramCouldFillIsHeldOutsideASeam
  MessageTextsTest.EveryMessageTheSourcesNameHasItsText
  ProjectFileRuleEdgesTest.EveryRulesQuickPathMeetsItsQueryAtEveryEdgeOfEveryField
  ReportFitTest.EveryTextFitsItsBoxInTheReportFace
  ReportFitTest.EveryTextKeepsClearOfTheRulesAroundIt
  ReportFitTest.NamesOfSixtyLettersAreTheOnlyTextsCut
)
sanitizer_filter() {
  local IFS=:
  echo "-${sanitizer_skips[*]}"
}

# One test program under the sanitizers: the program's tests split into a fixed number of shares
# (gtest's sharding), each share one process, one per core at a time, its tests in a shuffled
# order. A process of its own for every test, as ctest gives, costs the sanitized program's
# start-up hundreds of times over; the normal build has already run every test that way. A
# process of its own for every test also hides what one test leaves behind for the next (a
# global not reset, a hook left installed, a timer or a deferred step still pending): in a
# share, a test that passes only after another has run, or fails only after another left
# something behind, fails. The number of shares does not follow the machine's cores and the
# seed is fixed, so every run and every machine runs the tests in the same groups and order, and
# a failure comes back with the same command:
#   GTEST_TOTAL_SHARDS=8 GTEST_SHARD_INDEX=<share> build-asan/bin/<program> \
#     --gtest_shuffle --gtest_random_seed=4 --gtest_filter=<the filter the run prints>
# The programs get what ctest gives them: QT_QPA_PLATFORM and TMPDIR from this script.
shuffle_seed=4
shares=8
run_program_in_shares() {
  local dir=$1 program=$2
  echo "== $program in $shares shares"
  if ! seq 0 $((shares - 1)) | xargs -P "$jobs" -I '{}' env \
    GTEST_TOTAL_SHARDS=$shares GTEST_SHARD_INDEX='{}' \
    timeout 1800 "$dir/bin/$program" --gtest_brief=1 --gtest_shuffle \
    --gtest_random_seed=$shuffle_seed "--gtest_filter=$(sanitizer_filter)"; then
    echo "== $program failed under the sanitizers" >&2
    return 1
  fi
}

# The benchmarks' single runs spend most of their time waiting on the serial line, which the
# simulated unit paces at the unit's baud rate, so they run beside the tests; their output is
# kept in a file and printed when they end.
bench_pid=
finish_benchmarks() {
  local log=$1 failed=0
  wait "$bench_pid" || failed=1
  bench_pid=
  cat "$log"
  rm -f "$log"
  return $failed
}

run_normal() {
  local dir=$1 bench_log; shift
  stage "configure" configure "$dir" "$@"
  stage "build" cmake --build "$dir" -j "$jobs"
  bench_log=$(mktemp)
  scripts/bench-once.sh "$dir" > "$bench_log" 2>&1 &
  bench_pid=$!
  stage "ctest" run_tests "$dir"
  stage "benchmarks once (rest)" finish_benchmarks "$bench_log"
  if [ "$drop" = 1 ]; then
    rm -rf "$dir"
  fi
}

# The sanitizer build's programs link one at a time (and, with TERON_DROP_BUILDS=1, are removed
# once run); linking a program keeps the cores only partly busy, so the next program is built
# while the shares of those before run. Only one build runs at a time. The runs of two programs
# go on at once: a program's last share often runs alone, and the next program's shares take the
# cores it leaves; the next program starts when either of the two ends. A program's output is kept in a file and printed when its run ends, in the
# order the programs started, so the outputs of two programs never mix.
run_sanitized_program() {
  local dir=$1 program=$2 log=$3
  if run_program_in_shares "$dir" "$program" > "$log" 2>&1; then
    if [ "$drop" = 1 ]; then
      rm -rf "${dir:?}/bin/$program" "${dir:?}/tests/CMakeFiles/$program.dir"
    fi
    return 0
  fi
  return 1
}

# The runs still going on, among those started.
runs_going_on() {
  local pid count=0
  for pid in "${run_pids[@]}"; do
    [ -n "${run_status[$pid]:-}" ] || count=$((count + 1))
  done
  echo "$count"
}

# Waits for whichever run going on ends first; a run that failed has its output printed at once
# and stops the script.
wait_for_a_run() {
  local pid going=() ended status=0 i
  for pid in "${run_pids[@]}"; do
    [ -n "${run_status[$pid]:-}" ] || going+=("$pid")
  done
  wait -n -p ended "${going[@]}" || status=$?
  run_status[$ended]=$status
  if [ "$status" != 0 ]; then
    for i in "${!run_pids[@]}"; do
      [ "${run_pids[$i]}" != "$ended" ] || cat "${run_logs[$i]}"
    done
    return 1
  fi
}

# Prints the outputs of the runs that have ended, in the order they started, up to the first
# run still going on.
print_ended_runs() {
  while [ ${#run_pids[@]} -gt 0 ] && [ -n "${run_status[${run_pids[0]}]:-}" ]; do
    cat "${run_logs[0]}"
    run_pids=("${run_pids[@]:1}") run_logs=("${run_logs[@]:1}")
  done
}

run_sanitized() {
  local dir=$1; shift
  stage "sanitizer configure" configure "$dir" "$@"
  local program log logs
  if [ "$drop" != 1 ]; then
    stage "sanitizer build" cmake --build "$dir" -j "$jobs"
  fi
  logs=$(mktemp -d)
  echo "== the sanitizer build runs its tests with --gtest_filter=$(sanitizer_filter)"
  running_stage="sanitizer builds+runs" running_start=$SECONDS
  read_children_cpu
  running_cpu=$cpu_now
  for program in $(sanitized_program_order "$dir"); do
    # One compile more than the cores: the first program's build (the libraries too) runs
    # alone, and its links and code generators leave a core waiting.
    cmake --build "$dir" -j $((jobs + 1)) --target "$program"
    while [ "$(runs_going_on)" -ge 2 ]; do
      wait_for_a_run
    done
    print_ended_runs
    log=$logs/$program.log
    run_sanitized_program "$dir" "$program" "$log" &
    run_pids+=($!) run_logs+=("$log")
  done
  while [ "$(runs_going_on)" -gt 0 ]; do
    wait_for_a_run
  done
  print_ended_runs
  add_running_stage
  rm -rf "$logs"
}

# The test builds carry no full debug information: it costs a large share of the compile and link time, and the
# sanitizers' reports need only the line tables (-g1) for their stack traces.
export QT_QPA_PLATFORM=offscreen
use_memory_for_test_files
run_normal build -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
run_sanitized build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTERON_SANITIZE=ON -DTERON_BUILD_BENCH=OFF
