#!/usr/bin/env python3
"""The layer check itself: a tree that follows the layers passes, and an
include across the window system's rows or a link against the layers fails.

Argument: the path of scripts/check-layers.
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = None

LINKS_THAT_FOLLOW = """quib_core
quib_kernel quib_core quib_win16
quib_gdi quib_kernel
quib_user quib_gdi quib_winnls quib_backend_api
quib_params quib_program quib_window_system
"""


def write(root, path, text):
    file = root / path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text, encoding="utf-8")


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)
        write(self.root, "platform/kernel/profile.h", "#pragma once\n")
        write(self.root, "platform/gdi/font.h", '#pragma once\n#include "platform/kernel/profile.h"\n')
        write(self.root, "platform/user/painting.h", '#pragma once\n#include "platform/gdi/font.h"\n')
        self.links = self.root / "layer-links.txt"
        self.links.write_text(LINKS_THAT_FOLLOW, encoding="utf-8")

    def tearDown(self):
        self.folder.cleanup()

    def check(self):
        return subprocess.run([sys.executable, CHECK, str(self.root), str(self.links)], capture_output=True,
                              text=True)

    def test_a_tree_that_follows_the_layers_passes(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_an_include_up_across_the_window_systems_rows_fails(self):
        write(self.root, "platform/gdi/brushes.cpp", '#include "platform/user/painting.h"\n')
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("platform/gdi/brushes.cpp: gdi may not include platform/user/painting.h (user)", result.stdout)

    def test_a_back_edge_in_the_link_graph_fails(self):
        self.links.write_text(LINKS_THAT_FOLLOW + "quib_kernel quib_user\n", encoding="utf-8")
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("target quib_kernel: kernel may not link quib_user (user)", result.stdout)

    def test_a_link_hidden_in_a_generator_expression_is_seen(self):
        self.links.write_text(LINKS_THAT_FOLLOW + "quib_backend_x11 $<IF:$<BOOL:1>,quib_sdl_door,quib_core>\n",
                              encoding="utf-8")
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("backend_x11 may not link quib_sdl_door (sdl_module)", result.stdout)

    def test_a_target_of_no_layer_fails(self):
        self.links.write_text(LINKS_THAT_FOLLOW + "quib_newthing quib_core\n", encoding="utf-8")
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("target quib_newthing: belongs to no layer", result.stdout)


if __name__ == "__main__":
    CHECK = sys.argv.pop(1)
    unittest.main()
