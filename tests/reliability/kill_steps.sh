# Steps the kill tests share; sourced, not run.

# stdbuf preloads its library ahead of the address sanitizer's, which then refuses to start
# the game at all; the order does not matter to what the kill tests look at.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# wait_for_line PATTERN FILE PID: until FILE has a line matching PATTERN, PID ends, or 60 s pass.
wait_for_line() {
  for _ in $(seq 6000); do
    grep -q "$1" "$2" && return 0
    kill -0 "$3" 2> /dev/null || return 0
    sleep 0.01
  done
}

# wait_for_lines PATTERN COUNT FILE PID: until FILE has COUNT lines matching PATTERN, PID
# ends, or 60 s pass.
wait_for_lines() {
  for _ in $(seq 6000); do
    [ "$(grep -c "$1" "$3")" -ge "$2" ] && return 0
    kill -0 "$4" 2> /dev/null || return 0
    sleep 0.01
  done
}

# kill_after_ms MS PID: SIGKILL PID after MS milliseconds and reap it.
kill_after_ms() {
  sleep "$(printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)))"
  kill -KILL "$2" 2> /dev/null || true
  wait "$2" 2> /dev/null || true
}
