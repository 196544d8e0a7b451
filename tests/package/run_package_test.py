#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Builds the Debian package from a build tree, unpacks it and starts what it holds.

The package is made as scripts/package.sh makes it (CPack, dependencies from
dpkg-shlibdeps), into a temporary folder; dpkg-deb -x unpacks it beside it, and the
unpacked program is started on a private X desktop until its four windows show.
"""

import argparse
import glob
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from desktop import Desktop  # noqa: E402
from frontends import QtFrontend  # noqa: E402
from trainer_app import Trainer  # noqa: E402
from xtools import XTools  # noqa: E402

ICON_SIZES = (16, 22, 24, 32, 48)


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


class UnpackedPackage(unittest.TestCase):
    build_dir = None
    shots = None

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="cure-package-")
        cls.addClassCleanup(cls.work.cleanup)
        subprocess.run(["cpack", "--config", os.path.join(cls.build_dir, "CPackConfig.cmake"),
                        "-B", os.path.join(cls.work.name, "out")],
                       check=True, stdout=subprocess.DEVNULL)
        packages = glob.glob(os.path.join(cls.work.name, "out", "*.deb"))
        if len(packages) != 1:
            raise AssertionError(f"expected one package, CPack made {packages}")
        cls.package = packages[0]
        cls.root = os.path.join(cls.work.name, "root")
        subprocess.run(["dpkg-deb", "-x", cls.package, cls.root], check=True)

    def test_its_dependencies_come_from_the_binary(self):
        depends = subprocess.run(["dpkg-deb", "-f", self.package, "Depends"], check=True,
                                 capture_output=True, text=True).stdout
        for library in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libstdc++6", "libc6"):
            self.assertRegex(depends, rf"\b{re.escape(library)} \(>= ", depends)
        self.assertRegex(depends, r"(^|, )qt6-translations-l10n(,|$)", depends)

    def test_the_desktop_entry_is_valid_and_russian(self):
        entry = os.path.join(self.root, "usr/share/applications/cure-trainer.desktop")
        result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout.strip(), "", "no warnings or hints either")
        with open(entry, encoding="utf-8") as file:
            text = file.read()
        self.assertIn("Name[ru]=Тренажер ворнеля\n", text)
        self.assertRegex(text, r"\nName=[A-Za-z ]+\n", "an English name for other locales")
        self.assertRegex(text, r"\nComment\[ru\]=.+\n")
        self.assertIn("Exec=cure-trainer\n", text)
        self.assertIn("Icon=cure-trainer\n", text)

    def test_an_icon_in_every_size_of_the_theme(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                path = os.path.join(self.root, f"usr/share/icons/hicolor/{size}x{size}/apps/"
                                               "cure-trainer.png")
                self.assertEqual(png_size(path), (size, size))

    def test_the_unpacked_program_starts(self):
        desktop = Desktop(self.shots)
        try:
            desktop.start()
            xtools = XTools(desktop.env)
            config = os.path.join(self.work.name, "config")
            program = QtFrontend(os.path.join(self.root, "usr/bin/cure-trainer"))
            trainer = Trainer(desktop, xtools, program, "package-program.log",
                              {"XDG_CONFIG_HOME": config})
            self.assertTrue(trainer.running())
            xtools.screenshot(os.path.join(self.shots, "package-started.png"))
            trainer.stop()
        finally:
            desktop.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build-dir", required=True, help="the configured and built tree")
    parser.add_argument("--shots", required=True, help="where the screenshot and logs go")
    arguments = parser.parse_args()
    UnpackedPackage.build_dir = os.path.abspath(arguments.build_dir)
    UnpackedPackage.shots = os.path.abspath(arguments.shots)
    os.makedirs(UnpackedPackage.shots, exist_ok=True)
    suite = unittest.TestLoader().loadTestsFromTestCase(UnpackedPackage)
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
