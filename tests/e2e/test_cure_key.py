# SPDX-License-Identifier: MIT
"""The cure on the player's own key: bound through the statistics list's menu, pressed
with xdotool during the mob's cast, and still bound after a restart, in a Russian
keyboard layout too."""

import configparser
import time

from harness import TrainerTestCase, frontends_only
from scaling import scaled_point
from trainer_app import CURE_CAST, MOB_CAST, copy_statistics, titled
from waiting import sleep_until, wait_until

CHOOSER_TITLE = "Клавиша лечения"
# Inside the statistics list, in the main window's client coordinates.
STATISTICS_POINT = scaled_point(400, 110)
# As the played round aims: the cure completes this long after the landing.
AIMED_DELAY = 0.3
WINDOW_TIMEOUT = 10.0
STATISTICS_TIMEOUT = 5.0
EXIT_TIMEOUT = 5.0


class CureOnTheKey(TrainerTestCase):
    def test_a_bound_key_removes_the_dot_and_is_bound_after_a_restart(self):
        first = self.launch_trainer(f"{self.stem()}-first")
        self.addCleanup(first.stop)
        self._bind(first, "F3")
        self.assertEqual(_stored_key(first.settings_file), "F3", "written when bound")

        first.tick_repeat_box()
        cast_start = time.monotonic()
        press_at = cast_start + MOB_CAST + AIMED_DELAY - CURE_CAST
        sleep_until(press_at - 0.5)
        latency = self.xt.command_latency()
        sleep_until(press_at - latency)
        self.xt.press_keys("F3")
        text = copy_statistics(first, lambda t: "Кастов перса=1" in t, STATISTICS_TIMEOUT,
                               "the cure pressed by F3 to complete")
        self.assertIn("Дотов снято=1\r\n", text, "a removal counted")
        self.screenshot("first-run")
        self.xt.close_request(first.windows.main)
        self.assertEqual(first.process.wait(EXIT_TIMEOUT), 0)

        # The next run, in a Russian layout: F3 is still F3.
        self._use_layout("ru")
        second = self.start_trainer(settings_of=first)
        self.xt.activate(second.windows.main)
        self.assertTrue(second.cure_ready())
        self.xt.press_keys("F3")
        wait_until(second.cure_ready, STATISTICS_TIMEOUT, "F3 to lock the cure button",
                   lambda ready: not ready)

    # Wine names the key by the virtual-key code its X keyboard driver makes of the X
    # layout, and for the Russian one it gives the Q key VK_OEM_1 where Windows' own
    # Russian layout gives VK_Q: only the Qt program reads the key's place here.
    @frontends_only("qt", reason="Wine's Russian X layout gives the Q key another virtual key "
                                 "than Windows' own Russian layout does")
    def test_a_letter_binds_by_its_key_in_a_russian_layout(self):
        self._use_layout("ru")
        trainer = self.start_trainer()
        self._bind(trainer, "Cyrillic_shorti")
        self.assertEqual(_stored_key(trainer.settings_file), "Q", "the key, not its letter")
        self.xt.activate(trainer.windows.main)
        self.assertTrue(trainer.cure_ready())
        self.xt.press_keys("Cyrillic_shorti")
        wait_until(trainer.cure_ready, STATISTICS_TIMEOUT, "Й (Q) to lock the cure button",
                   lambda ready: not ready)

    def _bind(self, trainer, key):
        """Binds `key` (an xdotool key name) through the menu and the chooser."""
        trainer.click_main(STATISTICS_POINT, button=3)
        # The second item, "Клавиша лечения…".
        time.sleep(0.3)
        self.xt.press_keys("Down", "Down", "Return")
        wait_until(lambda: self._chooser(trainer), WINDOW_TIMEOUT,
                   "the cure key's chooser to open")
        wait_until(lambda: self.xt.title(self.xt.active_window()), WINDOW_TIMEOUT,
                   "the chooser to take the keyboard",
                   lambda title: titled(title, CHOOSER_TITLE))
        self.xt.press_keys(key)
        wait_until(lambda: self._chooser(trainer), WINDOW_TIMEOUT,
                   f"the chooser to take {key} and close", lambda shown: shown is None)

    def _chooser(self, trainer):
        return next((window for window in trainer.viewable_windows()
                     if titled(self.xt.title(window), CHOOSER_TITLE)), None)

    def _use_layout(self, layout):
        self.xt.run("setxkbmap", layout)
        self.addCleanup(self.xt.run, "setxkbmap", "us")


def _stored_key(path):
    stored = configparser.ConfigParser()
    stored.read(path, encoding="utf-8")
    return stored.get("Cure", "Key", fallback=None)
