#!/usr/bin/env bash
# End-to-end speed of `verbatrix-cli scan` on a generated 1,000,000-word
# document, as plain text and as .docx, against `wc -w` on the same text, and
# of the Likely Errors search mode on the plain text (goal: above 2 million
# words a second). Prints words per second, the ratio to wc, and the peak memory.
#   bench/cli_scan.sh [BUILD_DIR]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR"
"$build/src/verbatrix-install" --no-desktop-entry >/dev/null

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

seconds() { date +%s.%N; }
words=$(wc -w < "$work/big.txt")
# A first scan prepares the lexicon; what follows measures ordinary runs.
"$build/src/verbatrix-cli" scan "$work/big.txt" >/dev/null || true

start=$(seconds); wc -w "$work/big.txt" >/dev/null; wc_time=$(echo "$(seconds) - $start" | bc -l)
for run in big.txt big.docx "big.txt likely"; do
  set -- $run
  doc=$1 mode=${2:-extended}
  start=$(seconds)
  /usr/bin/time -f "%M" -o "$work/mem" "$build/src/verbatrix-cli" scan --search-mode "$mode" "$work/$doc" >/dev/null || true
  t=$(echo "$(seconds) - $start" | bc -l)
  printf '%-16s %8d words  %6.3f s  %6.2f M words/s  %5.1f x wc -w  peak %6.1f MB\n' "$doc $mode" "$words" "$t" \
    "$(echo "$words / $t / 1000000" | bc -l)" "$(echo "$t / $wc_time" | bc -l)" "$(echo "$(tail -n 1 "$work/mem") / 1024" | bc -l)"
done
printf 'wc -w     %8d words  %6.3f s\n' "$words" "$wc_time"
