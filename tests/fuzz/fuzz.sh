#!/usr/bin/env bash
# Builds the fuzz targets with clang (in build-fuzz/) and runs each for the
# given number of seconds (default 30), one after the other:
#   tests/fuzz/fuzz.sh [SECONDS] [bitmap|welle|simulator|notation ...]
# The corpora grow in build-fuzz/korpus/<target>, seeded from the generated
# assets, the seeds in tests/fuzz/saat/ (the damaged-file tables' rows,
# written by build/tests/robust/bildabzug --saat tests/fuzz/saat) and every
# earlier finding in
# tests/fuzz/funde/<target>/. A new finding is written there too and the run
# fails; keep it, and add it as a named row to the damaged-file tables
# (tests/robust/kaputtedateien.cpp).
set -euo pipefail
cd "$(dirname "$0")/../.."
WURZEL=$PWD
SEKUNDEN="${1:-30}"
shift || true
ZIELE=("$@")
[ ${#ZIELE[@]} -gt 0 ] || ZIELE=(bitmap welle simulator notation)
BAU="${KEGELHATZ_FUZZ_BAU:-$WURZEL/build-fuzz}"

CXX="${FUZZ_CXX:-clang++}" cmake -S tests/fuzz -B "$BAU" -G Ninja >/dev/null
cmake --build "$BAU" -j "${JOBS:-$(nproc)}" --target "${ZIELE[@]/#/fuzz_}"

for ziel in "${ZIELE[@]}"; do
  korpus="$BAU/korpus/$ziel"
  funde="$WURZEL/tests/fuzz/funde/$ziel"
  mkdir -p "$korpus" "$funde"
  # Seeds: the generated assets and the rows of the damaged-file tables
  # (written by bildabzug --saat), the simulator's own command lines, the
  # position lines of the notation's tables.
  case "$ziel" in
    bitmap) cp -n assets/*.bmp "$korpus"/ ;;
    welle) cp -n assets/*.wav "$korpus"/ ;;
  esac
  cp -n tests/fuzz/saat/"$ziel"/* "$korpus"/
  find "$funde" -type f ! -name '.*' -exec cp -n {} "$korpus"/ \;
  echo "== fuzz_$ziel: $SEKUNDEN s"
  # Larger inputs for the readers: a picture of some rows, a short sound.
  max_len=4096
  [ "$ziel" = simulator ] && max_len=256
  [ "$ziel" = notation ] && max_len=256
  log="$BAU/fuzz_$ziel.log"
  set +e
  ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:allocator_may_return_null=1" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$BAU/fuzz_$ziel" "$korpus" -max_total_time="$SEKUNDEN" -max_len="$max_len" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$funde/" >"$log" 2>&1
  rc=$?
  set -e
  grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|peak_rss_mb)' "$log" || true
  if [ "$rc" -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "fuzz_$ziel found a failing input, kept in $funde" >&2
    exit 1
  fi
done
