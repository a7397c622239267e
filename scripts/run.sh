#!/usr/bin/env bash
# Builds what running Verbatrix needs (the programs, the document component,
# the installation data and the man pages), installs it for this user and
# starts it on DOCUMENT (or on the shipped sample document when none is given).
# A second run with nothing changed neither rebuilds nor reinstalls.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if [ ! -f build/build.ninja ]; then
  echo "Building Verbatrix for the first time; this takes a few minutes."
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j "$(nproc)" --target programs

folder="${XDG_DATA_HOME:-$HOME/.local/share}/verbatrix"
# Installed once per build: the stamp is newer than everything installed from.
stamp="$folder/.installed-build"
if [ ! -x "$folder/bin/verbatrix" ] || [ ! -f "$stamp" ] ||
   [ -n "$(find build/src/verbatrix build/src/verbatrix-cli build/src/verbatrix-install build/stage.stamp \
           -newer "$stamp" 2>/dev/null)" ]; then
  ./build/src/verbatrix-install
  touch "$stamp"
fi

document="${1:-$folder/Samples/sample.docx}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a "$folder/bin/verbatrix" "$document"
fi
exec "$folder/bin/verbatrix" "$document"
