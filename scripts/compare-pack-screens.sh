#!/usr/bin/env bash
# How far the shipped art pack (lossy WebP where it measures faithful, Ogg sounds) shows from
# the same pack stored exactly: draws an all-lossless pack, takes the same headless
# screenshots of every screen at 1080x1920 with each pack and prints their PSNR (99 dB: the
# same picture; above about 40 dB nobody can tell them apart on a phone).
# usage: compare-pack-screens.sh BUILD [OUTDIR]   (BUILD: a built tree with korvallo and
#        tools/assetgen/korvallo_assetgen; OUTDIR keeps the screenshots, default a temp dir)
set -euo pipefail
build="$(cd "$1" && pwd)"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
assetgen="$build/tools/assetgen/korvallo_assetgen"
"$assetgen" --exact "$out/exact-pack" > /dev/null
export SDL_AUDIODRIVER=dummy

# name|seconds on the screen before the picture|arguments
screens=(
  "splash|0.5|"
  "menu|9|"
  "gallery|2|--scene Gallery"
  "ludo_four_sides|3|--scene GameOffline --players 4"
  "ludo_computer|3|--scene GameOffline --players 2 --computer"
  "ludo_remote|3|--scene GameOffline --players 2 --remote --bet 500"
  "snakes_menu|3|--scene S&L MainMenu"
  "snakes_bet|3|--scene CoinSelectionLobby"
  "snakes_computer|3|--scene ComputerSingle"
  "snakes_two_players|3|--scene MainOffline"
  "lucky_seven|3|--scene LuckyDiceRoll"
)
shoot() {  # shoot PACK NAME SECONDS ARGS...
  local pack="$1" name="$2" seconds="$3"
  shift 3
  local data="$out/data-$pack-$name"
  rm -rf "$data"
  printf 'wait %s\nscreenshot %s\nquit\n' "$seconds" "$out/$name.$pack.png" > "$out/$name.kvs"
  if [ "$pack" = exact ]; then
    KORVALLO_ASSET_DIR="$out/exact-pack" "$build/korvallo" --headless --size 1080x1920 \
      --seed 5 --data-dir "$data" --script "$out/$name.kvs" "$@" > /dev/null 2>&1
  else
    "$build/korvallo" --headless --size 1080x1920 --seed 5 --data-dir "$data" \
      --script "$out/$name.kvs" "$@" > /dev/null 2>&1
  fi
}
for entry in "${screens[@]}"; do
  IFS='|' read -r name seconds args <<< "$entry"
  read -r -a extra <<< "$args"
  # A scene name with a space ("S&L MainMenu") stays one argument.
  if [ "${extra[0]:-}" = --scene ] && [ "${#extra[@]}" -ge 3 ] && [[ "${extra[2]}" != --* ]]; then
    extra=(--scene "${extra[1]} ${extra[2]}" "${extra[@]:3}")
  fi
  shoot shipped "$name" "$seconds" "${extra[@]}"
  shoot exact "$name" "$seconds" "${extra[@]}"
  printf '%-20s %s\n' "$name" "$("$assetgen" --psnr "$out/$name.shipped.png" "$out/$name.exact.png")"
done
echo "screenshots in $out"
