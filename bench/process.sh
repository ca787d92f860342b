#!/usr/bin/env bash
# The whole program's cost, side by side with XScreenSaver's hopalong (which
# iterates a map of the same family) and discrete (other maps of the kind,
# drawn in large one-colour XDrawPoints batches: the cheapest peer per point)
# when they are installed: `quib /s` at the
# default settings and at the most points per tick, each under its own Xvfb
# at 1920x1080 and at 3840x2160, for a fixed time. For every run:
#
#   CPU       utime+stime deltas from /proc/<pid>/stat of the program and of
#             the X server, in % of one core, after a warm-up (so start-up
#             is not counted), over PROCESS_BENCH_SECONDS
#   points/s  points a second. Sent points are counted by bench/count_points
#             (LD_PRELOAD), which adds up the points of every XDrawPoints
#             call and the rectangles of every XFillRectangles call: hopalong
#             sends every point it plots, each frame's in one
#             XFillRectangles call (and then waits -delay, so it runs below
#             1/delay frames a second); discrete sends its points with
#             XDrawPoints. QUIB draws only the points that land
#             on its window, so at the maximum its plotted points are counted
#             instead, as its points per tick times its ticks, counted with
#             perf on a uprobe of its tick function (SaverTick) where perf
#             can (root, linux-perf); else the nominal 62.5 ticks a second,
#             an upper bound (its timer is due 16 ms after each tick is
#             taken), and the table says so. The probe costs QUIB a trap a
#             tick, which is why the default run (whose goal is CPU alone)
#             counts sent points instead.
#   ns/point  program plus X server CPU per point drawn, at that rate
#   wakeups   voluntary context switches a second, summed over the threads
#   peak MB   VmHWM from /proc/<pid>/status at the end of the run
#   threads   from /proc/<pid>/status at the end of the run
#   stderr    lines the program wrote to stderr during the whole run
#   start     exec to the first lit pixel that was not on the screen before,
#             seen by bench/first_pixel, which looks at the screen each time
#             the X server reports drawing on it (DAMAGE); measured in runs
#             of their own (each look copies the screen), median of
#             PROCESS_BENCH_STARTS runs
#
# and `quib /c`: exec to the first painted pixel of the settings dialog.
#
# The tables of ratios come twice: from each program's medians, and run by
# run, each run of QUIB against the peer's run taken just after it, as the
# median and range of those ratios.
#
# Each pattern draws differently (points off the screen cost the X server
# little), and hopalong keeps a pattern (and one of its dozen formulas) for
# 2500 frames, about a minute, so a run sees one of its patterns:
# PROCESS_BENCH_REPEATS runs of each, of which every figure's median is
# shown, steady the comparison. The two programs' runs and starts are taken
# in turn, as a shared machine's speed drifts over minutes.
#
#   bench/process.sh [BUILD_DIR]     (default build-bench; needs BUILD_DIR/quib)
#
# PROCESS_BENCH_SECONDS (20), PROCESS_BENCH_WARMUP (2), PROCESS_BENCH_REPEATS
# (1), PROCESS_BENCH_STARTS (5) and PROCESS_BENCH_SIZES ("1920x1080
# 3840x2160") change the runs.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build-bench}" && pwd)
lib=$here/../tests/e2e/lib.sh

RUN_SECONDS=${PROCESS_BENCH_SECONDS:-20}
WARMUP_SECONDS=${PROCESS_BENCH_WARMUP:-2}
REPEATS=${PROCESS_BENCH_REPEATS:-1}
STARTS=${PROCESS_BENCH_STARTS:-5}
SIZES=${PROCESS_BENCH_SIZES:-1920x1080 3840x2160}
START_TIMEOUT_SECONDS=10

QUIB=$build/quib
HOPALONG=/usr/libexec/xscreensaver/hopalong
DISCRETE=/usr/libexec/xscreensaver/discrete
PROBE=$build/first_pixel
COUNTER=$build/count_points.so
DRAWN=drawn                       # points/s: counted as they are drawn
TICK_FUNCTION=SaverTick           # called once a timer tick

DEFAULT_POINTS_PER_TICK=80
MAX_POINTS_PER_TICK=65535
NOMINAL_TICKS_PER_SECOND=62.5     # one tick per 16 ms at most
HOPALONG_MAX_ARGS=(-count "$MAX_POINTS_PER_TICK" -delay 16000)
DISCRETE_MAX_ARGS=(-count "$MAX_POINTS_PER_TICK" -delay 16000)
DIALOG_GOAL_MS=80

CLOCK_TICKS=$(getconf CLK_TCK)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quib-process.XXXXXX")
tick_event=
trap 'rm -rf "$scratch"; [ -z "$tick_event" ] || perf probe -q -d "$tick_event" >/dev/null 2>&1' EXIT

# A uprobe on QUIB's tick function, named for this run; none without perf.
add_tick_probe() {
  local name=quib_bench_tick_$$
  command -v perf >/dev/null 2>&1 || return 0
  perf probe -q -x "$QUIB" --add "$name=$TICK_FUNCTION" >/dev/null 2>&1 || return 0
  tick_event=probe_$(basename "$QUIB"):$name
  perf stat -e "$tick_event" -- true >/dev/null 2>&1 || { perf probe -q -d "$tick_event" >/dev/null 2>&1; tick_event=; }
}

[ -x "$QUIB" ] || { echo "process.sh: no $QUIB; build it first" >&2; exit 1; }
cc -O2 -o "$PROBE" "$here/first_pixel.c" -lX11 -lXext -lXdamage
cc -O2 -shared -fPIC -o "$COUNTER" "$here/count_points.c" -ldl

# A settings directory whose quib.ini (Shift-JIS, as Windows wrote it) holds
# the default settings but the points per tick given.
write_settings() {
  local home=$1 points_per_tick=$2
  mkdir -p "$home/quib"
  printf '[ScreenSaver.ケルミナの壁紙]\r\nドット数=300\r\nサイクル=%s\r\nサウンド=1\r\nPWProtected=0\r\n' \
    "$points_per_tick" | iconv -f UTF-8 -t CP932 >"$home/quib/quib.ini"
}
write_settings "$scratch/default" "$DEFAULT_POINTS_PER_TICK"
write_settings "$scratch/max" "$MAX_POINTS_PER_TICK"

# utime+stime of a process, in clock ticks (the fields after the command name).
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# A field of /proc/<pid>/status, its number only.
status_field() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

# Voluntary context switches of all the threads of a process.
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '$1 == "voluntary_ctxt_switches:" { n += $2 } END { print n + 0 }'; }

now() { date +%s.%N; }

# Ends a program before its X server goes: asked first, then forced.
stop_program() {
  local pid=$1 tries=20
  kill "$pid" 2>/dev/null || return 0
  while kill -0 "$pid" 2>/dev/null && [ "$tries" -gt 0 ]; do
    sleep 0.1
    tries=$((tries - 1))
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# The points bench/count_points has counted in a file so far.
points_counted() { od -An -tu8 -N8 "$1" 2>/dev/null | tr -d ' ' | grep . || echo 0; }

# In a subshell of its own: an X server of the size given ("WxH"), the
# program started under it with the settings directory given, measured
# after the warm-up. The rate says how points are counted: "drawn" (by
# bench/count_points) or "ticks:N" (N points a tick).
# Prints: points a second, program % core, X server % core, wakeups a
# second, peak kB, threads, stderr lines.
measure_run() {
  local size=$1 settings=$2 rate=$3
  shift 3
  (
    # shellcheck source=../tests/e2e/lib.sh
    source "$lib"
    E2E_SCREEN=${size}x24
    e2e_start_x >/dev/null
    local server=${E2E_PIDS[0]} count=$E2E_TMP/points counting=() ticks=$E2E_TMP/ticks
    [ "$rate" = "$DRAWN" ] && counting=(env LD_PRELOAD="$COUNTER" POINT_COUNT_FILE="$count")
    XDG_CONFIG_HOME=$settings "${counting[@]}" "$@" >/dev/null 2>"$E2E_TMP/stderr" &
    local program=$!
    trap 'stop_program "$program"; e2e_cleanup' EXIT
    sleep "$WARMUP_SECONDS"
    kill -0 "$program" 2>/dev/null || e2e_fail "$* ended during the warm-up"
    local t0 p0 x0 w0 n0 t1 p1 x1 w1 n1
    t0=$(now) p0=$(cpu_ticks "$program") x0=$(cpu_ticks "$server") w0=$(wakeups "$program") n0=$(points_counted "$count")
    if [[ "$rate" == ticks:* && -n "$tick_event" ]]; then
      perf stat -x, -e "$tick_event" -o "$ticks" -p "$program" -- sleep "$RUN_SECONDS" >/dev/null 2>&1
    else
      sleep "$RUN_SECONDS"
    fi
    t1=$(now) p1=$(cpu_ticks "$program") x1=$(cpu_ticks "$server") w1=$(wakeups "$program") n1=$(points_counted "$count")
    local hwm threads
    hwm=$(status_field "$program" VmHWM) threads=$(status_field "$program" Threads)
    awk -v t0="$t0" -v t1="$t1" -v hz="$CLOCK_TICKS" -v rate="$rate" -v n="$((n1 - n0))" \
      -v ticks="$(awk -F, '$3 ~ /:/ { print $1 }' "$ticks" 2>/dev/null)" -v nominal="$NOMINAL_TICKS_PER_SECOND" \
      -v p="$((p1 - p0))" -v x="$((x1 - x0))" -v w="$((w1 - w0))" -v hwm="$hwm" -v threads="$threads" \
      -v lines="$(wc -l <"$E2E_TMP/stderr")" \
      'BEGIN {
        t = t1 - t0
        if (rate == "drawn") rate = n / t
        else if (rate ~ /^ticks:/) rate = substr(rate, 7) * (ticks != "" ? ticks / t : nominal)
        printf "%.0f %.2f %.2f %.0f %d %d %d\n", rate, 100 * p / hz / t, 100 * x / hz / t, w / t, hwm, threads, lines
      }'
  )
}

# The median of each column of the lines read (numbers, as many in each).
column_medians() {
  awk '{ for (c = 1; c <= NF; c++) v[c, NR] = $c; columns = NF }
    END {
      for (c = 1; c <= columns; c++) {
        for (i = 2; i <= NR; i++)  # insertion sort of column c
          for (j = i; j > 1 && v[c, j - 1] + 0 > v[c, j] + 0; j--) { t = v[c, j]; v[c, j] = v[c, j - 1]; v[c, j - 1] = t }
        printf "%s%s", v[c, int((NR + 1) / 2)], (c < columns ? " " : "\n")
      }
    }'
}

# One start to first pixel, in milliseconds, under a fresh X server of the
# size given (the rate is not used).
measure_start() {
  local size=$1 settings=$2
  shift 3
  (
    source "$lib"
    E2E_SCREEN=${size}x24
    e2e_start_x >/dev/null
    XDG_CONFIG_HOME=$settings "$PROBE" "$START_TIMEOUT_SECONDS" "$@" 2>"$E2E_TMP/stderr" || echo inf
  )
}

results=$scratch/results   # one line per program and setting: name size points/s cpu x wakeups hwm threads lines start
each_run=$scratch/each-run # one line per run: size setting program run cpu(program + X server) ns/point

# One run or start (kind: run, start) of each program at a setting.
quib_at() {
  local setting=$1 kind=$2 size=$3 rate=$DRAWN
  [ "$setting" = max ] && rate=ticks:$MAX_POINTS_PER_TICK
  "measure_$kind" "$size" "$scratch/$setting" "$rate" "$QUIB" /s
}
hopalong_at() {
  local setting=$1 kind=$2 size=$3 arguments=(-root)
  [ "$setting" = max ] && arguments+=("${HOPALONG_MAX_ARGS[@]}")
  "measure_$kind" "$size" "$scratch/default" "$DRAWN" "$HOPALONG" "${arguments[@]}"
}
discrete_at() {
  local setting=$1 kind=$2 size=$3 arguments=(-root)
  [ "$setting" = max ] && arguments+=("${DISCRETE_MAX_ARGS[@]}")
  "measure_$kind" "$size" "$scratch/default" "$DRAWN" "$DISCRETE" "${arguments[@]}"
}

programs=(quib)
for peer in hopalong discrete; do
  binary=${peer^^}
  if [ -x "${!binary}" ]; then
    programs+=("$peer")
  else
    echo "process.sh: ${!binary} is missing (package xscreensaver-data-extra): no $peer" >&2
  fi
done

# The programs at one setting, their runs and their starts taken in turn, so
# that the drift of a shared machine's speed over minutes touches them alike;
# the medians of each program's figures go to the results.
record_in_turn() {
  local size=$1 setting=$2 program i
  echo "process.sh: ${programs[*]} at the $setting setting, $size ..." >&2
  for ((i = 0; i < REPEATS; i++)); do
    for program in "${programs[@]}"; do "${program}_at" "$setting" run "$size" >>"$scratch/$program.runs"; done
  done
  for ((i = 0; i < STARTS; i++)); do
    for program in "${programs[@]}"; do "${program}_at" "$setting" start "$size" >>"$scratch/$program.starts"; done
  done
  for program in "${programs[@]}"; do
    echo "$program-$setting $size $(column_medians <"$scratch/$program.runs") $(column_medians <"$scratch/$program.starts")" >>"$results"
    awk -v size="$size" -v setting="$setting" -v program="$program" \
      '{ printf "%s %s %s %d %.2f %.2f\n", size, setting, program, NR, $2 + $3, ($1 > 0 ? ($2 + $3) / 100 / $1 * 1e9 : 0) }' \
      "$scratch/$program.runs" >>"$each_run"
    rm -f "$scratch/$program.runs" "$scratch/$program.starts"
  done
}

add_tick_probe
for size in $SIZES; do
  for setting in default max; do record_in_turn "$size" "$setting"; done
done

first_size=${SIZES%% *}
echo "process.sh: the settings dialog at $first_size ..." >&2
dialog_ms=$(for ((i = 0; i < STARTS; i++)); do measure_start "$first_size" "$scratch/default" - "$QUIB" /c; done | column_medians)

echo
echo "Whole-process figures: medians of $REPEATS run(s) of ${RUN_SECONDS} s after ${WARMUP_SECONDS} s of warm-up; start: median of $STARTS."
echo "Machine: $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo), $(uname -r)."
if [ -n "$tick_event" ]; then
  echo "Points/s: as sent (hopalong; QUIB at the default), QUIB's at the maximum from its ticks counted with perf."
else
  echo "Points/s: as sent (hopalong; QUIB at the default), QUIB's at the maximum nominal ($NOMINAL_TICKS_PER_SECOND ticks a second; perf unavailable)."
fi
echo
awk '
  BEGIN {
    printf "%-16s %-9s %9s %7s %7s %7s %9s %8s %8s %7s %6s %8s\n", "run", "screen", "points/s", "prog %", "X %",
      "sum %", "ns/point", "wakeup/s", "peak MB", "threads", "stderr", "start ms"
  }
  {
    sum = $4 + $5
    printf "%-16s %-9s %9.0f %7.2f %7.2f %7.2f %9s %8d %8.1f %7d %6d %8s\n", $1, $2, $3, $4, $5, sum,
      ($3 > 0 ? sprintf("%.1f", sum / 100 / $3 * 1e9) : "-"), $6, $7 / 1024, $8, $9, $10
    setting = substr($1, index($1, "-") + 1)
    key = $2 " " setting
    program = substr($1, 1, index($1, "-") - 1)
    if (program == "quib") {
      quib_sum[key] = sum; quib_rate[key] = $3
      if (setting == "default") { quib_start[$2] = $10; quib_mb[$2] = $7 }
    } else {
      if (!(program in seen)) { seen[program] = 1; peers[++p] = program }
      peer_sum[program, key] = sum; peer_rate[program, key] = $3
      if (!(key in keyed)) { keyed[key] = 1; order[++n] = key }
      if (setting == "default") {
        peer_start[program, $2] = $10; peer_mb[program, $2] = $7
        if (!($2 in sized)) { sized[$2] = 1; sizes[++m] = $2 }
      }
    }
  }
  function ratio(a, b) { return (b > 0 ? sprintf("%.2f", a / b) : "-") }
  function per_point(sum, rate) { return (rate > 0 ? sum / rate : 0) }
  END {
    for (j = 1; j <= p; j++) {
      peer = peers[j]
      printf "\nQUIB / %s, program + X server CPU (goals against hopalong: at most 0.5 at the default\n", peer
      printf "setting; per point at most 1 at the maximum, against discrete too), start and peak memory\n"
      printf "(goal for start against hopalong: at most 1):\n"
      printf "%-20s %10s %10s\n", "screen setting", "CPU", "per point"
      for (i = 1; i <= n; i++) {
        key = order[i]
        if (!((peer, key) in peer_sum)) continue
        printf "%-20s %10s %10s\n", key, ratio(quib_sum[key], peer_sum[peer, key]),
          ratio(per_point(quib_sum[key], quib_rate[key]), per_point(peer_sum[peer, key], peer_rate[peer, key]))
      }
      printf "%-20s %10s %10s\n", "screen", "start", "peak mem"
      for (i = 1; i <= m; i++) {
        size = sizes[i]
        printf "%-20s %10s %10s\n", size, ratio(quib_start[size], peer_start[peer, size]),
          ratio(quib_mb[size], peer_mb[peer, size])
      }
    }
  }
' "$results"
# Each run of QUIB against the peer's run taken just after it: the ratio of
# one pair is measured on the same minute of the machine, so the spread of
# these ratios is the comparison's own (the peers pick a formula a run).
awk '
  $3 == "quib" { quib_cpu[$1, $2, $4] = $5; quib_point[$1, $2, $4] = $6; next }
  { peer = $3; key = $1 " " $2
    if (!((peer, key) in seen)) { seen[peer, key] = 1; keys[peer] = keys[peer] key "\n"; if (!(peer in peers)) { peers[peer] = 1; order[++p] = peer } }
    runs[peer, key] = $4
    cpu[peer, key, $4] = (quib_cpu[$1, $2, $4] > 0 && $5 > 0 ? quib_cpu[$1, $2, $4] / $5 : 0)
    point[peer, key, $4] = (quib_point[$1, $2, $4] > 0 && $6 > 0 ? quib_point[$1, $2, $4] / $6 : 0)
  }
  function spread(values, n,    i, j, t, out) {
    for (i = 2; i <= n; i++)
      for (j = i; j > 1 && values[j - 1] > values[j]; j--) { t = values[j]; values[j] = values[j - 1]; values[j - 1] = t }
    return sprintf("%.2f (%.2f-%.2f)", values[int((n + 1) / 2)], values[1], values[n])
  }
  END {
    for (k = 1; k <= p; k++) {
      peer = order[k]
      printf "\nQUIB / %s run by run (each pair taken in turn): median (lowest-highest) of the ratios\n", peer
      printf "%-20s %22s %22s\n", "screen setting", "CPU", "per point"
      n_keys = split(keys[peer], list, "\n")
      for (i = 1; i < n_keys; i++) {
        key = list[i]; n = runs[peer, key]
        for (r = 1; r <= n; r++) { a[r] = cpu[peer, key, r]; b[r] = point[peer, key, r] }
        printf "%-20s %22s %22s\n", key, spread(a, n), spread(b, n)
      }
    }
  }
' "$each_run"

echo
echo "Settings dialog (quib /c) at $first_size: exec to first painted pixel ${dialog_ms} ms (goal: under $DIALOG_GOAL_MS ms)."
