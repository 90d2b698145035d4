#!/usr/bin/env bash
# Kill test of a Ludo match in progress: a remote match for a 500-coin bet is played by
# autoplay and the game is killed (SIGKILL) at a random moment. The next start must offer to
# continue; continuing must stand exactly where the killed run's last saved step leads (the
# rules' own replay of the record says where), and the match must then end paying the bet
# once: 9,500 coins after a loss, 10,500 after a win, never the stake twice nor the pot twice.
# Every fourth kill lands in the opponent search instead, whose stake the next start refunds.
# After each, the bet ledger holds the one match, settled once, and the wallet is the first
# balance plus what the ledger moved.
# Usage: ludo_resume_kill_test.sh KORVALLO WORKDIR KILLS [SEED] [MOST_RECORDS]
set -euo pipefail
source "$(dirname "$0")/kill_steps.sh"
korvallo="$1"
work="$2"
kills="$3"
RANDOM="${4:-1}"
most_records="${5:-6000}"

rm -rf "$work"
mkdir -p "$work"
cat > "$work/play.kvs" <<'KVS'
wait 7
? press GuestLoginButtonclicked()
press OnlinePlaybtnpressed()
wait 2.5
press BetPlacedNFindPlayerPanel(1K)
frames 1
store get OpenBet
wait 28
expect scene GameOffline
store get Coins
repeat 40000 until active FinishPanelOnline 1
frames 3
store get LudoMatchInProgress
end
quit
KVS
cat > "$work/continue.kvs" <<'KVS'
store get LudoMatchInProgress
store get Coins
wait 7
if active ContinueMatchPanel 1
press ContinueMatch()
wait-until scene GameOffline 10
frames 3
store get LudoMatchInProgress
wait-until active FinishPanelOnline 1 1500
wait 2
end
store get Coins
store get LudoMatchInProgress
store get BetLedger
quit
KVS

field() {  # field NAME LINE: a string field of a saved match record
  sed -n "s/.*\"$1\":\"\([^\"]*\)\".*/\1/p" <<< "$2"
}
record_lines() {  # the printed records of a run, in order
  # A kill can cut the run off in the middle of printing a record: that last piece is no record.
  if [ -n "$(tail -c 1 "$1")" ]; then
    head -n -1 "$1" | grep '^LudoMatchInProgress' || true
  else
    grep '^LudoMatchInProgress' "$1" || true
  fi
}

failures=0
continued=0
refunded=0
for kill in $(seq 1 "$kills"); do
  data="$work/data$kill"
  mkdir -p "$data"
  stdbuf -oL "$korvallo" --headless --data-dir "$data" --seed "$kill" --autoplay \
      --script "$work/play.kvs" > "$work/play.out" 2> "$work/play.err" &
  pid=$!
  # The kill's moment counts from a point in the run, however slowly the build starts and
  # searches: every fourth kill lands in the opponent search (from the bet taken), every fourth
  # soon after the match is on the screen (so it may land before the first saved step), and
  # the others after a random number of the records the script prints every few frames. A
  # whole match plays in a fifth of a second of real time on a fast machine, so only a
  # count of its frames, not a time, is sure to land inside it; the matches of the first
  # seeds print from eleven to twenty-two thousand.
  in_search=$([ $((kill % 4)) = 2 ] && echo 1 || echo 0)
  moment=""
  if [ "$in_search" = 1 ]; then
    # A scripted search passes on the settable clock, in a blink of real time.
    life_ms=$(( RANDOM % 60 ))
    wait_for_line '^OpenBet=' "$work/play.out" "$pid"
  elif [ $((kill % 4)) = 0 ]; then
    life_ms=$(( RANDOM % 40 ))
    wait_for_line '^Coins=' "$work/play.out" "$pid"
  else
    records_first=$(( 1 + RANDOM % most_records ))
    life_ms=$(( RANDOM % 10 ))
    moment=" ${records_first} records and"
    wait_for_lines '^LudoMatchInProgress=' "$records_first" "$work/play.out" "$pid"
  fi
  kill_after_ms "$life_ms" "$pid"

  last=$(record_lines "$work/play.out" | tail -n 1)
  if ! "$korvallo" --headless --data-dir "$data" --autoplay --script "$work/continue.kvs" \
      > "$work/continue.out" 2> "$work/continue.err"; then
    echo "kill $kill: the game did not start again or continue" >&2
    tail -n 5 "$work/continue.err" >&2
    failures=$((failures + 1))
    continue
  fi
  mapfile -t records < <(record_lines "$work/continue.out")
  at_start="${records[0]:-}"
  coins=$(grep '^Coins=' "$work/continue.out" | tail -n 1 | cut -d= -f2)

  if [ "$at_start" != "LudoMatchInProgress absent" ]; then
    continued=$((continued + 1))
    # Nothing the killed run saved is lost: its last printed steps begin the stored ones.
    if [ -n "$last" ] && [ "$last" != "LudoMatchInProgress absent" ]; then
      if [ "$(field seed "$last")" != "$(field seed "$at_start")" ]; then
        echo "kill $kill: the stored match has another seed than the killed one" >&2
        failures=$((failures + 1))
      fi
      case "$(field steps "$at_start")" in
        "$(field steps "$last")"*) ;;
        *) echo "kill $kill: steps the killed run saved are missing after the restart" >&2
           failures=$((failures + 1)) ;;
      esac
    fi
    # The continued match stands where the rules say the stored record goes on.
    seed=$(field seed "$at_start")
    expected=$("$korvallo" verify "$seed" --rolls 1 --start "$(field start "$at_start")" \
        --steps "$(field steps "$at_start")" | sed -n 's/^continues at \(step [0-9]*: .*\)$/\1/p')
    shown=$(sed -n 's/^Match continued at \(step [0-9]*: .*\)$/\1/p' "$work/continue.err" | head -n 1)
    if [ -z "$expected" ] || [ "$expected" != "$shown" ]; then
      echo "kill $kill: continued at '$shown', the record leads to '$expected'" >&2
      failures=$((failures + 1))
    fi
  fi
  # Paid once: the stake went when the match began, a win brings the pot back once.
  case "$coins" in
    9500|10500) ;;
    10000) [ -z "$last" ] && [ "$at_start" = "LudoMatchInProgress absent" ] || {
             echo "kill $kill: the bet came back although its match had begun" >&2
             failures=$((failures + 1)); } ;;
    *) echo "kill $kill: $coins coins after the match (9500 or 10500 expected)" >&2
       failures=$((failures + 1)) ;;
  esac
  # The ledger: one match, settled once, and it adds up to the wallet.
  ledger=$(sed -n 's/^BetLedger=//p' "$work/continue.out")
  read -r id game stake state returned rest <<< "$ledger"
  if [ -z "$ledger" ] && [ "$coins" = 10000 ]; then
    state="never staked"  # killed before the frame of the stake was committed
  elif [ "$(grep -c . <<< "$ledger")" != 1 ] || [ "$game" != ludo ] || [ -n "$rest" ] ||
     ! [[ "$state" =~ ^(paid|lost|refunded)$ ]]; then
    echo "kill $kill: the ledger should hold the one match, settled: '$ledger'" >&2
    failures=$((failures + 1))
  elif [ $((10000 - stake + returned)) != "$coins" ]; then
    echo "kill $kill: $coins coins, the ledger says 10000 - $stake + $returned" >&2
    failures=$((failures + 1))
  fi
  [ "$state" = refunded ] && refunded=$((refunded + 1))
  if [ "${records[-1]:-}" != "LudoMatchInProgress absent" ]; then
    echo "kill $kill: the finished match is still offered" >&2
    failures=$((failures + 1))
  fi
  echo "kill $kill after${moment} ${life_ms} ms$([ "$in_search" = 1 ] && echo " in the search"): $([ "$at_start" = "LudoMatchInProgress absent" ] && echo "no match in progress" || echo "continued"), $coins coins, match $state"
done

if [ "$continued" = 0 ]; then
  echo "no kill landed during a match: nothing was tested" >&2
  failures=$((failures + 1))
fi
echo "kills: $kills, $continued continued, $refunded refunded searches"
if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
