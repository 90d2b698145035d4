#!/usr/bin/env bash
# Kill test: Lucky Seven rounds are played headless on one data folder and the game is
# killed (SIGKILL) at random moments. After each kill the store must open, hold every commit
# that the killed run printed, pass the support check, and its coins must be what the
# printed operations leave, give or take the one round that may have committed unprinted;
# an open bet is refunded at the next start.
# Usage: kill_test.sh KORVALLO WORKDIR KILLS [SEED] [LONGEST_LIFE_MS]
set -euo pipefail
source "$(dirname "$0")/kill_steps.sh"
korvallo="$1"
work="$2"
kills="$3"
RANDOM="${4:-1}"
longest_ms="${5:-1500}"
stake=500

rm -rf "$work"
mkdir -p "$work/data"
loop="$work/loop.kvs"
{
  echo "wait 7"
  echo "? press GuestLoginButtonclicked()"
  echo "? press LoadGameScreen(LuckyDiceRoll)"
  echo "wait 3"
  echo "press On8tnclick()"
  echo "store get OpenBet"
  echo "store get Coins"
  for i in $(seq 1 2000); do
    echo "store set KillProbe $i"
    echo "? press OnDiceButtonClick()"
    echo "frames 1"
    echo "store get KillProbe"
    echo "store get OpenBet"
    echo "store get Coins"
    echo "wait 1.1"
    echo "store get OpenBet"
    echo "store get Coins"
    echo "wait 4"
  done
} > "$loop"
printf 'frames 1\nstore get Coins\nstore get KillProbe\nstore get OpenBet\nquit\n' > "$work/verify.kvs"

value() {  # value KEY FILE: the last printed value of KEY, "absent" or empty when never printed
  awk -v key="$1" '$0 == key " absent" { v = "absent" } index($0, key "=") == 1 { v = substr($0, length(key) + 2) } END { print v }' "$2"
}
open_before_last_coins() {  # whether the OpenBet line printed just before the last Coins was present
  awk 'index($0, "OpenBet=") == 1 { o = 1 } $0 == "OpenBet absent" { o = 0 } index($0, "Coins=") == 1 { last = o } END { print last + 0 }' "$1"
}

# A balance that lasts: at 500 a round the player would be broke long before the last kill.
printf 'wait 7\nstore set Coins 100000000\nquit\n' > "$work/setup.kvs"
"$korvallo" --headless --data-dir "$work/data" --script "$work/setup.kvs" > /dev/null 2>&1
previous=100000000
failures=0
in_play=0
for kill in $(seq 1 "$kills"); do
  out="$work/run.out"
  stdbuf -oL "$korvallo" --headless --data-dir "$work/data" --seed "$kill" --script "$loop" \
      > "$out" 2> "$work/run.err" &
  pid=$!
  life_ms=$(( 50 + RANDOM % longest_ms ))
  # Every eighth kill counts from the start (it may land in the start-up itself); the others
  # from the moment the run sits at the table, however slow the build starts.
  if [ $((kill % 8)) != 1 ]; then
    wait_for_line '^Coins=' "$out" "$pid"
  fi
  kill_after_ms "$life_ms" "$pid"

  if ! "$korvallo" --headless --data-dir "$work/data" --script "$work/verify.kvs" \
      > "$work/verify.out" 2> "$work/verify.err"; then
    echo "kill $kill: the game did not start again" >&2
    cat "$work/verify.err" >&2
    failures=$((failures + 1))
    continue
  fi
  set +e
  "$korvallo" --check-store --data-dir "$work/data" > "$work/check.out"
  check=$?
  set -e
  if [ "$check" = 1 ]; then
    echo "kill $kill: the store is damaged" >&2
    cat "$work/check.out" >&2
    failures=$((failures + 1))
  fi

  stored=$(value Coins "$work/verify.out")
  probe=$(value KillProbe "$work/verify.out")
  open_now=$(value OpenBet "$work/verify.out")
  last=$(value Coins "$out")
  printed_probe=$(value KillProbe "$out")
  allowed=""
  if [ -z "$last" ] || [ "$last" = absent ]; then
    allowed="$previous"
  elif [ "$(open_before_last_coins "$out")" = 1 ]; then
    allowed="$((last + stake)) $((last + 2 * stake)) $last"
  else
    allowed="$last $((last + stake)) $((last - stake))"
  fi
  if [ "$open_now" != absent ]; then
    echo "kill $kill: the open bet was not settled at the start ($open_now)" >&2
    failures=$((failures + 1))
  fi
  if [ "$stored" != absent ] && [ "$stored" -lt 0 ]; then
    echo "kill $kill: negative balance $stored" >&2
    failures=$((failures + 1))
  fi
  if ! [[ " $allowed " == *" $stored "* ]]; then
    echo "kill $kill: coins are $stored, the printed operations allow only: $allowed" >&2
    tail -n 8 "$out" >&2
    failures=$((failures + 1))
  fi
  if [ -n "$printed_probe" ] && [ "$printed_probe" != absent ]; then
    if [ "$probe" = absent ] || [ "$probe" -lt "$printed_probe" ] || [ "$probe" -gt $((printed_probe + 1)) ]; then
      echo "kill $kill: probe $probe on disk, $printed_probe printed as committed" >&2
      failures=$((failures + 1))
    fi
  fi
  # How far each run got, so a run killed before it played shows (a kill test that kills
  # nothing but the splash screen proves nothing).
  rounds=$(grep -c '^KillProbe=' "$out" || true)
  echo "kill $kill $life_ms ms after $([ $((kill % 8)) = 1 ] && echo the start || echo reaching the table): $rounds rounds printed, coins $stored"
  [ "$rounds" -gt 0 ] && in_play=$((in_play + 1))
  previous="$stored"
done
echo "kills: $kills ($in_play during play), failures: $failures, coins at the end: $previous"
if [ "$in_play" = 0 ]; then
  echo "no kill landed while rounds were played: the runs never reached the table" >&2
  failures=1
fi
[ "$failures" = 0 ]
