#!/usr/bin/env bash
# `verbatrix-cli scan --jobs`: 200 generated files of 50,000 words each,
# scanned by one job and by two. Prints the time of each (wall clock, best of
# three) and the share of two jobs' time in one job's (goal: at most 60 %
# on two processors), and checks that both print the same.
#   bench/cli_jobs.sh [BUILD_DIR] [FILES] [WORDS_PER_FILE]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
files=${2:-200}
per_file=${3:-50000}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" HOME="$work"
mkdir -p "$XDG_RUNTIME_DIR"
"$build/src/verbatrix-install" --no-desktop-entry --no-links >/dev/null

python3 - "$work/docs" "$files" "$per_file" <<'PY'
import os, random, sys
folder, files, per_file = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
os.makedirs(folder)
random.seed(11)
words = ("the report was sent to their office before the meeting and there was no time to read it "
         "so its effect on the plan was less than we hoped then again the form came from accounts "
         "which is why we lost track of the budget principal and interest").split()
for f in range(files):
    out, n = [], 0
    while n < per_file:
        s = [random.choice(words) for _ in range(random.randint(8, 20))]
        s[0] = s[0].capitalize()
        out.append(" ".join(s) + ".")
        n += len(s)
    with open(f"{folder}/doc{f:04d}.txt", "w") as fh:
        fh.write("\n".join(" ".join(out[i:i + 5]) for i in range(0, len(out), 5)) + "\n")
PY

cli="$build/src/verbatrix-cli"
"$cli" scan "$work/docs/doc0000.txt" >/dev/null || true  # prepares the lexicon

best() {
  local jobs=$1 best=""
  for _ in 1 2 3; do
    /usr/bin/time -f "%e %U %S" -o "$work/time" "$cli" scan --jobs "$jobs" "$work/docs" >"$work/out.$jobs" || true
    read -r wall user sys < <(tail -n 1 "$work/time")
    if [ -z "$best" ] || [ "$(echo "$wall < ${best%% *}" | bc -l)" = 1 ]; then best="$wall $(echo "$user + $sys" | bc -l)"; fi
  done
  echo "$best"
}
read -r one one_cpu < <(best 1)
read -r two two_cpu < <(best 2)
cmp -s "$work/out.1" "$work/out.2" && same=yes || same=NO
total=$(cat "$work"/docs/*.txt | wc -w)
printf '%d files, %d words\n' "$files" "$total"
printf '1 job : %7.3f s wall  %7.3f s processor\n' "$one" "$one_cpu"
printf '2 jobs: %7.3f s wall  %7.3f s processor  (%.0f %% of one job'"'"'s wall time)\n' "$two" "$two_cpu" \
  "$(echo "100 * $two / $one" | bc -l)"
echo "same output: $same"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"

# On a machine shared with other work the wall clock mostly measures the
# waiting. With perf, the processor time of each process tells what two
# otherwise idle processors would take: the longer of the busiest process and
# half of all the work.
if command -v perf >/dev/null; then
  perf record -q -o "$work/one.data" "$cli" scan --jobs 1 "$work/docs" >/dev/null 2>&1 || true
  perf record -q -o "$work/two.data" "$cli" scan --jobs 2 "$work/docs" >/dev/null 2>&1 || true
fi
if [ -s "$work/one.data" ] && [ -s "$work/two.data" ]; then
  samples() { perf report -i "$1" --no-children --sort pid --stdio -n 2>/dev/null | awk '/%/ {print $2}'; }
  one_samples=$(samples "$work/one.data" | awk '{s+=$1} END {print s}')
  read -r busiest total < <(samples "$work/two.data" | awk '{s+=$1; if ($1>m) m=$1} END {print m, s}')
  idle=$(echo "if ($busiest > $total / 2) $busiest else $total / 2" | bc -l)
  printf 'processor samples: 1 job %d; 2 jobs %d in all, %d in the busiest process\n' "$one_samples" "$total" "$busiest"
  printf '2 jobs on two idle processors: %.0f %% of one job'"'"'s time\n' "$(echo "100 * $idle / $one_samples" | bc -l)"
fi
