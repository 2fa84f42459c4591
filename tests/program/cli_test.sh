#!/usr/bin/env bash
# Runs the program the way a user does and checks its exit codes and messages.
set -u
bin="$1"
data="$2"
rm -rf "$data"
fail=0

check() {  # check NAME EXPECTED_EXIT PATTERN -- command...
  local name="$1" want="$2" pattern="$3"
  shift 4
  local out
  out="$("$@" 2>&1)"
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL $name: exit $got, expected $want"; echo "$out"; fail=1; return
  fi
  if [ -n "$pattern" ] && ! grep -qE -- "$pattern" <<<"$out"; then
    echo "FAIL $name: output lacks /$pattern/"; echo "$out"; fail=1; return
  fi
  echo "ok   $name"
}

check help 0 "usage: skyhull" -- "$bin" --help
check headless-frames 0 "" -- "$bin" --headless --frames 10 --data-dir "$data"
check headless-seconds 0 "" -- "$bin" --headless --seconds 0.5 --data-dir "$data"
check bad-option 2 "unknown option" -- "$bin" --bogus
check bad-frames 2 "--frames" -- "$bin" --headless --frames ten
# A new player has no ship on a firing slot: the battle runs, the first wave reaches the planet and the
# stage is lost; the run ends with its one-line account.
check battle-line 0 "^stage 1 level 1 coins [0-9]+ kills 0$" -- "$bin" --headless --seconds 60 --speed 6 --data-dir "$data/battle"
check battle-lost 0 "防守失败" -- "$bin" --headless --seconds 60 --speed 6 --data-dir "$data/battle-lost"
for speed in 0 101 fast; do
  check "bad-speed-$speed" 2 "--speed needs a game speed from 1 to 100" -- "$bin" --headless --speed "$speed"
done
check screenshot 0 "" -- "$bin" --headless --frames 2 --screenshot "$data/shot.png" --data-dir "$data"
if [ -s "$data/shot.png" ]; then echo "ok   screenshot-file"; else echo "FAIL screenshot-file missing"; fail=1; fi
check screenshot-needs-headless 2 "needs --headless" -- "$bin" --screenshot "$data/x.png"
check no-display 1 "no display" -- env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --data-dir "$data"
if [ -d "$data" ]; then
  mode=$(stat -c %a "$data")
  if [ "$mode" != "700" ]; then echo "FAIL data-dir mode $mode"; fail=1; else echo "ok   data-dir-mode"; fi
fi
if [ -f "$data/settings.db" ]; then
  mode=$(stat -c %a "$data/settings.db")
  if [ "$mode" != "600" ]; then echo "FAIL settings-store mode $mode"; fail=1; else echo "ok   settings-store-mode"; fi
else
  echo "FAIL no settings store in the data directory"; fail=1
fi
exit $fail
