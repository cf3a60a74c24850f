# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file carries the licence's SPDX line, and scripts/add-spdx.sh
# gives it to one that lacks it without touching one that has it.
source "$(dirname "$0")/lib.sh"

"$SOURCE_DIR/scripts/add-spdx.sh" --check "$SOURCE_DIR" >"$SCRATCH/missing" 2>&1 ||
    fail "files without the SPDX line: $(cat "$SCRATCH/missing")"

# A small tree of each kind, twice through the script.
tree=$SCRATCH/tree
mkdir -p "$tree/src/a" "$tree/tests/desktop" "$tree/cmake" "$tree/notes"
printf '#include "a/A.h"\n' >"$tree/src/a/A.cpp"
printf '// SPDX-License-Identifier: GPL-3.0-or-later\n#pragma once\n' >"$tree/src/a/A.h"
printf '#!/usr/bin/env bash\necho hi\n' >"$tree/tests/desktop/run.sh"
chmod +x "$tree/tests/desktop/run.sh"
printf 'set(A 1)\n' >"$tree/cmake/A.cmake"
printf 'add_subdirectory(src)\n' >"$tree/CMakeLists.txt"
printf 'int x;\n' >"$tree/notes/loose.cpp"
"$SOURCE_DIR/scripts/add-spdx.sh" --check "$tree" >/dev/null 2>&1 && fail "--check passed a tree that lacks the line"
"$SOURCE_DIR/scripts/add-spdx.sh" "$tree" || fail "add-spdx.sh failed"
cp -a "$tree" "$SCRATCH/once"
"$SOURCE_DIR/scripts/add-spdx.sh" "$tree" || fail "add-spdx.sh failed a second time"
diff -r "$SCRATCH/once" "$tree" >/dev/null || fail "a second run changed files"
"$SOURCE_DIR/scripts/add-spdx.sh" --check "$tree" >/dev/null 2>&1 || fail "--check after add-spdx.sh failed"

while IFS='|' read -r file expected; do
    expect "$file" "$expected" "$(paste -sd '|' "$tree/$file")"
done <<'CASES'
src/a/A.cpp|// SPDX-License-Identifier: GPL-3.0-or-later|#include "a/A.h"
src/a/A.h|// SPDX-License-Identifier: GPL-3.0-or-later|#pragma once
tests/desktop/run.sh|#!/usr/bin/env bash|# SPDX-License-Identifier: GPL-3.0-or-later|echo hi
cmake/A.cmake|# SPDX-License-Identifier: GPL-3.0-or-later|set(A 1)
CMakeLists.txt|# SPDX-License-Identifier: GPL-3.0-or-later|add_subdirectory(src)
notes/loose.cpp|int x;
CASES
[[ -x $tree/tests/desktop/run.sh ]] || fail "the script lost its x bit"

finish
