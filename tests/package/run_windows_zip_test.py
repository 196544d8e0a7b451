#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Packs the Windows program as scripts/package-windows.sh does, checks the archive and
plays a short round with the program unpacked from it.

The archive is made into a temporary folder by packaging/windows/make_zip.py, its
SHA-256 checked against the file beside it, its contents listed and unpacked; the
unpacked cure-trainer.exe then plays one round of the end-to-end suite under Wine.
"""

import argparse
import hashlib
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
ROUND = "test_round.PlayedRound.test_left_press_late_in_the_cast_removes_the_dot"


class WindowsZip(unittest.TestCase):
    program = None
    version = None
    clipboard_helper = None
    wine_prefix = None
    shots = None

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="cure-zip-")
        cls.addClassCleanup(cls.work.cleanup)
        out = os.path.join(cls.work.name, "out")
        subprocess.run([sys.executable, os.path.join(ROOT, "packaging/windows/make_zip.py"),
                        "--program", cls.program, "--version", cls.version, "--out", out],
                       check=True, stdout=subprocess.DEVNULL)
        cls.archive = os.path.join(out, f"cure-trainer-{cls.version}-windows-x64.zip")
        cls.folder = f"cure-trainer-{cls.version}"
        cls.unpacked = os.path.join(cls.work.name, "unpacked")
        with zipfile.ZipFile(cls.archive) as packed:
            cls.names = sorted(packed.namelist())
            packed.extractall(cls.unpacked)

    def test_it_holds_the_program_the_read_me_and_the_licence(self):
        self.assertEqual(self.names, [f"{self.folder}/LICENSE.txt", f"{self.folder}/README.txt",
                                      f"{self.folder}/cure-trainer.exe"])
        with open(os.path.join(self.unpacked, self.folder, "cure-trainer.exe"), "rb") as unpacked, \
                open(self.program, "rb") as built:
            self.assertEqual(unpacked.read(), built.read())

    def test_the_read_me_is_for_notepad_in_both_languages(self):
        with open(os.path.join(self.unpacked, self.folder, "README.txt"), "rb") as file:
            data = file.read()
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"), "a UTF-8 signature")
        self.assertNotIn(b"\n", data.replace(b"\r\n", b""), "Windows' line ends only")
        text = data.decode("utf-8-sig")
        self.assertIn("Выполнить в любом случае", text)
        self.assertIn("Run anyway", text)
        self.assertIn("%APPDATA%\\cure-trainer\\cure-trainer.ini", text)

    def test_its_checksum_lies_beside_it(self):
        with open(f"{self.archive}.sha256", encoding="ascii") as file:
            line = file.read()
        with open(self.archive, "rb") as packed:
            digest = hashlib.sha256(packed.read()).hexdigest()
        self.assertEqual(line, f"{digest}  {os.path.basename(self.archive)}\n")

    def test_the_unpacked_program_plays_a_round(self):
        result = subprocess.run(
            [sys.executable, os.path.join(ROOT, "tests/e2e/run_e2e.py"),
             "--program", os.path.join(self.unpacked, self.folder, "cure-trainer.exe"),
             "--clipboard-helper", self.clipboard_helper, "--wine-prefix", self.wine_prefix,
             "--shots", self.shots, ROUND],
            capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True, help="the built cure-trainer.exe")
    parser.add_argument("--version", required=True, help="the project's version")
    parser.add_argument("--clipboard-helper", required=True)
    parser.add_argument("--wine-prefix", required=True)
    parser.add_argument("--shots", required=True, help="where the round's screenshots go")
    arguments = parser.parse_args()
    WindowsZip.program = os.path.abspath(arguments.program)
    WindowsZip.version = arguments.version
    WindowsZip.clipboard_helper = os.path.abspath(arguments.clipboard_helper)
    WindowsZip.wine_prefix = os.path.abspath(arguments.wine_prefix)
    WindowsZip.shots = os.path.abspath(arguments.shots)
    suite = unittest.TestLoader().loadTestsFromTestCase(WindowsZip)
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
