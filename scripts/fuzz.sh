#!/usr/bin/env bash
# Builds the libFuzzer entry points (fuzz/<reader>_fuzz.cpp) with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs each for a while.
#   scripts/fuzz.sh [SECONDS_PER_READER] [READER...]
# Not part of CI; needs Debian's clang and libclang-rt-dev (libFuzzer), which
# it installs when missing. Corpora and findings stay in
# build-fuzz/corpus/<reader> and build-fuzz/findings/<reader>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"
shift || true
if ! command -v clang++ >/dev/null || ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi
build=build-fuzz
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DVERBATRIX_FUZZ=ON -DVERBATRIX_TESTS=OFF -DVERBATRIX_BENCH=OFF >/dev/null
readers=("$@")
if [ ${#readers[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do readers+=("$(basename "$source" _fuzz.cpp)"); done
fi
for reader in "${readers[@]}"; do
  cmake --build "$build" -j"$(nproc)" --target "${reader}_fuzz"
done
for reader in "${readers[@]}"; do
  corpus="$build/corpus/$reader" findings="$build/findings/$reader"
  mkdir -p "$corpus" "$findings"
  # Seeds: the installed data files the reader reads.
  case "$reader" in
    lexicon) cp install/Data/lexicon/*.lex "$corpus/" 2>/dev/null || true ;;
    record) cp install/Configurations/* "$corpus/" 2>/dev/null || true ;;
  esac
  echo "== $reader: $seconds s"
  "$build/fuzz/${reader}_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" 2>&1 | grep -E "^(stat::|==|SUMMARY|Done)" || true
  echo "findings: $(find "$findings" -type f | wc -l)"
done
