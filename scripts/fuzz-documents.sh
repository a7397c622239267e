#!/usr/bin/env bash
# Fuzzes the document readers (.txt, .md, .docx, .odt) with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer, each for SECONDS (default
# 120), starting from small seed documents. Not part of CI.
#   scripts/fuzz-documents.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"
export CCACHE_DIR="${CCACHE_DIR:-/work/ccache}" CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD/..}" CCACHE_NOHASHDIR=1
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache \
  -DVERBATRIX_FUZZ=ON -DVERBATRIX_TESTS=OFF -DVERBATRIX_BENCH=OFF >/dev/null
cmake --build build-fuzz --target text_fuzz markdown_fuzz docx_fuzz odt_fuzz

seeds=build-fuzz/fuzz-seeds
mkdir -p "$seeds"/{text,markdown,docx,odt}
python3 - "$seeds" <<'PY'
import sys, zipfile, io
d = sys.argv[1]
open(d + "/text/a.txt", "wb").write(b"Their dog sat over there.\r\nThe table be-\nlow, then\ttheir\xc2\xa0house.\n\nNew paragraph.")
open(d + "/text/b.txt", "wb").write("\ufeffTheir w\u00f6rd \U0001F642 there.".encode("utf-16"))
open(d + "/text/c.txt", "wb").write(b"Caf\xe9 \x93quoted\x94 there.")
open(d + "/markdown/a.md", "wb").write(b"---\ntitle: x\n---\n# Their\n\n- item `code` [link](http://x \"t\") <b>html</b>\n  wrapped there\n\n> quote\n> more\n\n```\ncode\n```\n\n    indented\n\n[r]: http://y\n")
def z(path, entries):
    b = io.BytesIO()
    with zipfile.ZipFile(b, "w", zipfile.ZIP_DEFLATED) as f:
        for n, c in entries:
            f.writestr(n, c)
    open(path, "wb").write(b.getvalue())
w = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
z(d + "/docx/a.docx", [("word/document.xml", '<?xml version="1.0"?><w:document ' + w + '><w:body><w:p><w:r><w:t>the</w:t></w:r>'
  '<w:r><w:rPr><w:b/></w:rPr><w:t>ir</w:t><w:softHyphen/><w:t xml:space="preserve"> dog </w:t><w:tab/></w:r></w:p>'
  '<w:tbl><w:tr><w:tc><w:p><w:r><w:t>cell there</w:t></w:r></w:p></w:tc></w:tr></w:tbl></w:body></w:document>')])
t = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
     'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"')
z(d + "/odt/a.odt", [("mimetype", "application/vnd.oasis.opendocument.text"),
  ("content.xml", '<?xml version="1.0"?><office:document-content ' + t + '><office:body><office:text>'
   '<text:p>The<text:s text:c="2"/>the<text:span>ir</text:span> dog<text:tab/> there\u00ad.</text:p>'
   '<text:h>Head <text:line-break/>line</text:h></office:text></office:body></office:document-content>')])
for kind, name in (("docx", "word/document.xml"), ("odt", "content.xml")):
    src = zipfile.ZipFile(d + "/" + kind + "/a." + kind).read(name)
    open(d + "/" + kind + "/a.xml", "wb").write(src)
PY

for reader in ${READERS:-text markdown docx odt}; do
  mkdir -p "build-fuzz/corpus/$reader"
  echo "== $reader: $seconds s"
  "build-fuzz/fuzz/${reader}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/${reader}-" "build-fuzz/corpus/$reader" "$seeds/$reader" 2>&1 |
    grep -E "^(stat::|Done|==[0-9]+==ERROR|SUMMARY)" || true
done
