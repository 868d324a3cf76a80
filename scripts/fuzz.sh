#!/usr/bin/env bash
# Builds every libFuzzer target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs all of them at once, each for
# ZV_FUZZ_SECONDS (20 by default) from its seed corpus in the repository
# (testdata/fuzz/<target>/; inputs found on the way go to a scratch folder,
# never into the repository). Prints one line per target; a crash, a leak, a
# sanitizer report or a time-out of any target makes the script fail, with
# the target's report and the input that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZV_FUZZ_BUILD_DIR:-build/fuzz}
seconds=${ZV_FUZZ_SECONDS:-20}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZV_FUZZ=ON -DZV_SANITIZE=ON -DZV_TESTS=OFF -DZV_WERROR=ON "${launcher[@]}" >/dev/null
list="$build/fuzz_targets.txt"
if [ ! -s "$list" ]; then
  echo "fuzz: no fuzz target configured (clang or its libFuzzer runtime missing?)" >&2
  exit 1
fi
mapfile -t lines <"$list"
targets=()
for l in "${lines[@]}"; do targets+=("$(basename "${l%%$'\t'*}")"); done
if ! cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}" >"$build/build.log" 2>&1; then
  grep -v '^\[' "$build/build.log" | tail -n 200
  echo "fuzz targets do not build"
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for l in "${lines[@]}"; do
  exe=${l%%$'\t'*}
  seeds=${l#*$'\t'}
  t=$(basename "$exe")
  mkdir -p "$work/$t/corpus"
  dirs=("$work/$t/corpus")
  [ -d "$seeds" ] && dirs+=("$seeds")
  # -timeout: one input taking longer than this counts as a failure.
  "$exe" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/$t/" "${dirs[@]}" >"$work/$t/log" 2>&1 &
  pids+=($!)
done

failed=0
i=0
for l in "${lines[@]}"; do
  exe=${l%%$'\t'*}
  seeds=${l#*$'\t'}
  t=$(basename "$exe")
  rc=0
  wait "${pids[$i]}" || rc=$?
  i=$((i + 1))
  nseeds=0
  [ -d "$seeds" ] && nseeds=$(find "$seeds" -type f | wc -l)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t/log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    echo "fuzz $t: ok, ${runs:-?} runs in ${seconds} s from $nseeds seeds"
  else
    failed=1
    echo "fuzz $t: FAILED (exit $rc) after ${runs:-?} runs from $nseeds seeds"
    # The report from its first line, without ASan's shadow-memory legend.
    awk '/ERROR: |runtime error:|deadly signal|Timeout|out-of-memory/ { on = 1 }
         /^Shadow bytes around/ { skip = 1 } /^==[0-9]+==ABORTING/ { skip = 0 }
         on && !skip' "$work/$t/log" | head -n 80 | sed "s/^/  $t| /"
    for a in "$work/$t"/crash-* "$work/$t"/leak-* "$work/$t"/timeout-* "$work/$t"/oom-*; do
      [ -f "$a" ] || continue
      keep="$build/$(basename "$a")-$t"
      cp "$a" "$keep"
      echo "  $t| input kept in $keep (replay: $exe $keep)"
    done
  fi
  [ "$nseeds" -eq 0 ] && echo "  $t| warning: no seed corpus in ${seeds#"$PWD"/}"
done
exit "$failed"
