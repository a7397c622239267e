#!/usr/bin/env bash
# Memory and speed of the document component on large documents:
#  - a 1,000,000-word .docx written as Word writes it (runs with properties,
#    revision ids), and the same text as .txt and .md;
#  - a .docx whose document.xml is mostly markup (250 MB), and a 250 MiB .txt.
# For each: the peak memory of `verbatrix-cli scan`, against the goal of
# 5 x the text's size + 40 MB; then Change Word on the large .docx and .txt
# (goal: under 1 s) with the peak memory of an editing session; and the
# main window's peak memory on the large .docx (Seek, Change Word, Scan).
#   bench/large_document.sh [BUILD_DIR]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR"
"$build/src/verbatrix-install" --no-desktop-entry >/dev/null

python3 - "$work" <<'PY'
import random, sys, zipfile
random.seed(11)
work = sys.argv[1]
words = ("the report was sent to their office before the meeting and there was no time to read it "
         "so its effect on the plan was less than we hoped then again the form came from accounts "
         "which is why we lost track of the budget principal and interest").split()
sentences, n = [], 0
while n < 1_000_000:
    s = [random.choice(words) for _ in range(random.randint(8, 20))]
    s[0] = s[0].capitalize()
    sentences.append(s)
    n += len(s)
paragraphs = [" ".join(" ".join(s) + "." for s in sentences[i:i + 5]) for i in range(0, len(sentences), 5)]
text = "\n".join(paragraphs) + "\n"
open(work + "/big.txt", "w").write(text)
open(work + "/big.md", "w").write("\n\n".join(paragraphs) + "\n")
ns = ('xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')
rpr = '<w:rPr><w:rFonts w:ascii="Calibri" w:hAnsi="Calibri"/><w:lang w:val="en-GB"/></w:rPr>'
def runs(p):
    ws = p.split(" ")
    return "".join('<w:r w:rsidRPr="00%06X">%s<w:t xml:space="preserve">%s </w:t></w:r>' %
                   (random.randrange(1 << 24), rpr, " ".join(ws[i:i + 6])) for i in range(0, len(ws), 6))
head = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document ' + ns + '><w:body>'
tail = '<w:sectPr/></w:body></w:document>'
types = ('<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
         '<Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" '
         'ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>')
def docx(name, xml):
    with zipfile.ZipFile(work + "/" + name, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", types)
        z.writestr("word/document.xml", xml)
docx("big.docx", head + "".join('<w:p w:rsidR="00A1B2C3" w:rsidRDefault="00A1B2C3"><w:pPr><w:spacing w:after="120"/></w:pPr>'
                                + runs(p) + '</w:p>' for p in paragraphs) + tail)
# Mostly markup: a few words, then empty runs up to 250 MB.
empty = '<w:r>' + rpr + '</w:r>'
filler = '<w:p><w:r><w:t>Their dog sat there all day long.</w:t></w:r>' + empty * ((250 << 20) // len(empty)) + '</w:p>'
docx("markup.docx", head + filler + tail)
with open(work + "/huge.txt", "w") as f:
    chunk = text[: 1 << 20]
    for _ in range(250):
        f.write(chunk)
PY

echo "document      size        text    peak (scan)   goal 5 x text + 40 MB   outcome"
for doc in big.txt big.md big.docx markup.docx huge.txt; do
  units=$(python3 -c "import sys; print(len(open(sys.argv[1], encoding='utf-8').read().encode('utf-16-le')) // 2)" "$work/big.txt")
  case $doc in markup.docx) units=33 ;; huge.txt) units=$((250 << 20)) ;; esac
  /usr/bin/time -f "%M %e" -o "$work/mem" "$build/src/verbatrix-cli" scan "$work/$doc" >/dev/null 2>"$work/err" && rc=0 || rc=$?
  read -r kb secs < <(tail -n 1 "$work/mem")
  printf '%-12s %6.1f MB  %6.1f MB  %7.1f MB  %6.1f MB  exit %d in %s s %s\n' "$doc" \
    "$(echo "$(stat -c %s "$work/$doc") / 1048576" | bc -l)" "$(echo "$units * 2 / 1048576" | bc -l)" \
    "$(echo "$kb / 1024" | bc -l)" "$(echo "$units * 10 / 1048576 + 40" | bc -l)" "$rc" "$secs" "$(head -c 120 "$work/err")"
done

for doc in big.docx big.txt; do
  cp "$work/$doc" "$work/edit-$doc"
  VX_LARGE_DOCUMENT="$work/edit-$doc" "$build/bench/component_bench" --benchmark_filter=LargeDocument
done

# The window on the large .docx: its peak memory, Qt included.
VX_LARGE_DOCUMENT="$work/big.docx" "$build/bench/window_memory_bench"
