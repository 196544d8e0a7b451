#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Packs the Windows program for players: cure-trainer-<version>-windows-x64.zip.

The archive holds one folder, cure-trainer-<version>, with the program, the players'
read-me (Russian and English) and the licence; the read-me and the licence get
Windows' line ends and the read-me a UTF-8 signature, so Notepad shows them right.
Beside the archive goes its SHA-256 in sha256sum's format, for `sha256sum -c` and for
PowerShell's Get-FileHash.
"""

import argparse
import hashlib
import os
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")


def text_for_windows(path, signature):
    with open(path, encoding="utf-8") as source:
        text = source.read()
    data = text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8")
    return (b"\xef\xbb\xbf" if signature else b"") + data


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True, help="the built cure-trainer.exe")
    parser.add_argument("--version", required=True, help="the project's version")
    parser.add_argument("--out", required=True, help="the folder the archive goes to")
    arguments = parser.parse_args()

    name = f"cure-trainer-{arguments.version}-windows-x64"
    folder = f"cure-trainer-{arguments.version}"
    os.makedirs(arguments.out, exist_ok=True)
    archive = os.path.join(arguments.out, f"{name}.zip")
    with zipfile.ZipFile(archive, "w", compression=zipfile.ZIP_DEFLATED,
                         compresslevel=9) as packed:
        packed.write(arguments.program, f"{folder}/cure-trainer.exe")
        packed.writestr(f"{folder}/README.txt",
                        text_for_windows(os.path.join(HERE, "README.txt"), signature=True))
        packed.writestr(f"{folder}/LICENSE.txt",
                        text_for_windows(os.path.join(ROOT, "LICENSE"), signature=False))
    with open(archive, "rb") as packed:
        digest = hashlib.sha256(packed.read()).hexdigest()
    with open(f"{archive}.sha256", "w", encoding="ascii", newline="\n") as checksum:
        checksum.write(f"{digest}  {os.path.basename(archive)}\n")
    print(archive)
    return 0


if __name__ == "__main__":
    sys.exit(main())
