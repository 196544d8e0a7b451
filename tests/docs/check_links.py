#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that every relative link and image in README.md and docs/ points at a file
that exists and, where it names a section of a Markdown file (#anchor), at a heading
that is there. Prints each broken link as <file>:<line>: <target> (<why>) and fails."""

import argparse
import functools
import re
import sys
import unicodedata
from pathlib import Path
from urllib.parse import unquote

# [text](target "title") and ![alt](target); the text may hold one level of brackets,
# as an image inside a link does.
INLINE_LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*(<[^>]*>|[^)\s]+)(?:\s+[\"'(][^)]*)?\s*\)")
# [label]: target, a reference link's definition.
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
CODE_SPAN = re.compile(r"(`+)(?:(?!\1).)+?\1")
HEADING = re.compile(r"^ {0,3}#{1,6}\s+(.*?)\s*#*\s*$")
SCHEME = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")


def prose_lines(text, blank_code_spans=True):
    """The lines outside fenced code blocks, with their numbers (and code spans blanked:
    a link inside one is an example, not a link)."""
    fence = None
    for number, line in enumerate(text.splitlines(), start=1):
        opening = FENCE.match(line)
        if fence is None and opening:
            fence = opening.group(1)
            continue
        if fence is not None:
            if opening and opening.group(1)[0] == fence[0] and len(opening.group(1)) >= len(fence):
                fence = None
            continue
        if blank_code_spans:
            line = CODE_SPAN.sub(lambda span: " " * len(span.group(0)), line)
        yield number, line


def slug(heading):
    """The anchor GitHub gives a heading: lower case, markup and punctuation dropped,
    spaces made hyphens (letters of any script stay)."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)
    text = text.replace("`", "").lower()
    kept = []
    for char in text:
        category = unicodedata.category(char)
        if char in "-_" or category[0] in "LN" or category == "Mn":
            kept.append(char)
        elif char == " ":
            kept.append("-")
    return "".join(kept)


@functools.lru_cache(maxsize=None)
def anchors(path):
    """The anchors of a Markdown file's headings; a repeated one gets -1, -2… as on GitHub."""
    seen = {}
    found = set()
    # A heading's code spans are part of its anchor: `name` gives "name".
    for _, line in prose_lines(path.read_text(encoding="utf-8"), blank_code_spans=False):
        heading = HEADING.match(line)
        if not heading:
            continue
        base = slug(heading.group(1))
        count = seen.get(base, 0)
        seen[base] = count + 1
        found.add(base if count == 0 else f"{base}-{count}")
    return frozenset(found)


def targets(text):
    for number, line in prose_lines(text):
        for match in INLINE_LINK.finditer(line):
            yield number, match.group(1)
        reference = REFERENCE.match(line)
        if reference:
            yield number, reference.group(1)


def broken_links(document, root):
    for number, target in targets(document.read_text(encoding="utf-8")):
        target = target.strip("<>")
        if not target or SCHEME.match(target) or target.startswith("//"):
            continue
        path_part, _, anchor = target.partition("#")
        if path_part.startswith("/"):
            linked = root / unquote(path_part.lstrip("/"))
        else:
            linked = document.parent / unquote(path_part) if path_part else document
        where = f"{document.relative_to(root)}:{number}: {target}"
        if not linked.exists():
            yield f"{where} (no such file)"
        elif anchor and linked.suffix == ".md" and linked.is_file():
            if unquote(anchor).lower() not in anchors(linked.resolve()):
                yield f"{where} (no heading with that anchor in {linked.name})"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parents[2],
                        help="the repository's root (default: this checkout's)")
    root = parser.parse_args().root.resolve()

    documents = [root / "README.md", *sorted((root / "docs").rglob("*.md"))]
    broken = [line for document in documents if document.is_file()
              for line in broken_links(document, root)]
    if not (root / "README.md").is_file():
        broken.insert(0, "README.md (missing)")
    if broken:
        print(f"{len(broken)} broken links:")
        print("\n".join(f"  {line}" for line in broken))
        return 1
    print(f"All relative links in {len(documents)} documents point at what exists.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
