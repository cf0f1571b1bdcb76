"""Tests of the fonts' set-up in a fresh clone, on a machine that cannot reach the package registry.

BUILD_DIR names a build, whose fonts are the ones that the set-up must give. The user's cache is a folder of the test.
"""

import hashlib
import io
import os
import pathlib
import shutil
import socket
import subprocess
import tarfile
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts/fetch-fonts"
FONTS = pathlib.Path(os.environ["BUILD_DIR"]) / "share/kovrelandine/fonts"
# The display font's files, and where its package keeps them.
IN_PACKAGE = {"Skranji-Regular.ttf": "400Regular/Skranji_400Regular.ttf", "Skranji-LICENSE.txt": "LICENSE_FONT"}
PATIENCE_SECONDS = 30


class FetchFontsTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.cache = self.folder / "cache/kovrelandine"
        self.published = {name: (FONTS / name).read_bytes() for name in IN_PACKAGE}
        # A port that is bound but not listening refuses every connection, as a machine without a route does.
        closed = self.enterContext(socket.socket())
        closed.bind(("127.0.0.1", 0))
        proxy = f"http://127.0.0.1:{closed.getsockname()[1]}"
        self.environment = {
            **os.environ,
            "XDG_CACHE_HOME": str(self.folder / "cache"),
            "npm_config_cache": str(self.folder / "npm"),
            "npm_config_https_proxy": proxy,
            "npm_config_proxy": proxy,
        }

    def fetch_fonts(self):
        """Runs the script in a fresh clone, and returns the run and the clone's fonts."""
        clone = pathlib.Path(tempfile.mkdtemp(dir=self.folder))
        (clone / "scripts").mkdir()
        shutil.copy(SCRIPT, clone / "scripts")
        script = clone / "scripts/fetch-fonts"
        run = subprocess.run([script], env=self.environment, capture_output=True, text=True, timeout=PATIENCE_SECONDS)
        return run, clone / "build/fonts"

    def serve(self, files):
        """Puts an npm on the path that hands out a package with these files, as the registry would."""
        package = self.folder / "package.tgz"
        with tarfile.open(package, "w:gz") as archive:
            for name, content in files.items():
                member = tarfile.TarInfo(f"package/{IN_PACKAGE[name]}")
                member.size = len(content)
                archive.addfile(member, io.BytesIO(content))
        tools = self.folder / "tools"
        tools.mkdir(exist_ok=True)
        npm = tools / "npm"
        npm.write_text(f"#!/bin/sh\ncp '{package}' skranji.tgz && echo skranji.tgz\n")
        npm.chmod(0o755)
        self.environment["PATH"] = f"{tools}:{os.environ['PATH']}"

    def assert_display_font_in(self, folder):
        self.assertEqual({name: (folder / name).read_bytes() for name in IN_PACKAGE}, self.published)

    def assert_set_up(self, fonts):
        self.assert_display_font_in(fonts)
        text_font = {"arial.ttf", "LiberationSans-LICENSE.txt"}
        self.assertEqual({file.name for file in fonts.iterdir()}, {*IN_PACKAGE, *text_font})

    def test_without_the_registry_it_soon_says_why_and_how_to_set_up_by_hand(self):
        run, fonts = self.fetch_fonts()
        self.assertEqual(run.returncode, 1)
        self.assertIn("@expo-google-fonts/skranji", run.stderr)
        self.assertIn("ECONNREFUSED", run.stderr)
        self.assertIn(str(self.cache), run.stderr)
        for name, where in IN_PACKAGE.items():
            self.assertIn(where, run.stderr)
            self.assertIn(f"{hashlib.sha256(self.published[name]).hexdigest()}  {name}\n", run.stderr)
        self.assertFalse(fonts.exists())

    def test_a_clone_after_one_fetch_needs_no_network(self):
        self.serve(self.published)
        run, fonts = self.fetch_fonts()
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assert_set_up(fonts)

        self.environment["PATH"] = os.environ["PATH"]
        run, fonts = self.fetch_fonts()
        self.assertEqual((run.returncode, run.stdout, run.stderr), (0, "", ""))
        self.assert_set_up(fonts)

    def test_a_damaged_copy_in_the_cache_is_fetched_anew(self):
        font, licence = self.published["Skranji-Regular.ttf"], self.published["Skranji-LICENSE.txt"]
        self.serve(self.published)
        for damage, kept in (
            ("cut short", {"Skranji-Regular.ttf": font[:1000], "Skranji-LICENSE.txt": licence}),
            ("one byte changed", {"Skranji-Regular.ttf": font, "Skranji-LICENSE.txt": licence.replace(b"a", b"e", 1)}),
            ("without its licence", {"Skranji-Regular.ttf": font}),
        ):
            with self.subTest(damage):
                shutil.rmtree(self.cache, ignore_errors=True)
                self.cache.mkdir(parents=True)
                for name, content in kept.items():
                    (self.cache / name).write_bytes(content)
                run, fonts = self.fetch_fonts()
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertIn("damaged", run.stderr)
                self.assert_set_up(fonts)
                self.assert_display_font_in(self.cache)

    def test_a_package_unlike_the_published_one_is_not_used(self):
        self.serve({**self.published, "Skranji-Regular.ttf": b"not a font"})
        run, fonts = self.fetch_fonts()
        self.assertEqual(run.returncode, 1)
        self.assertIn("checksum", run.stderr)
        self.assertFalse(fonts.exists())
        self.assertFalse((self.cache / "Skranji-Regular.ttf").exists())


if __name__ == "__main__":
    unittest.main()
