# SPDX-License-Identifier: MIT
"""The main window's hold on the program: minimizing it and closing it."""

import subprocess
import time

from bar_pixels import off_colour_share, red_fraction
from harness import TrainerTestCase
from trainer_app import MOB_CAST
from waiting import WaitTimeout, sleep_until, wait_until

STATE_TIMEOUT = 5.0
# Long enough for a late paint, short of the fill the mid-cast look expects.
FILL_TIMEOUT = 2.0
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

    def test_the_bars_paint_a_cast_after_a_minimize_and_restore(self):
        trainer = self.start_trainer()
        self.xt.minimize(trainer.windows.main)
        wait_until(lambda: self.xt.is_viewable(trainer.windows.mob_bar), STATE_TIMEOUT,
                   "the bars hidden with the main window", lambda shown: not shown)
        # A click before the window manager has given the window back lands on nothing,
        # and one while the program shows its bars again and the window manager takes them
        # in goes to the desktop, which takes the focus from every window (seen with
        # openbox, the click never reaching the program): the restore is waited out.
        trainer.restore_main(STATE_TIMEOUT)

        bars = {"mob bar": self.xt.client_rect(trainer.windows.mob_bar),
                "char bar": self.xt.client_rect(trainer.windows.char_bar)}
        # Even then openbox now and then takes the press for the desktop's (Wine on a
        # fresh prefix, mostly): pressed again, the main window active again first, until
        # the mob's bar starts to fill. A bar that never paints fails all the same.
        for _ in range(3):
            self.xt.activate(trainer.windows.main)
            wait_until(self.xt.active_window, STATE_TIMEOUT, "the main window active again",
                       lambda active: active == trainer.windows.main)
            trainer.tick_repeat_box()
            cast_start = time.monotonic()
            try:
                wait_until(lambda: red_fraction(self.xt.grab(bars["mob bar"])), FILL_TIMEOUT,
                           "the mob's bar to start filling", lambda share: share > 0)
                break
            except WaitTimeout:
                continue
        else:
            self.fail("the mob's bar never filled after three presses of the repeat box")
        sleep_until(cast_start + MOB_CAST / 2)
        shots = {name: self.xt.grab(rect) for name, rect in bars.items()}
        self.screenshot("mid-cast")
        for name, shot in shots.items():
            with self.subTest(name):
                self.assertEqual(off_colour_share(shot), 0,
                                 "only the red fill and the white background clear of the text")
        self.assertAlmostEqual(red_fraction(shots["mob bar"]), 0.5, delta=0.2,
                               msg="the mob's bar half full half way through the cast")
        self.assertEqual(red_fraction(shots["char bar"]), 0, "the idle char bar empty")
