#!/usr/bin/env python3
"""Fails when an include crosses the layers the wrong way.

    scripts/check-layers.py [ROOT]

The engine's folders and the game's subsystems each form a straight line, lowest first; a file may
include its own layer and any layer below it, never one above. The engine never includes the
game, and no header, engine's or game's, includes a library header (SDL, Bullet, GL/epoxy, JSON,
fmt, stb): the game sees no library type. The game's set-up (the files directly in game/ and each
subsystem's *Components.cpp, which register every type with the engine) sits above all
subsystems. docs/architecture.md draws the same lines.

One narrow exception keeps a layer's private library types out of its public headers: a header in
a folder named detail/ directly under an engine layer (engine/physics/detail/BulletWorld.h) may
include library headers, and only that layer's own .cpp files and the other headers of the same
detail/ folder may include it.

Prints one line per broken rule, "file:line: rule", and exits 1 if there was any.
"""
import os
import re
import sys

ENGINE_LAYERS = ["math", "core", "input", "platform", "ui", "animation", "physics", "audio",
                 "render", "services", "scene", "runtime", "desktop", "web"]
GAME_LAYERS = ["core", "services", "presentation", "ai", "team", "restarts", "flow"]
SETUP = "set-up"

# Library headers, by the first part of their include path or their file name.
LIBRARY_HEADER = re.compile(
    r"^(SDL2?/|SDL[_.]|bullet/|Bullet|bt[A-Z]|LinearMath/|BulletCollision/|BulletDynamics/|"
    r"GL/|GLES|epoxy/|KHR/|nlohmann/|fmt/|stb[_.])")
# The one header that carries the GL declarations (epoxy on the desktop, GLES 3 in the browser) for
# the engine's own sources; the game never includes it.
GL_HEADER = "engine/render/GlApi.h"
# The GL declarations themselves, which differ between the desktop and the browser.
GL_DECLARATIONS = re.compile(r"^(GL/|GLES|epoxy/|KHR/)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")
HEADER_ENDINGS = (".h", ".hpp")
DETAIL = "detail"


def engine_layer(parts):
    """parts: the path below engine/ split on '/'."""
    return parts[0] if len(parts) > 1 else None


def game_layer(parts):
    """parts: the path below game/ split on '/'."""
    if len(parts) == 1 or parts[-1].endswith("Components.cpp"):
        return SETUP
    return parts[0]


def detail_layer(rel):
    """The engine layer whose detail/ folder holds rel (engine/<layer>/detail/<header>), or None."""
    parts = rel.split("/")
    if len(parts) == 4 and parts[0] == "engine" and parts[2] == DETAIL and parts[3].endswith(HEADER_ENDINGS):
        return parts[1]
    return None


def may_include_detail(rel, layer):
    """Whether rel may include a detail header of the engine layer `layer`."""
    parts = rel.split("/")
    if parts[0] != "engine" or len(parts) < 3 or parts[1] != layer:
        return False
    if rel.endswith((".cpp", ".cc")):
        return True
    return detail_layer(rel) == layer


def tree_target(rel, bracket, target):
    """The include as a path from the root: as written for engine/ and game/ paths, or resolved
    against the including file's folder for other quoted paths ("../physics/detail/X.h")."""
    if target.startswith(("engine/", "game/")):
        return target
    if bracket == '"':
        resolved = os.path.normpath(os.path.join(os.path.dirname(rel), target)).replace(os.sep, "/")
        if resolved.startswith(("engine/", "game/")):
            return resolved
    return None


def rank(layers, layer):
    return len(layers) if layer == SETUP else layers.index(layer)


def check_file(root, rel, problems):
    parts = rel.split("/")
    side, below = parts[0], parts[1:]
    if side == "engine":
        layers, here = ENGINE_LAYERS, engine_layer(below)
    else:
        layers, here = GAME_LAYERS, game_layer(below)
    if here is None or (here != SETUP and here not in layers):
        problems.append(f"{rel}:1: {side} folder '{parts[1]}' is not in the {side}'s layer list "
                        f"(scripts/check-layers.py); place it there")
        return
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        lines = f.readlines()
    for number, line in enumerate(lines, 1):
        m = INCLUDE.match(line)
        if not m:
            continue
        bracket, target = m.groups()
        where = f"{rel}:{number}"
        resolved = tree_target(rel, bracket, target)
        hidden = detail_layer(resolved) if resolved else None
        if hidden and not may_include_detail(rel, hidden):
            problems.append(f"{where}: {resolved} is a detail header of the engine layer '{hidden}'; "
                            f"only engine/{hidden}'s .cpp files and its other detail headers may "
                            "include it")
            continue
        if bracket == "<" or not target.startswith(("engine/", "game/")):
            if (rel.endswith(HEADER_ENDINGS) and rel != GL_HEADER and LIBRARY_HEADER.match(target) and
                    detail_layer(rel) is None):
                problems.append(f"{where}: {side} header includes the library header <{target}>; "
                                "library types stay behind engine sources or in an engine layer's "
                                "detail/ headers")
            elif GL_DECLARATIONS.match(target) and rel != GL_HEADER:
                problems.append(f"{where}: includes <{target}>; GL is reached through {GL_HEADER}, "
                                "which picks the desktop's or the browser's declarations")
            continue
        tparts = target.split("/")
        tside = tparts[0]
        if side == "engine" and tside == "game":
            problems.append(f"{where}: the engine includes the game ({target})")
            continue
        if side == "game" and target == GL_HEADER:
            problems.append(f"{where}: the game includes {GL_HEADER}; GL stays behind engine sources")
            continue
        if side == "game" and tside == "engine":
            continue
        there = engine_layer(tparts[1:]) if tside == "engine" else game_layer(tparts[1:])
        if there is None or (there != SETUP and there not in layers):
            problems.append(f"{where}: {target} is in no {tside} layer")
            continue
        if rank(layers, there) > rank(layers, here):
            problems.append(f"{where}: {side} layer '{here}' includes {target} from the higher "
                            f"layer '{there}' (order: {' < '.join(layers)})")


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    problems = []
    for side in ("engine", "game"):
        base = os.path.join(root, side)
        if not os.path.isdir(base):
            continue
        for folder, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    rel = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                    check_file(root, rel, problems)
    for p in problems:
        print(p)
    if problems:
        print(f"check-layers: {len(problems)} include(s) break the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
