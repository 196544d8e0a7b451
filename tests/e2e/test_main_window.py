# SPDX-License-Identifier: MIT
"""The main window's hold on the program: minimizing it and closing it."""

import subprocess
import time

from bar_pixels import red_fraction
from harness import TrainerTestCase
from waiting import wait_until

STATE_TIMEOUT = 5.0
EXIT_TIMEOUT = 2.0


class MainWindow(TrainerTestCase):
    def test_closing_it_mid_cast_ends_the_program_cleanly(self):
        trainer = self.start_trainer()
        trainer.tick_repeat_box()
        mob_bar = self.xt.client_rect(trainer.windows.mob_bar)
        wait_until(lambda: red_fraction(self.xt.grab(mob_bar)), STATE_TIMEOUT,
                   "the mob's cast to show on its bar", lambda fill: 0 < fill < 1)
        self.screenshot("mid-cast")

        self.xt.close_request(trainer.windows.main)
        asked = time.monotonic()
        try:
            exit_code = trainer.process.wait(EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.fail(f"the program still runs {EXIT_TIMEOUT:g} s after its main window closed")
        self.report_figure(f"exit {time.monotonic() - asked:.2f} s after the close request")
        self.assertEqual(exit_code, 0)

    def test_minimizing_it_hides_all_four_and_restoring_shows_them(self):
        trainer = self.start_trainer()
        windows = trainer.windows.floating()
        windows["main"] = trainer.windows.main

        def viewable():
            return {name: self.xt.is_viewable(window) for name, window in windows.items()}

        self.xt.minimize(trainer.windows.main)
        wait_until(viewable, STATE_TIMEOUT, "all four hidden", lambda v: not any(v.values()))
        self.screenshot("minimized")
        self.xt.activate(trainer.windows.main)
        wait_until(viewable, STATE_TIMEOUT, "all four shown again", lambda v: all(v.values()))
