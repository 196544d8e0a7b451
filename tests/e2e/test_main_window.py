# SPDX-License-Identifier: MIT
"""The main window's hold on the program: minimizing it and closing it."""

import subprocess
import time

from bar_pixels import red_fraction
from harness import TrainerTestCase
from trainer_app import MOB_CAST
from waiting import sleep_until, wait_until

STATE_TIMEOUT = 5.0
EXIT_TIMEOUT = 2.0


class MainWindow(TrainerTestCase):
    def test_closing_it_mid_cast_ends_the_program_cleanly(self):
        trainer = self.start_trainer()
        trainer.tick_repeat_box()
        cast_start = time.monotonic()
        mob_bar = self.xt.client_rect(trainer.windows.mob_bar)
        sleep_until(cast_start + MOB_CAST / 2)
        self.assertAlmostEqual(red_fraction(self.xt.grab(mob_bar)), 0.5, delta=0.2,
                               msg="the mob's bar half full half way through the cast")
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
        windows = dict(trainer.windows.floating(), main=trainer.windows.main)
        places = {name: self.xt.client_rect(window) for name, window in windows.items()}

        self.xt.minimize(trainer.windows.main)
        wait_until(lambda: {name: self.xt.is_viewable(w) for name, w in windows.items()},
                   STATE_TIMEOUT, "all four hidden", lambda shown: not any(shown.values()))
        self.screenshot("minimized")

        self.xt.activate(trainer.windows.main)

        def shown_places():
            restored = trainer.find_windows(STATE_TIMEOUT)
            return {name: self.xt.client_rect(w)
                    for name, w in dict(restored.floating(), main=restored.main).items()}

        wait_until(shown_places, STATE_TIMEOUT, f"all four back at their places {places}",
                   lambda shown: shown == places)
