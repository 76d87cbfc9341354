#!/usr/bin/env bash
# Measures Lumbra's start-up, memory and idle cost under Xvfb, side by side
# with a bare Qt Widgets window (bench/min_window.cpp) on the same machine.
#
#   scripts/measure-startup.sh [runs]        (default 7 runs of each)
#
# Environment: LUMBRA_BUILD (build folder, default build/), MEASURE_DISPLAY
# (the X display to use, default :74; an Xvfb is started there unless one
# already answers). Each program runs with a fresh settings store and data
# folder in a temporary folder, so the player's own store is never touched.
#
# Figures, medians over the runs:
#   bare window   process start -> first paint of a bare QWidget
#   splash        process start -> first paint of Lumbra's splash
#   main window   splash dismissed (its 2 s timer) -> main window painted
#   memory        VmRSS with a game dealt (Return in the game-selection window)
#   idle CPU      time on a CPU over 60 s in each of three states: that game
#                 on the table, the window minimised (openbox, started here
#                 when no window manager runs, does the minimising), and the
#                 game closed (F12) in the restored window; the sum over the
#                 threads of /proc/<pid>/task/*/schedstat (in nanoseconds),
#                 and utime+stime (in clock ticks) beside it; each run also
#                 lists the threads that ran and for how long
# IDLE_RUNS (default 3) sets how many runs measure memory and idle CPU.
# Timestamps are CLOCK_MONOTONIC: bench_stamp_exec stamps the start and
# execs the program in the same process; the programs stamp their paints
# (Lumbra in its measuring build, bench_lumbra_startup: see app/StartupTrace.h).
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMBRA_BUILD:-$src/build}
runs=${1:-7}
display=${MEASURE_DISPLAY:-:74}
idle_seconds=${IDLE_SECONDS:-60}
idle_runs=${IDLE_RUNS:-3}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target bench_lumbra_startup bench_min_window bench_stamp_exec >/dev/null

stamp=$build/bench/bench_stamp_exec
bare=$build/bench/bench_min_window
game=$build/app/bench_lumbra_startup

work=$(mktemp -d)
xvfb_pid=
wm_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export DISPLAY=$display
if ! xdpyinfo >/dev/null 2>&1; then
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
fi
# Minimising needs a window manager.
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
fi
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# Waits up to $2 seconds for a line starting with $1 in file $3.
wait_for() {
  local deadline=$((SECONDS + $2))
  until grep -q "^$1 " "$3" 2>/dev/null; do
    if ((SECONDS > deadline)); then
      echo "timed out waiting for '$1'; the program wrote:" >&2
      cat "$3" >&2
      exit 1
    fi
    sleep 0.01
  done
}

# Milliseconds between the stamps $2 and $3 in file $1.
between() {
  awk -v a="$2" -v b="$3" '
    $2 ~ /^[0-9]+$/ && $1 == a { s = $2 }
    $2 ~ /^[0-9]+$/ && $1 == b { e = $2 }
    END {
      if (s == "" || e == "") exit 1
      printf "%.1f\n", (e - s) / 1e6
    }' "$1" || {
    echo "no '$2' and '$3' stamps in $1:" >&2
    cat -A "$1" >&2
    exit 1
  }
}

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%s", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# CPU ticks (utime + stime) of process $1.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# One line per thread of process $1: "<tid> <ns on a CPU> <name>".
thread_ns() {
  local t ns
  for t in /proc/"$1"/task/*; do
    ns=$(cut -d' ' -f1 "$t/schedstat" 2>/dev/null) || continue
    echo "${t##*/} $ns $(cat "$t/comm" 2>/dev/null)"
  done
}

# Per-thread CPU between the snapshots $1 and $2 (files from thread_ns) over
# $3 seconds: prints the whole process's share of a core on standard output
# and the threads that ran, busiest first, on standard error. A thread that
# ended between the snapshots is not counted; one that began counts in full.
thread_share() {
  awk -v s="$3" '
    NR == FNR { before[$1] = $2; next }
    {
      d = $2 - before[$1]
      total += d
      if (d > 0) { name = $3; for (i = 4; i <= NF; ++i) name = name " " $i; ran[name " (" $1 ")"] = d }
    }
    END {
      printf "%.3f\n", 100 * total / 1e9 / s
      for (t in ran) printf "    %9.2f ms  %s\n", ran[t] / 1e6, t | "sort -rn >&2"
    }' "$1" "$2"
}

fresh_store() {
  rm -rf "$work/config" "$work/data"
  export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
}

# The same platform and start for both programs; runs alternate so that
# whatever else the machine does falls on both alike.
rm -f "$work"/*.ms "$work"/*.kb "$work"/*.pct "$work"/*.ns
for run in $(seq "$runs"); do
  fresh_store
  "$stamp" "$bare" 2>"$work/bare-$run.log"
  between "$work/bare-$run.log" start painted >>"$work/bare.ms"

  fresh_store
  log=$work/game-$run.log
  "$stamp" "$game" 2>"$log" &
  game_pid=$!
  wait_for main-painted 20 "$log"
  between "$log" start splash-painted >>"$work/splash.ms"
  between "$log" splash-dismissed main-painted >>"$work/main.ms"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
  echo "run $run: bare $(tail -1 "$work/bare.ms") ms, splash $(tail -1 "$work/splash.ms") ms," \
    "main window $(tail -1 "$work/main.ms") ms" >&2
done

# Idle cost of process $1 over $idle_seconds s in the state named $2: one
# line to $work/idle-$2.pct (ticks) and $work/idle-$2-ns.pct (schedstat).
idle_cost() {
  local t0 t1
  t0=$(ticks "$1")
  thread_ns "$1" >"$work/before.ns"
  sleep "$idle_seconds"
  thread_ns "$1" >"$work/after.ns"
  t1=$(ticks "$1")
  awk -v d=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" -v s="$idle_seconds" \
    'BEGIN { printf "%.3f\n", 100 * d / hz / s }' >>"$work/idle-$2.pct"
  echo "  $2: $((t1 - t0)) ticks = $(tail -1 "$work/idle-$2.pct") % of a core; by thread:" >&2
  thread_share "$work/before.ns" "$work/after.ns" "$idle_seconds" >>"$work/idle-$2-ns.pct"
  echo "  $2: $(tail -1 "$work/idle-$2-ns.pct") % of a core by schedstat" >&2
}

# The deal (or whatever a key started) has settled when a whole second
# passes with no CPU used by process $1.
settle() {
  local before now
  before=$(ticks "$1")
  for _ in $(seq 30); do
    sleep 1
    now=$(ticks "$1")
    [ "$now" -eq "$before" ] && break
    before=$now
  done
}

# The window of process $1 whose width is at least ($2 = 1) or under ($2 = 0) 900 pixels.
window_of() {
  xdotool search --onlyvisible --pid "$1" --name . | while read -r w; do
    width=$(xwininfo -id "$w" | awk '/Width:/ { print $2 }')
    if [ "$2" = 1 ]; then [ "$width" -ge 900 ] && echo "$w"; else [ "$width" -lt 900 ] && echo "$w"; fi
  done | head -1
}

# Brings window $1 back from minimised and makes sure it is shown: the
# "no game" figure must not be taken in a window that is still minimised.
restore() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  if ! xwininfo -id "$1" | grep -q 'Map State: IsViewable'; then
    xdotool windowmap --sync "$1"
  fi
  if ! xwininfo -id "$1" | grep -q 'Map State: IsViewable' ||
    ! xprop -id "$1" WM_STATE | grep -q 'window state: Normal'; then
    echo "could not restore the minimised window:" >&2
    xwininfo -id "$1" >&2
    exit 1
  fi
}

# Memory and idle cost with a game dealt: start, let the splash go, press
# Return in the game-selection window (it plays the preselected game), wait
# for the deal to settle, then read /proc. Then the same game minimised, and
# no game at all (F12 in the restored window).
for run in $(seq "$idle_runs"); do
  fresh_store
  log=$work/dealt-$run.log
  "$stamp" "$game" 2>"$log" &
  game_pid=$!
  wait_for main-painted 20 "$log"
  sleep 0.5
  select=$(window_of "$game_pid" 0)
  xdotool windowfocus --sync "$select" key Return
  settle "$game_pid"
  awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status" >>"$work/rss.kb"
  echo "idle run $run: VmRSS $(tail -1 "$work/rss.kb") kB" >&2
  idle_cost "$game_pid" running
  main=$(window_of "$game_pid" 1)
  # The window manager may take a moment, or miss the request on a busy
  # machine: ask again for up to two seconds before giving up.
  for _ in $(seq 20); do
    xdotool windowminimize "$main" 2>/dev/null || true
    xprop -id "$main" WM_STATE | grep -q 'window state: Iconic' && break
    sleep 0.1
  done
  if ! xprop -id "$main" WM_STATE | grep -q 'window state: Iconic'; then
    echo "the window did not minimise" >&2
    exit 1
  fi
  settle "$game_pid"
  idle_cost "$game_pid" minimised
  restore "$main"
  xdotool windowfocus --sync "$main" key F12
  settle "$game_pid"
  # Had F12 not closed the game, its clock would show here as CPU: a zero
  # can only come from a shown window with no game.
  idle_cost "$game_pid" nogame
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
done

bare_ms=$(median <"$work/bare.ms")
splash_ms=$(median <"$work/splash.ms")
echo
echo "Medians over $runs runs (display $display):"
echo "  bare Qt window, start to first paint:   $bare_ms ms"
echo "  Lumbra, start to splash painted:        $splash_ms ms  ($(awk -v a="$splash_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", a / b }') x the bare window)"
echo "  Lumbra, splash dismissed to main paint: $(median <"$work/main.ms") ms"
echo "Medians over $idle_runs runs with a game dealt:"
echo "  resident memory (VmRSS):                $(median <"$work/rss.kb" | awk '{ printf "%d kB = %.1f MiB", $1, $1 / 1024 }')"
for state in running minimised nogame; do
  echo "  CPU idle ${idle_seconds} s, $state: $(median <"$work/idle-$state-ns.pct") % of a core (schedstat)," \
    "$(median <"$work/idle-$state.pct") % (ticks)"
done
