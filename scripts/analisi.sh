#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over every source of the
# project that a build folder compiles, and fails on any finding; then checks
# that every source keeps the layout of .clang-format. The build must have
# run first: the tests include moc's output from it.
#
#   scripts/analisi.sh [BUILD_DIR]        (default: build)
#
# CLANG_TIDY names another clang-tidy; LOTTO_JOBS sets how many run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
SORGENTE="$(pwd -P)"

COSTRUZIONE="$(realpath "${1:-build}")"
DATABASE="$COSTRUZIONE/compile_commands.json"
CLANG_TIDY="${CLANG_TIDY:-clang-tidy-14}"
CLANG_FORMAT="${CLANG_FORMAT:-clang-format-14}"
LAVORI="${LOTTO_JOBS:-$(nproc)}"

[[ -f "$DATABASE" ]] || { echo "analisi: $DATABASE is missing; configure and build first" >&2; exit 2; }
command -v "$CLANG_TIDY" >/dev/null || { echo "analisi: $CLANG_TIDY is not installed" >&2; exit 2; }

# The project's sources the build compiles; moc's and rcc's output lives in
# the build folder and is left out.
sorgenti=()
saltati=()
while IFS= read -r -d '' f; do
    if grep -qF "\"file\": \"$SORGENTE/${f#./}\"" "$DATABASE"; then
        sorgenti+=("${f#./}")
    else
        saltati+=("${f#./}")
    fi
done < <(find ./app ./assets ./bench ./fuzz ./game ./platform ./shared ./tests ./tickets -name '*.cpp' -print0 | sort -z)
((${#sorgenti[@]})) || { echo "analisi: no source of the project is in $DATABASE" >&2; exit 2; }
((${#saltati[@]} == 0)) || echo "analisi: not built in $COSTRUZIONE, not analysed: ${saltati[*]}"

# Each file's findings are printed together, and only when there are some;
# xargs gives the file as the last word, after the tool and the build folder.
esito=0
printf '%s\0' "${sorgenti[@]}" | xargs -0 -n 1 -P "$LAVORI" sh -c '
    uscita="$("$0" -p "$1" --quiet "$2" 2>&1)" ||
        { printf "%s\n" "$uscita" | grep -v "^[0-9]* warnings\{0,1\} generated\.$"; exit 1; }
' "$CLANG_TIDY" "$COSTRUZIONE" || esito=$?
if ((esito)); then
    echo "analisi: clang-tidy found faults (see above)" >&2
    exit 1
fi
command -v "$CLANG_FORMAT" >/dev/null || { echo "analisi: $CLANG_FORMAT is not installed" >&2; exit 2; }
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 "$CLANG_FORMAT" --dry-run --Werror; then
    echo "analisi: sources out of the layout of .clang-format; lay them out with" >&2
    echo "  git ls-files -z '*.cpp' '*.h' | xargs -0 $CLANG_FORMAT -i" >&2
    exit 1
fi
echo "analisi: ${#sorgenti[@]} sources, no finding; the layout kept"
