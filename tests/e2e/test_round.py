# SPDX-License-Identifier: MIT
"""A round played as a player plays it, read back through the clipboard."""

import time

from bar_pixels import red_fraction
from harness import TrainerTestCase
from trainer_app import (UTF8_TARGET, WINDOWS_1251_TARGET, copy_statistics,
                         statistics_lines)
from waiting import sleep_until, wait_until

# The default settings: a 6 s mob cast (241 ticks of 25 ms) and a 0.5 s cure (21 ticks).
MOB_CAST = 6.025
CURE_CAST = 0.525
# Aim the cure to complete this long after the landing: half of the cure's own
# cast time, so timer jitter either way still leaves the press inside the mob's
# cast and the end after the landing.
AIMED_DELAY = 0.25
STATISTICS_TIMEOUT = 5.0


def lines_without_delay(lines):
    return [line.split("=")[0] + "=" if "время" in line else line for line in lines]


class PlayedRound(TrainerTestCase):
    def test_left_press_late_in_the_cast_removes_the_dot(self):
        self._play_round_with_cure_button(1)

    def test_right_press_late_in_the_cast_removes_the_dot(self):
        self._play_round_with_cure_button(3)

    def test_cure_completed_during_the_cast_is_too_early(self):
        trainer = self.start_trainer()
        trainer.tick_repeat_box()
        trainer.point_at_cure_button()
        self.xt.click_here(1)
        text = copy_statistics(
            trainer, lambda t: "Кастов перса=1" in t, STATISTICS_TIMEOUT,
            "the cure to complete",
        )
        self.assertEqual(
            statistics_lines(text),
            ["Кастов моба=0", "Кастов перса=1", "Дотов снято=0", "Дотов не снято=0",
             "Кьюров рано=1", "Общее время снятия, мс=0"],
        )

    def test_copy_without_statistics_leaves_the_clipboard_alone(self):
        trainer = self.start_trainer()
        sentinel = self._offer_on_clipboard("что было раньше\n")
        trainer.press_copy()
        # The program handles its events in order: once the cure that was pressed
        # after the copy shows on its bar, the copy has been handled too.
        trainer.point_at_cure_button()
        self.xt.click_here(1)
        wait_until(lambda: red_fraction(self.xt.grab(self.xt.client_rect(trainer.windows.char_bar))),
                   STATISTICS_TIMEOUT, "the cure's bar to fill", lambda f: f > 0)
        self.assertIsNone(sentinel.poll(), "the program took the clipboard")
        self.assertEqual(self.xt.clipboard(UTF8_TARGET), "что было раньше\n".encode())

    def _play_round_with_cure_button(self, button):
        trainer = self.start_trainer()
        trainer.tick_repeat_box()
        cast_start = time.monotonic()
        trainer.point_at_cure_button()

        sleep_until(cast_start + MOB_CAST / 2)
        mob_bar = self.xt.grab(self.xt.client_rect(trainer.windows.mob_bar))
        self.screenshot("mid-cast")
        self.assertAlmostEqual(red_fraction(mob_bar), 0.5, delta=0.2,
                               msg="the mob's bar half full half way through the cast")

        sleep_until(cast_start + MOB_CAST + AIMED_DELAY - CURE_CAST)
        self.xt.click_here(button)

        text = copy_statistics(
            trainer, lambda t: "Кастов перса=1" in t, STATISTICS_TIMEOUT,
            "the cure to complete",
        )
        lines = statistics_lines(text)
        self.assertIsNotNone(lines, f"every line followed by CR LF: {text!r}")
        self.assertEqual(
            lines_without_delay(lines),
            ["Кастов моба=1", "Кастов перса=1", "Дотов снято=1", "Дотов не снято=0",
             "Кьюров рано=0", "Общее время снятия, мс=", "Среднее время снятия, мс="],
        )
        total, average = (int(line.split("=")[1]) for line in lines[5:])
        self.report_figure(f"removal delay {total} ms, aimed at {AIMED_DELAY * 1000:.0f} ms")
        self.assertEqual(total, average)
        # A cure pressed after the landing ends at least a cure's cast time after it.
        self.assertGreaterEqual(total, 0)
        self.assertLess(total, CURE_CAST * 1000, "the press came during the mob's cast")

        windows_1251 = self.xt.clipboard(WINDOWS_1251_TARGET)
        self.assertEqual(windows_1251, text.encode("cp1251"), "the Windows-1251 bytes")

    def _offer_on_clipboard(self, text):
        path = f"{self.session.shots_dir}/{self.stem()}-sentinel.txt"
        with open(path, "w", encoding="utf-8") as sentinel:
            sentinel.write(text)
        # -quiet keeps xclip in the foreground, serving the text until someone
        # else takes the clipboard.
        owner = self.session.desktop.spawn(
            ["xclip", "-quiet", "-i", "-selection", "clipboard", "-t", UTF8_TARGET, path]
        )
        self.addCleanup(self.session.desktop.forget, owner)
        wait_until(lambda: self.xt.clipboard(UTF8_TARGET), 5.0, "xclip to own the clipboard")
        return owner
