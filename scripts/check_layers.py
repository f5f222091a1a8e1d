#!/usr/bin/env python3
"""Fails when an include under src/ reaches up a layer, or when a runtime
room reaches up (or across to) another room.

Usage: check_layers.py [SOURCE_ROOT]   (default: the repository's src/)
Prints one line per offending include, naming the file, the line and both
layers, and exits 1; exits 0 and prints nothing when the tree is clean.
"""
import pathlib
import re
import sys

# Higher numbers sit higher; a file may include its own layer or lower ones.
# Layers of one rank are peers and keep out of each other.
LAYERS = {
    "runtime": 0,
    "util": 1,
    "framework": 2,
    "userstate": 3,
    "bridge": 3,
    "session": 4,
    "connect": 5,
    "scenes": 6,
    "app": 7,
}
# The simulated phone stands on the runtime alone; only the app wires it in.
SIM = "sim"
SIM_USERS = {"app", SIM}

ROOMS = {
    "core": 0,
    "values": 1,
    "platform": 2,
    "audio": 3,
    "ui": 3,
    "scenario": 4,
    "frontend": 4,
    "atspi": 4,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(rel):
    """(layer, room) of a path relative to src/, room None outside runtime."""
    parts = rel.split("/")
    layer = parts[0]
    room = parts[1] if layer == "runtime" and len(parts) > 2 else None
    return layer, room


def compare(kind, short, ranks, src, tgt, target, problems, where):
    """Notes an include that reaches up a rank or across to a peer."""
    a, b = ranks[src], ranks[tgt]
    if b > a:
        problems.append(f"{where}: {kind} {src} includes {target} and reaches up to {short} {tgt}")
    elif b == a:
        problems.append(f"{where}: {kind} {src} includes {target} from its peer {short} {tgt}")


def check_include(src_rel, target, problems, where):
    src_layer, src_room = layer_of(src_rel)
    tgt_layer, tgt_room = layer_of(target)
    if tgt_layer not in LAYERS and tgt_layer != SIM:
        return  # a header of this folder or a library's
    if tgt_layer == "runtime" and tgt_room not in ROOMS:
        problems.append(f"{where}: includes {target}, which is in no runtime room")
        return
    if tgt_layer == SIM:
        if src_layer not in SIM_USERS:
            problems.append(f"{where}: {src_layer} includes {target} (sim); only app wires sim in")
        return
    if src_layer == SIM:
        if tgt_layer != "runtime":
            problems.append(f"{where}: sim includes {target} ({tgt_layer}); sim stands on runtime alone")
        return
    if src_layer == tgt_layer:
        if src_layer == "runtime" and src_room != tgt_room:
            compare("runtime room", "room", ROOMS, src_room, tgt_room, target, problems, where)
        return
    compare("layer", "layer", LAYERS, src_layer, tgt_layer, target, problems, where)


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src"
    if not root.is_dir():
        print(f"check_layers: {root} is not a folder", file=sys.stderr)
        return 2
    problems = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        layer, room = layer_of(rel)
        if layer not in LAYERS and layer != SIM:
            problems.append(f"{root.name}/{rel}:1: {layer} is not a known layer")
            continue
        if layer == "runtime" and room not in ROOMS:
            problems.append(f"{root.name}/{rel}:1: file is in no runtime room")
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if m:
                    check_include(rel, m.group(1), problems, f"{root.name}/{rel}:{number}")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
