# SPDX-License-Identifier: MIT
"""A round played as a player plays it, read back through the clipboard."""

import re
import time

from bar_pixels import red_fraction
from frontends import UTF8_TARGET
from harness import TrainerTestCase
from screen_pixels import ScreenPixels
from trainer_app import CURE_CAST, MOB_CAST, copy_statistics, statistics_lines
from waiting import sleep_until, wait_until

# Aim the cure to complete this long after the landing. A busy machine makes the
# program's timers late, which brings the landing later and the cure's end later
# too; the aim leaves room for the first while a late cure still shows a delay
# well under a second.
AIMED_DELAY = 0.3
PLAUSIBLE_DELAY_MS = 1000
STATISTICS_TIMEOUT = 5.0


# A Windows program reads the CF_TEXT block up to its zero byte; X's target carries the
# bytes alone.
ANSI_END = {"qt": b"", "win32": b"\0"}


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
        # No screenshots until the cure is pressed: a grab of the screen holds up
        # the program's drawing, and with it the ticks of the cast.
        press_at = cast_start + MOB_CAST + AIMED_DELAY - CURE_CAST
        # On a busy machine xdotool takes a good part of the cure's cast to start.
        sleep_until(press_at - 0.5)
        latency = self.xt.command_latency()
        sleep_until(press_at - latency)
        pressed = time.monotonic()
        self.xt.click_here(button)
        # A grab now may hold up the cure's ticks, which only brings its end later.
        landed_by = self._seen_landing(trainer)

        text = copy_statistics(
            trainer, lambda t: "Кастов перса=1" in t, STATISTICS_TIMEOUT,
            "the cure to complete",
        )
        delay = re.search(r"Общее время снятия, мс=(\d+)", text)
        self.assertIsNotNone(delay, f"a removal time: {text!r}")
        delay = int(delay.group(1))
        # The cure ends no sooner than its cast after the press, and the DoT landed
        # before the mob's bar was seen empty: the delay is at least their distance,
        # less the millisecond the shown figure may have lost.
        least = (pressed + CURE_CAST - landed_by) * 1000 - 1
        self.report_figure(f"removal delay {delay} ms, aimed at {AIMED_DELAY * 1000:.0f} ms, "
                           f"at least {least:.0f} ms by what the test saw, "
                           f"xdotool latency {latency * 1000:.0f} ms")
        expected = "".join(f"{line}\r\n" for line in (
            "Кастов моба=1", "Кастов перса=1", "Дотов снято=1", "Дотов не снято=0",
            "Кьюров рано=0", f"Общее время снятия, мс={delay}",
            f"Среднее время снятия, мс={delay}"))
        self.assertEqual(text, expected, "the Unicode text")
        self.assertGreaterEqual(delay, least, "the cure's cast after the press, less the "
                                              "time until the landing was seen")
        self.assertLess(delay, PLAUSIBLE_DELAY_MS, "a plausible delay")
        self.assertEqual(trainer.clipboard_windows_1251(),
                         expected.encode("cp1251") + ANSI_END[self.session.frontend.name],
                         "the Windows-1251 bytes")

    def _seen_landing(self, trainer):
        """When the mob's bar was first seen empty after the press: the DoT had landed."""
        bar = self.xt.client_rect(trainer.windows.mob_bar)
        screen = ScreenPixels(self.session.desktop.display)
        self.addCleanup(screen.close)
        wait_until(lambda: red_fraction(screen.grab(bar)), STATISTICS_TIMEOUT,
                   "the mob's cast to end", lambda fraction: fraction == 0, interval=0)
        return time.monotonic()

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
