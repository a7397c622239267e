#!/usr/bin/env bash
# End-to-end speed of `verbatrix-cli scan` on a generated 1,000,000-word
# document, as plain text (text and JSON output) and as .docx, beside `wc -w`
# on the same text in the same run. Prints words per second by the wall clock
# and by the processor time the scan used (user + system; on a machine
# shared with other work the wall clock also counts the waiting), the ratio
# to wc, and the peak memory.
#   bench/cli_scan.sh [BUILD_DIR]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" HOME="$work"
mkdir -p "$XDG_RUNTIME_DIR"
"$build/src/verbatrix-install" --no-desktop-entry --no-links >/dev/null

python3 - "$work" <<'PY'
import random, sys, zipfile
random.seed(7)
words = ("the report was sent to their office before the meeting and there was no time to read it "
         "so its effect on the plan was less than we hoped then again the form came from accounts "
         "which is why we lost track of the budget principal and interest").split()
body = []
n = 0
while n < 1_000_000:
    sentence = [random.choice(words) for _ in range(random.randint(8, 20))]
    sentence[0] = sentence[0].capitalize()
    body.append(" ".join(sentence) + ".")
    n += len(sentence)
paragraphs = [" ".join(body[i:i + 5]) for i in range(0, len(body), 5)]
open(sys.argv[1] + "/big.txt", "w").write("\n".join(paragraphs) + "\n")
ns = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
xml = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document ' + ns + '><w:body>' +
       "".join('<w:p><w:r><w:t xml:space="preserve">' + p + '</w:t></w:r></w:p>' for p in paragraphs) +
       '</w:body></w:document>')
with zipfile.ZipFile(sys.argv[1] + "/big.docx", "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>')
    z.writestr("word/document.xml", xml)
PY

words=$(wc -w < "$work/big.txt")
# A first scan prepares the lexicon; what follows measures ordinary runs.
"$build/src/verbatrix-cli" scan "$work/big.txt" >/dev/null || true

# Runs a command three times and keeps the quickest: "wall cpu peak-kB".
measure() {
  local best="" best_cpu=""
  for _ in 1 2 3; do
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >/dev/null || true
    read -r wall user sys mem < <(tail -n 1 "$work/time")
    local cpu; cpu=$(echo "$user + $sys" | bc -l)
    if [ -z "$best" ] || [ "$(echo "$cpu < $best_cpu" | bc -l)" = 1 ]; then best="$wall $cpu $mem"; best_cpu=$cpu; fi
  done
  echo "$best"
}

read -r wc_wall wc_cpu _ < <(measure wc -w "$work/big.txt")
# wc's processor time is below the clock's resolution; its wall time stands in.
[ "$(echo "$wc_cpu < $wc_wall" | bc -l)" = 1 ] && wc_cpu=$wc_wall
printf '%-16s %8s  %8s %8s  %10s %10s  %8s  %s\n' run words wall-s cpu-s "Mw/s wall" "Mw/s cpu" "x wc cpu" "peak MB"
report() {
  local name=$1; shift
  read -r wall cpu mem < <(measure "$@")
  printf '%-16s %8d  %8.3f %8.3f  %10.2f %10.2f  %8.1f  %.1f\n' "$name" "$words" "$wall" "$cpu" \
    "$(echo "$words / $wall / 1000000" | bc -l)" "$(echo "$words / $cpu / 1000000" | bc -l)" \
    "$(echo "$cpu / $wc_cpu" | bc -l)" "$(echo "$mem / 1024" | bc -l)"
}
report "txt, text" "$build/src/verbatrix-cli" scan --jobs 1 "$work/big.txt"
report "txt, json" "$build/src/verbatrix-cli" scan --jobs 1 --format json "$work/big.txt"
report "docx, text" "$build/src/verbatrix-cli" scan --jobs 1 "$work/big.docx"
printf '%-16s %8d  %8.3f %8.3f\n' "wc -w" "$words" "$wc_wall" "$wc_cpu"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
