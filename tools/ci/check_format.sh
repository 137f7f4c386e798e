#!/usr/bin/env bash
# Format check: every tracked .cpp and .h is as clang-format (.clang-format at the root) writes it.
# Runs beside the build, so two at a time. Prints each file that differs with the first
# differences; `clang-format -i <file>` mends one.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
files=$(git ls-files '*.cpp' '*.h' | wc -l)
if git ls-files -z '*.cpp' '*.h' | xargs -0 -n 40 -P 2 clang-format --dry-run -Werror --ferror-limit=3; then
  echo "format check: $files files as clang-format writes them ($(clang-format --version))"
else
  echo "format check: the files above differ from clang-format's output; run clang-format -i on them"
  exit 1
fi
