#!/usr/bin/env python3
"""scripts/check-layers.py on small trees with one include each, and on the real tree."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, "..", ".."))
CHECK = os.path.join(REPO, "scripts", "check-layers.py")


def run(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


def tree(case, files):
    """A temporary tree of {path: text}; every file starts with a comment, so includes are on line 2."""
    root = tempfile.mkdtemp(prefix="layers-")
    case.addCleanup(shutil.rmtree, root)
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write("// fixture\n" + text)
    return root


class BrokenRules(unittest.TestCase):
    CASES = [
        ("engine/core/Object.cpp", '#include "engine/render/Mesh.h"\n',
         "engine/core/Object.cpp:2: engine layer 'core' includes engine/render/Mesh.h from the higher layer 'render'"),
        ("engine/render/Mesh.cpp", '#include "engine/desktop/Window.h"\n',
         "engine/render/Mesh.cpp:2: engine layer 'render' includes engine/desktop/Window.h from the higher layer 'desktop'"),
        ("engine/scene/Loader.cpp", '#include "game/core/Tags.h"\n',
         "engine/scene/Loader.cpp:2: the engine includes the game (game/core/Tags.h)"),
        ("game/core/Ball.cpp", '#include "game/flow/Menu.h"\n',
         "game/core/Ball.cpp:2: game layer 'core' includes game/flow/Menu.h from the higher layer 'flow'"),
        ("game/team/Player.cpp", '#include "game/Setup.h"\n',
         "game/team/Player.cpp:2: game layer 'team' includes game/Setup.h from the higher layer 'set-up'"),
        ("game/team/Player.h", "#include <SDL2/SDL.h>\n",
         "game/team/Player.h:2: game header includes the library header <SDL2/SDL.h>"),
        ("game/core/Ball.h", "#include <nlohmann/json.hpp>\n",
         "game/core/Ball.h:2: game header includes the library header <nlohmann/json.hpp>"),
        ("game/core/Ball.h", "#include <btBulletDynamicsCommon.h>\n",
         "game/core/Ball.h:2: game header includes the library header <btBulletDynamicsCommon.h>"),
        ("engine/render/Texture.h", "#include <epoxy/gl.h>\n",
         "engine/render/Texture.h:2: engine header includes the library header <epoxy/gl.h>"),
        ("game/presentation/Hud.cpp", '#include "engine/render/GlApi.h"\n',
         "game/presentation/Hud.cpp:2: the game includes engine/render/GlApi.h"),
        ("engine/render/Mesh.cpp", "#include <epoxy/gl.h>\n",
         "engine/render/Mesh.cpp:2: includes <epoxy/gl.h>; GL is reached through engine/render/GlApi.h"),
        ("engine/web/Loop.h", "#include <GLES3/gl3.h>\n",
         "engine/web/Loop.h:2: engine header includes the library header <GLES3/gl3.h>"),
        ("engine/gadgets/Thing.cpp", "",
         "engine/gadgets/Thing.cpp:1: engine folder 'gadgets' is not in the engine's layer list"),
        # A layer's detail/ headers are its own .cpp files' business, and nobody else's.
        ("engine/physics/Rigidbody.h", '#include "engine/physics/detail/BulletWorld.h"\n',
         "engine/physics/Rigidbody.h:2: engine/physics/detail/BulletWorld.h is a detail header of the "
         "engine layer 'physics'"),
        ("engine/render/Mesh.cpp", '#include "engine/physics/detail/BulletWorld.h"\n',
         "engine/render/Mesh.cpp:2: engine/physics/detail/BulletWorld.h is a detail header of the "
         "engine layer 'physics'"),
        ("engine/render/Mesh.cpp", '#include "../physics/detail/BulletWorld.h"\n',
         "engine/render/Mesh.cpp:2: engine/physics/detail/BulletWorld.h is a detail header of the "
         "engine layer 'physics'"),
        ("engine/audio/detail/Mixer.h", '#include "engine/physics/detail/BulletWorld.h"\n',
         "engine/audio/detail/Mixer.h:2: engine/physics/detail/BulletWorld.h is a detail header of "
         "the engine layer 'physics'"),
        ("game/core/Ball.cpp", '#include "engine/physics/detail/BulletWorld.h"\n',
         "game/core/Ball.cpp:2: engine/physics/detail/BulletWorld.h is a detail header of the engine "
         "layer 'physics'"),
        # Only a detail/ folder directly under an engine layer may hold library types.
        ("engine/physics/bodies/detail/Shape.h", "#include <btBulletDynamicsCommon.h>\n",
         "engine/physics/bodies/detail/Shape.h:2: engine header includes the library header "
         "<btBulletDynamicsCommon.h>"),
        ("game/core/detail/Ball.h", "#include <SDL2/SDL.h>\n",
         "game/core/detail/Ball.h:2: game header includes the library header <SDL2/SDL.h>"),
    ]

    def test_each_bad_include_fails_naming_file_line_and_rule(self):
        for path, text, message in self.CASES:
            with self.subTest(path=path, text=text):
                result = run(tree(self, {path: text}))
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(message, result.stdout)
                self.assertEqual(len(result.stdout.splitlines()), 1, result.stdout)


class AllowedIncludes(unittest.TestCase):
    def test_downward_includes_set_up_files_and_library_headers_in_sources_pass(self):
        root = tree(self, {
            "engine/desktop/Window.cpp": '#include <SDL2/SDL.h>\n#include "engine/render/Mesh.h"\n',
            "engine/runtime/Engine.cpp": '#include "engine/core/Object.h"\n',
            "game/flow/Menu.cpp": '#include "game/core/Tags.h"\n#include "engine/desktop/Window.h"\n',
            "game/presentation/HudComponents.cpp": '#include "game/team/Player.h"\n',
            "game/Setup.cpp": '#include "game/flow/Menu.h"\n',
            "game/core/Ball.cpp": "#include <nlohmann/json.hpp>\n",
            "engine/render/GlApi.h": "#include <GLES3/gl3.h>\n#include <epoxy/gl.h>\n",
            "engine/web/WebLoop.cpp": '#include "engine/desktop/Window.h"\n',
        })
        result = run(root)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout, "")

    def test_a_layers_detail_headers_hold_library_types_for_its_own_sources(self):
        root = tree(self, {
            "engine/physics/detail/BulletWorld.h":
                '#include <btBulletDynamicsCommon.h>\n#include "engine/physics/detail/Convert.h"\n'
                '#include "engine/math/Vec3.h"\n',
            "engine/physics/detail/Convert.h": "#include <LinearMath/btTransform.h>\n",
            "engine/physics/PhysicsStep.cpp": '#include "engine/physics/detail/BulletWorld.h"\n',
            "engine/physics/detail/Convert.cpp": '#include "engine/physics/detail/Convert.h"\n',
            "engine/physics/Raycast.cpp": '#include "detail/BulletWorld.h"\n',
        })
        result = run(root)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout, "")

    def test_the_real_tree_keeps_its_layers(self):
        result = run(REPO)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
