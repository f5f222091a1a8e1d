#!/usr/bin/env bash
# The layer check passes a tree whose includes point down and fails one whose
# includes reach up a layer, up a runtime room or across to a peer room,
# naming the file, the line and both sides.
set -euo pipefail
check="$(dirname "$0")/../../scripts/check_layers.py"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

src="$scratch/src"
mkdir -p "$src/runtime/core" "$src/runtime/ui" "$src/runtime/audio" "$src/util" "$src/app" "$src/sim"
printf '#pragma once\n' >"$src/runtime/core/World.h"
printf '#pragma once\n#include "runtime/core/World.h"\n' >"$src/runtime/ui/Text.h"
printf '#pragma once\n#include <string>\n#include "runtime/ui/Text.h"\n' >"$src/util/TextUtil.h"
printf '#include "sim/Phone.h"\n#include "util/TextUtil.h"\n' >"$src/app/App.cpp"
printf '#pragma once\n#include "runtime/core/World.h"\n' >"$src/sim/Phone.h"
python3 "$check" "$src" || { echo "a clean tree failed the check"; exit 1; }

printf '#pragma once\n\n#include "runtime/ui/Text.h"\n' >"$src/runtime/core/Object.h"
printf '#include "runtime/ui/Text.h"\n' >"$src/runtime/audio/AudioSource.cpp"
printf '#include "app/App.h"\n' >"$src/util/Up.cpp"
printf '#include "sim/Phone.h"\n' >"$src/util/Sim.cpp"
status=0
python3 "$check" "$src" >"$scratch/out" || status=$?
[ "$status" -eq 1 ] || { echo "the check exited with $status on upward includes"; cat "$scratch/out"; exit 1; }
expect() { grep -qF "$1" "$scratch/out" || { echo "missing: $1"; cat "$scratch/out"; exit 1; }; }
expect "src/runtime/core/Object.h:3: runtime room core includes runtime/ui/Text.h and reaches up to room ui"
expect "src/runtime/audio/AudioSource.cpp:1: runtime room audio includes runtime/ui/Text.h from its peer room ui"
expect "src/util/Up.cpp:1: layer util includes app/App.h and reaches up to layer app"
expect "src/util/Sim.cpp:1: util includes sim/Phone.h (sim); only app wires sim in"
[ "$(wc -l <"$scratch/out")" -eq 4 ] || { echo "unexpected extra findings"; cat "$scratch/out"; exit 1; }
