#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the end-to-end suite: the built program on a private X desktop, driven from outside.

Screenshots and logs of every test go to the --shots directory.
"""

import argparse
import glob
import os
import shutil
import signal
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from desktop import Desktop  # noqa: E402
from frontends import frontend_for  # noqa: E402
from harness import Session, TrainerTestCase  # noqa: E402

TOOLS = ("Xvfb", "openbox", "xdotool", "xclip", "xwininfo", "xprop", "wmctrl", "import",
         "xmessage", "xrandr")


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True,
                        help="the built cure-trainer, or cure-trainer.exe to run under Wine")
    parser.add_argument("--clipboard-helper",
                        help="for the .exe: the Windows helper that prints the clipboard's bytes")
    parser.add_argument("--wine-prefix", help="for the .exe: Wine's prefix, made beforehand")
    parser.add_argument("--shots", required=True, help="where screenshots and logs go")
    parser.add_argument("tests", nargs="*", help="test names (module.Class.test) to run alone")
    return parser.parse_args()


def fresh_shots_dir(path):
    os.makedirs(path, exist_ok=True)
    for pattern in ("*.png", "*.log", "*.txt"):
        for old in glob.glob(os.path.join(path, pattern)):
            os.remove(old)


def end_on_signal(signum, _frame):
    # ctest's timeout and Ctrl+C both end up here, so the desktop is still torn down.
    raise SystemExit(128 + signum)


def failed_tests(result):
    """Tests with any failure; a test with several failed sub-tests counts once."""
    failed = set()
    for test, _trace in result.failures + result.errors:
        failed.add(getattr(test, "test_case", test).id())
    failed.update(test.id() for test in result.unexpectedSuccesses)
    return failed


def main():
    arguments = parse_arguments()
    frontend = frontend_for(os.path.abspath(arguments.program),
                            arguments.clipboard_helper and os.path.abspath(arguments.clipboard_helper),
                            arguments.wine_prefix and os.path.abspath(arguments.wine_prefix))
    missing = [tool for tool in TOOLS + frontend.tools if shutil.which(tool) is None]
    if missing:
        print(f"missing tools: {', '.join(missing)}; run scripts/install-deps.sh")
        return 1
    shots = os.path.abspath(arguments.shots)
    fresh_shots_dir(shots)
    signal.signal(signal.SIGTERM, end_on_signal)
    signal.signal(signal.SIGINT, end_on_signal)

    loader = unittest.TestLoader()
    if arguments.tests:
        suite = loader.loadTestsFromNames(arguments.tests)
    else:
        suite = loader.discover(HERE, pattern="test_*.py", top_level_dir=HERE)

    desktop = Desktop(shots)
    session = Session(desktop, frontend, shots)
    TrainerTestCase.session = session
    try:
        desktop.start()
        frontend.start(desktop)
        print(f"{frontend.name} program on {desktop.display}; screenshots and logs in {shots}",
              flush=True)
        result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    finally:
        frontend.stop()
        desktop.stop()

    failed = len(failed_tests(result))
    passed = result.testsRun - failed - len(result.skipped)
    for figure in session.figures:
        print(figure)
    print(f"{passed} passed, {failed} failed")
    if failed:
        print(f"screenshots of what the tests saw: {shots}")
    return 0 if failed == 0 and result.testsRun > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
