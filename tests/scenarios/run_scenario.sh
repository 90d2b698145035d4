#!/usr/bin/env bash
# Runs one automation script headless in an empty data folder. Lines "#! run ARGS" split
# a script into parts, each started as its own process over the same data folder with ARGS
# added, to test what survives a restart. Usage: run_scenario.sh KORVALLO SCRIPT WORKDIR
set -euo pipefail
korvallo="$1"
script="$2"
work="$3"
rm -rf "$work"
mkdir -p "$work/data"
awk -v dir="$work" '
  BEGIN { part = 0; file = dir "/part0.kvs"; printf "" > file; print "" > (dir "/args0") }
  /^#! run/ {
    part++; file = dir "/part" part ".kvs"; printf "" > file
    args = $0; sub(/^#! run[ \t]*/, "", args); print args > (dir "/args" part)
    next
  }
  { print >> file }
' "$script"
for part in $(ls "$work" | sed -n 's/^part\([0-9]*\)\.kvs$/\1/p' | sort -n); do
  # A part of nothing but comments and blank lines (a preamble) is not a run.
  if ! grep -qv '^[[:space:]]*\(#.*\)\?$' "$work/part$part.kvs"; then
    continue
  fi
  read -r -a extra < "$work/args$part" || true
  echo "== part $part ${extra[*]:-}"
  (cd "$work" && "$korvallo" --headless --data-dir "$work/data" --script "$work/part$part.kvs" \
      "${extra[@]}") || { rc=$?; echo "scenario part $part of $script exited with $rc" >&2; exit 1; }
done
