#!/bin/bash
# Compares kegelhatz-sim --trace --zeige-stellung of two builds byte for byte.
# Every seat mix over several seeds and starting players, --dice scripts
# and --stellung lines; the timing line is left out. Exit status 1 when any
# run differs.
# usage: tools/vergleich/spuren.sh OLD_SIM NEW_SIM
alt=$1; neu=$2; fehler=0; laeufe=0
lauf() {  # args...
    laeufe=$((laeufe+1))
    a=$("$alt" "$@" 2>&1 | grep -v 'games/s$'); ra=$?
    b=$("$neu" "$@" 2>&1 | grep -v 'games/s$'); rb=$?
    if [ "$a" != "$b" ]; then fehler=$((fehler+1)); echo "DIFF: $*"; diff <(echo "$a") <(echo "$b") | head -5; fi
}
for m in CCCC CCC- CC-C C-CC -CCC CC-- C-C- C--C -CC- -C-C --CC C--- -C-- --C- ---C; do
  for seed in 1 2 3 17 99 1234 987654321 18446744073709551615; do
    lauf --trace --zeige-stellung --seats $m --seed $seed --games 40
  done
  for p in 1 2 3 4; do lauf --trace --zeige-stellung --seats $m --start $p --seed 5 --games 10; done
done
for d in 6,3,4 6,6,6,6,6,6 1,2,3,4,5,6 6,1,6,2,6,3,6,4,6,5 5,5,5 6,6,1,1,6,6,2,2,6,6,3,3,6,6,4,4; do
  for m in CCCC C-C- CC--; do lauf --trace --zeige-stellung --seats $m --start 1 --dice $d; done
done
for z in "C:12,20,H,H/C:H,H,H,H/-/- 1 1 0" "C:38,5,H,H/C:8,H,H,H/C:2,H,H,H/C:H,H,H,H 1 1 0" \
         "C:Z4,40,20,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0" "C:H,5,7,Z4/C:11,H,H,H/C:40,H,H,H/C:H,H,H,H 1 1 0" \
         "C:Z1,Z2,Z3,38/C:Z1,Z2,Z3,8/C:Z2,Z3,Z4,17/C:H,H,H,H 1 1 0" "F1:Z1,Z2,Z3,Z4/C:Z2,Z3,Z4,9/C:H,H,H,H/- 2 1 0" \
         "C:H,H,H,H/C:10,20,H,H/C:22,H,H,H/C:H,H,H,H 2 1 0" "C:H3,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H=7 3 3 0"; do
  for seed in 1 2 3 4 5 6 7 8; do lauf --trace --zeige-stellung --stellung "$z" --seed $seed --games 20; done
  lauf --trace --zeige-stellung --stellung "$z" --dice 6,6,3,1,2,5,4,6,6,2
done
lauf --trace --seed 42 --games 3000 --jobs 4
echo "$laeufe runs, $fehler differ"
[ $fehler -eq 0 ]
