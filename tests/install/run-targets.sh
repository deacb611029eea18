#!/usr/bin/env bash
# scripts/run builds the two programs and what they need to start, not the tests and benchmarks:
# the commands Ninja would run for the targets it names compile nothing below tests/ or bench/,
# and they make zuno, relatorio and the manuals.
#   run-targets.sh <checkout> <configured build folder>
set -euo pipefail
ROOT="$1" BUILD="$2"
line=$(grep -o 'ZUNO_TARGETS="[^"]*"' "$ROOT/scripts/run" || true)
if [ -z "$line" ]; then
  echo "scripts/run names no targets: it builds everything, tests and benchmarks included"
  exit 1
fi
targets=${line#ZUNO_TARGETS=\"}
targets=${targets%\"}
read -r -a names <<< "$targets"
commands=$(ninja -C "$BUILD" -t commands "${names[@]}")
if grep -E -q "$ROOT/(tests|bench)/" <<< "$commands"; then
  echo "scripts/run would compile tests or benchmarks:"
  grep -E -o "$ROOT/(tests|bench)/[^ ]*" <<< "$commands" | sort -u | head -20
  exit 1
fi
for out in bin/zuno bin/relatorio "bin/ZUNO 2017.pdf" bin/relatorio.pdf; do
  if ! grep -F -q -- "$out" <<< "$commands"; then
    echo "scripts/run does not make $out"
    exit 1
  fi
done
echo "scripts/run builds: ${names[*]} ($(wc -l <<< "$commands") commands)"
