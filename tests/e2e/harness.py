# SPDX-License-Identifier: MIT
"""The base of every end-to-end test: the shared desktop, the program, the screenshots."""

import os
import re
import unittest
from dataclasses import dataclass, field

from trainer_app import Trainer
from waiting import wait_until
from xtools import XTools

PLACING_TIMEOUT = 10.0


@dataclass
class Session:
    desktop: object
    frontend: object  # frontends.QtFrontend or frontends.WineFrontend
    shots_dir: str
    figures: list = field(default_factory=list)


def frontends_only(*names, reason):
    """Runs a test (or a class of them) only for the named frontends ("qt", "win32")."""
    def decorate(test):
        def skip_unless_named(*args, **kwargs):
            if TrainerTestCase.session.frontend.name not in names:
                raise unittest.SkipTest(reason)
            return test(*args, **kwargs)
        if isinstance(test, type):
            original = test.setUpClass.__func__

            def set_up_class(cls):
                skip_unless_named()
                original(cls)
            test.setUpClass = classmethod(set_up_class)
            return test
        skip_unless_named.__name__ = test.__name__
        return skip_unless_named
    return decorate


class TrainerTestCase(unittest.TestCase):
    session = None  # set by the runner before any test runs

    @classmethod
    def setUpClass(cls):
        cls.xt = XTools(cls.session.desktop.env)

    @classmethod
    def launch_trainer(cls, stem, extra_env=None, settings_of=None, folder=None):
        return Trainer(cls.session.desktop, cls.xt, cls.session.frontend, f"{stem}-program.log",
                       extra_env, settings_of, folder)

    @classmethod
    def save_screenshot(cls, stem):
        cls.xt.screenshot(os.path.join(cls.session.shots_dir, f"{stem}.png"))

    def start_trainer(self, extra_env=None, settings_of=None, folder=None):
        """A fresh program for this test, ended when the test ends; it starts as on its
        first run unless it is to find what the program settings_of left."""
        trainer = self.launch_trainer(self.stem(), extra_env, settings_of, folder)
        self.addCleanup(trainer.stop)
        # Cleanups run last in first out: the picture is taken before the program stops.
        self.addCleanup(self.screenshot, "end")
        return trainer

    def placed(self, window):
        """The window's client rectangle once the window manager has placed it: framed,
        and still between two looks."""
        seen = {}

        def still_and_framed():
            rect = self.xt.client_rect(window)
            still = rect is not None and rect == seen.get("rect")
            seen["rect"] = rect
            return still and self.xt.frame_extents(window) is not None

        wait_until(still_and_framed, PLACING_TIMEOUT, "the window manager to place the window",
                   interval=0.1)
        return seen["rect"]

    def report_figure(self, text):
        """A measured figure, printed with the summary whether or not the test passes."""
        self.session.figures.append(f"{self.stem()}: {text}")

    def screenshot(self, label):
        self.save_screenshot(f"{self.stem()}-{label}")

    def stem(self):
        return re.sub(r"^.*?\.", "", self.id())  # Class.test, without the module
