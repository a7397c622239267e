#!/usr/bin/env bash
# Builds Verbatrix, installs it for this user and starts it on DOCUMENT (or on
# the shipped sample document when none is given).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
./build/src/verbatrix-install
folder="${XDG_DATA_HOME:-$HOME/.local/share}/verbatrix"
document="${1:-$folder/Samples/sample.docx}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a ./build/src/verbatrix "$document"
fi
exec ./build/src/verbatrix "$document"
