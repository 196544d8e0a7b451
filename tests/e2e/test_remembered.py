# SPDX-License-Identifier: MIT
"""What the program remembers from one run to the next."""

import configparser
import os
import time
from dataclasses import replace
from types import SimpleNamespace

from bar_pixels import red_fraction
from harness import TrainerTestCase
from scaling import scaled_point, scaled_rect
from trainer_app import CHAR_CAST_EDIT
from waiting import WaitTimeout, holds_for, wait_until

MOVE_TIMEOUT = 3.0
# Longer than any wait of the program's after its start: the window manager's placing
# (half a second) and the 300 ms a change must stand still before it is written.
IDLE_RUN = 2.0
EXIT_TIMEOUT = 5.0
# A setting is written once it has stood still for 300 ms.
WRITE_TIMEOUT = 3.0
# The cure cast after two large steps up from 0.5 s.
CURE_CAST = 2.5
# The Qt program takes a window's moves soon after it showed it for the window manager's
# placing, and no sign marks the end of that time: a drag the program took so is made
# again, each time to a place the window has not been at.
HISTORY_DRAGS = ((150, 100), (-100, 60), (120, -40))
WINDOW_STATE_TIMEOUT = 10.0
# A history's kept outer corner and client size, away from wherever a window manager
# would put a window of its own accord.
KEPT_HISTORY = scaled_rect(287, 163, 640, 430)
# How far the client area lies in from a window's outer corner: openbox's frame around
# the Qt history, or the Windows history's own border and caption inside Wine's window.
FRAME_INSET = scaled_point(8, 32)
MAXIMIZED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}


class RememberedBetweenRuns(TrainerTestCase):
    def test_moved_windows_and_a_changed_setting_come_back(self):
        first = self.launch_trainer(f"{self.stem()}-first")
        self.addCleanup(first.stop)
        windows = first.windows

        mob_bar = self.xt.client_rect(windows.mob_bar)
        self.xt.drag(mob_bar.centre, (mob_bar.centre[0] - 300, mob_bar.centre[1] - 250))
        moved_bar = replace(mob_bar, x=mob_bar.x - 300, y=mob_bar.y - 250)
        wait_until(lambda: self.xt.client_rect(windows.mob_bar), MOVE_TIMEOUT,
                   f"the mob bar to move to {moved_bar}", lambda rect: rect == moved_bar)

        char_bar = self.xt.client_rect(windows.char_bar)
        edge = (char_bar.x + char_bar.width - 1, char_bar.y + char_bar.height // 2)
        self.xt.drag(edge, (edge[0] + 80, edge[1]))
        grown_bar = replace(char_bar, width=char_bar.width + 80)
        wait_until(lambda: self.xt.client_rect(windows.char_bar), MOVE_TIMEOUT,
                   f"the character's bar to grow to {grown_bar}", lambda rect: rect == grown_bar)

        main = self.xt.client_rect(windows.main)
        caption = (main.x + 60, main.y - 8)  # openbox's title bar, above the client area
        self.xt.drag(caption, (caption[0] - 500, caption[1] - 400))
        main = wait_until(lambda: self.xt.client_rect(windows.main), MOVE_TIMEOUT,
                          "the main window to move", lambda rect: rect.x < main.x - 400)

        button = self.xt.client_rect(windows.button)
        first.click_control(CHAR_CAST_EDIT)
        self.xt.press_keys("Page_Up", "Page_Up")
        self.screenshot("first-run")

        self.xt.close_request(windows.main)
        self.assertEqual(first.process.wait(EXIT_TIMEOUT), 0)

        stored = configparser.ConfigParser()
        stored.read(first.settings_file)
        self.assertEqual(stored.get("Settings", "CharCast", fallback=None), "2.5")

        second = self.start_trainer(settings_of=first)
        again = second.windows
        self.assertEqual(self.xt.client_rect(again.mob_bar), moved_bar)
        self.assertEqual(self.xt.client_rect(again.char_bar), grown_bar)
        self.assertEqual(self.xt.client_rect(again.main), main,
                         "the main window where it was, not shifted by its frame")
        self.assertEqual(self.xt.client_rect(again.button), button,
                         "the cure button's window, never moved, where it opened before")

        # The remembered cure cast: half way through it the character's bar is half full;
        # with the starting 0.5 s it would long be over and empty.
        second.point_at_cure_button()
        self.xt.click_here(1)
        pressed = time.monotonic()
        time.sleep(CURE_CAST / 2)
        bar = self.xt.client_rect(again.char_bar)
        # The screen is read at some instant between these two: on a big or busy screen
        # a grab takes a good part of a second.
        before = time.monotonic() - pressed
        fill = red_fraction(self.xt.grab(bar))
        after = time.monotonic() - pressed
        self.assertTrue(before / CURE_CAST - 0.25 <= fill <= after / CURE_CAST + 0.25,
                        f"the bar {fill:.0%} full, read between {before:.2f} s and "
                        f"{after:.2f} s into the cure")

    def test_moved_and_resized_history_comes_back(self):
        first = self.launch_trainer(f"{self.stem()}-first")
        self.addCleanup(first.stop)
        history = first.open_history()
        opened = self.placed(history)

        # A setting stepped writes the file: the place the history opened at is the
        # system's, not the user's, and is not written.
        first.click_control(CHAR_CAST_EDIT)
        self.xt.press_keys("Page_Up")
        stored = wait_until(lambda: _stored(first.settings_file), WRITE_TIMEOUT,
                            "the stepped setting to be written",
                            lambda stored: stored.get("Settings", "CharCast", fallback="") == "1.5")
        self.assertNotIn("HistoryWindow", stored.sections(),
                         "the history's place written before the user placed it")

        moved = self.moved_as_the_users(first, history, opened)
        frame = self.xt.frame_rect(history)
        corner = (frame.x + frame.width - 3, frame.y + frame.height - 3)  # openbox's grip
        self.xt.drag(corner, (corner[0] + 90, corner[1] + 60))
        resized = replace(moved, width=moved.width + 90, height=moved.height + 60)
        wait_until(lambda: self.xt.client_rect(history), MOVE_TIMEOUT,
                   f"the history to grow to {resized}", lambda rect: rect == resized)
        wait_until(lambda: _stored_size(first.settings_file, "HistoryWindow"), WRITE_TIMEOUT,
                   "the history's new size to be written",
                   lambda size: size == (resized.width, resized.height))
        self.screenshot("first-run")

        self.xt.close_request(first.windows.main)
        self.assertEqual(first.process.wait(EXIT_TIMEOUT), 0)
        self.assertTrue(_stored(first.settings_file).has_section("HistoryWindow"))

        second = self.start_trainer(settings_of=first)
        self.assertEqual(self.xt.client_rect(second.open_history()), resized)

    def test_a_maximized_history_restored_by_the_window_manager_comes_back_at_its_place(self):
        env = self.session.frontend.fresh_settings(self.session.desktop)
        path = self.session.frontend.settings_file(env)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        kept = KEPT_HISTORY
        with open(path, "w", encoding="ascii", newline="\n") as file:
            file.write(f"[HistoryWindow]\nLeft={kept.x}\nTop={kept.y}\nWidth={kept.width}\n"
                       f"Height={kept.height}\nMaximized=1\n")
        trainer = self.start_trainer(settings_of=SimpleNamespace(settings_env=env))
        history = trainer.open_history()
        wait_until(lambda: self.xt.net_wm_state(history), WINDOW_STATE_TIMEOUT,
                   "the history to open maximized", lambda state: MAXIMIZED <= state)
        maximized = self.placed(history)
        self.assertGreater(maximized.width, kept.width, "a maximized history wider than kept")
        self.screenshot("maximized")

        # The player's restore, through the window manager: a double-click on the title bar.
        frame = self.xt.frame_rect(history)
        _left, _right, top, _bottom = self.xt.frame_extents(history)
        self.xt.double_click(frame.x + frame.width // 2, frame.y + top // 2)
        wait_until(lambda: self.xt.net_wm_state(history), WINDOW_STATE_TIMEOUT,
                   "the window manager to restore the history",
                   lambda state: not MAXIMIZED & state)

        def at_kept_place(rect):
            return (rect is not None and (rect.width, rect.height) == (kept.width, kept.height)
                    and 0 <= rect.x - kept.x <= FRAME_INSET[0]
                    and 0 <= rect.y - kept.y <= FRAME_INSET[1])

        restored = wait_until(lambda: self.xt.client_rect(history), MOVE_TIMEOUT,
                              f"the restored history's client area inside {kept}",
                              at_kept_place)
        self.assertTrue(holds_for(lambda: at_kept_place(self.xt.client_rect(history)), IDLE_RUN),
                        f"the restored history stays inside {kept}, first seen at {restored}, "
                        f"now at {self.xt.client_rect(history)}")
        self.screenshot("restored")

        self.xt.close_request(trainer.windows.main)
        self.assertEqual(trainer.process.wait(EXIT_TIMEOUT), 0)
        stored = _stored(path)
        self.assertEqual({key: stored.get("HistoryWindow", key, fallback=None)
                          for key in ("Left", "Top", "Width", "Height", "Maximized")},
                         {"Left": str(kept.x), "Top": str(kept.y), "Width": str(kept.width),
                          "Height": str(kept.height), "Maximized": "0"})

    def moved_as_the_users(self, trainer, history, opened):
        """Drags the history by its title bar until the program writes a place of the
        user's for it, and returns where it went.

        The file tells that the program took the move for the user's; a drag it took for
        the window manager's placing leaves the file as it was."""
        rect = opened
        for dx, dy in HISTORY_DRAGS:
            caption = (rect.x + 60, rect.y - 8)  # openbox's title bar, above the client area
            self.xt.drag(caption, (caption[0] + dx, caption[1] + dy))
            moved = replace(rect, x=rect.x + dx, y=rect.y + dy)
            rect = wait_until(lambda: self.xt.client_rect(history), MOVE_TIMEOUT,
                              f"the history to move to {moved}", lambda now: now == moved)
            try:
                wait_until(lambda: _stored(trainer.settings_file).has_section("HistoryWindow"),
                           WRITE_TIMEOUT, "the history's place to be written")
                return rect
            except WaitTimeout:
                self.report_figure(f"a drag of the history taken for the system's placing, "
                                   f"to {rect}")
        self.fail(f"none of {len(HISTORY_DRAGS)} drags of the history was taken for the "
                  "user's: no place of it written")


class UntouchedRun(TrainerTestCase):
    """A run in which the player does nothing leaves the settings file as it was."""

    STARTING_FILES = {
        "no file": None,
        "only the settings' group": b"[Settings]\n",
        "a comment line": b"; mine\n[Settings]\nPause=4\n",
        "a whole file": (b"[CharBar]\nHeight=25\nLeft=300\nTop=400\nWidth=234\n\n"
                         b"[MainWindow]\nLeft=600\nTop=300\n\n"
                         b"[Settings]\nCharCast=1.5\nMobCast=6.0\nPause=3\nReuse=3.0\n"),
    }

    def test_a_run_with_no_action_writes_nothing(self):
        for name, starting in self.STARTING_FILES.items():
            with self.subTest(name):
                env = self.session.frontend.fresh_settings(self.session.desktop)
                path = self.session.frontend.settings_file(env)
                if starting is not None:
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, "wb") as file:
                        file.write(starting)
                trainer = self.launch_trainer(f"{self.stem()}-{len(name)}",
                                              settings_of=SimpleNamespace(settings_env=env))
                self.addCleanup(trainer.stop)
                time.sleep(IDLE_RUN)
                self.xt.close_request(trainer.windows.main)
                self.assertEqual(trainer.process.wait(EXIT_TIMEOUT), 0)
                if starting is None:
                    self.assertFalse(os.path.exists(path), "a file written with no action")
                else:
                    with open(path, "rb") as file:
                        self.assertEqual(file.read(), starting)

    def test_a_scaled_first_run_minimized_and_restored_writes_nothing(self):
        # Scaled, the toolkit may round a floating window's size: a window the program put
        # somewhere is still not the user's. The Windows program is scaled by Wine's
        # LogPixels, so its run at 144 dpi is the scaled one.
        scaled = {"QT_SCALE_FACTOR": "1.5"} if self.session.frontend.name == "qt" else None
        env = self.session.frontend.fresh_settings(self.session.desktop)
        trainer = self.launch_trainer(f"{self.stem()}-run", extra_env=scaled,
                                      settings_of=SimpleNamespace(settings_env=env))
        self.addCleanup(trainer.stop)
        time.sleep(IDLE_RUN)
        self.xt.minimize(trainer.windows.main)
        wait_until(lambda: self.xt.is_viewable(trainer.windows.mob_bar), MOVE_TIMEOUT,
                   "the bars hidden with the main window", lambda shown: not shown)
        trainer.restore_main(MOVE_TIMEOUT)
        time.sleep(IDLE_RUN)
        self.screenshot("restored")
        self.xt.close_request(trainer.windows.main)
        self.assertEqual(trainer.process.wait(EXIT_TIMEOUT), 0)
        path = self.session.frontend.settings_file(env)
        self.assertFalse(os.path.exists(path), "a file written with no action of the user's")


def _stored(path):
    stored = configparser.ConfigParser()
    stored.read(path)
    return stored


def _stored_size(path, window):
    """The client size written for `window`, or None while none is."""
    stored = _stored(path)
    if not stored.has_section(window):
        return None
    return (stored.getint(window, "Width"), stored.getint(window, "Height"))
