#!/usr/bin/env bash
# Usage: osszevetes.sh OLD NEW FOLDER
# Runs two builds of relalg on every input file of FOLDER, with each of a
# few sets of options, and says where they differ: in the report, standard
# output (the views), standard error or the exit status. For a change that
# must leave every run as it was. Exits 1 when any run differs.
set -u
old=$1 new=$2 folder=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
option_sets=("" "--tree --steps --dot" "--strict" "--quiet" "--rows 1 --steps")
differ=0 runs=0
for input in "$folder"/*; do
  for options in "${option_sets[@]}"; do
    for side in old new; do
      rm -f "$work/$side.report"
      # shellcheck disable=SC2086
      timeout 20 "${!side}" $options "$input" "$work/$side.report" \
        >"$work/$side.stdout" 2>"$work/$side.stderr"
      echo $? >"$work/$side.status"
      [ -e "$work/$side.report" ] || echo "(none)" >"$work/$side.report"
    done
    runs=$((runs + 1))
    for part in report stdout stderr status; do
      if ! cmp -s "$work/old.$part" "$work/new.$part"; then
        echo "DIFFERS: $input, options '$options', $part"
        diff <(head -c 2000 "$work/old.$part") <(head -c 2000 "$work/new.$part") | head -10
        differ=$((differ + 1))
      fi
    done
  done
done
echo "$runs runs over $(ls "$folder" | wc -l) inputs, $differ differences"
[ $differ -eq 0 ]
