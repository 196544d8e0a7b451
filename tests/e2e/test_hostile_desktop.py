# SPDX-License-Identifier: MIT
"""The floating windows on desktops that make life hard: small and scaled screens, a
screen that shrinks while the program runs, a window manager that dies or is not there."""

import os
import signal
import types
from dataclasses import replace

from harness import TrainerTestCase, frontends_only
from scaling import DPI, scaled_rect
from trainer_app import CHAR_CAST_EDIT, MAIN_CLIENT
from waiting import wait_until
from xtools import Rect

SCREEN = scaled_rect(0, 0, 1600, 1000)  # the suite's screen
SMALL_SCREEN = scaled_rect(0, 0, 800, 600)
# The screens of the laptops most players have, met at 150 %.
LAPTOP_SCREENS = (Rect(0, 0, 1920, 1080), Rect(0, 0, 1366, 768))
PLACE_TIMEOUT = 5.0
MOVE_TIMEOUT = 3.0
EXIT_TIMEOUT = 5.0


def inside(outer, rect):
    return (rect is not None and rect.x >= outer.x and rect.y >= outer.y
            and rect.x + rect.width <= outer.x + outer.width
            and rect.y + rect.height <= outer.y + outer.height)


def meet(first, second):
    return (first.x < second.x + second.width and second.x < first.x + first.width
            and first.y < second.y + second.height and second.y < first.y + first.height)


class SmallScreens(TrainerTestCase):
    def set_screen_size(self, screen):
        self.xt.set_screen_size(screen.width, screen.height)
        self.session.frontend.screens_changed()

    def use_small_screen(self):
        """Between two programs: under Wine it ends one still running."""
        self.set_screen_size(SMALL_SCREEN)
        self.addCleanup(self.set_screen_size, SCREEN)

    def assert_all_four_inside(self, trainer, screen):
        windows = dict(trainer.windows.floating(), main=trainer.windows.main)

        def frames():
            return {name: self.xt.frame_rect(window) for name, window in windows.items()}

        wait_until(frames, PLACE_TIMEOUT, f"all four windows wholly inside {screen}",
                   lambda found: all(inside(screen, rect) for rect in found.values()))

    def test_on_a_small_screen_all_four_open_wholly_on_it(self):
        self.use_small_screen()
        trainer = self.start_trainer()
        self.assert_all_four_inside(trainer, SMALL_SCREEN)

    def close(self, trainer):
        self.xt.close_request(trainer.windows.main)
        self.assertEqual(trainer.process.wait(EXIT_TIMEOUT), 0)

    def stored_bytes(self, trainer):
        try:
            with open(trainer.settings_file, "rb") as file:
                return file.read()
        except FileNotFoundError:
            return None

    def test_a_run_on_a_small_screen_that_changes_nothing_leaves_the_file_as_it_was(self):
        # A first run on the suite's screen leaves a file with a setting stepped.
        first = self.start_trainer()
        first.click_control(CHAR_CAST_EDIT)
        self.xt.press_keys("Page_Up")
        self.close(first)
        remembered = self.stored_bytes(first)
        self.assertIsNotNone(remembered)

        self.use_small_screen()
        second = self.start_trainer(settings_of=first)
        self.assert_all_four_inside(second, SMALL_SCREEN)
        self.close(second)
        self.assertEqual(self.stored_bytes(second), remembered,
                         "the layout the user had, not the places fitted to the small screen")

        fresh = self.start_trainer()
        self.assert_all_four_inside(fresh, SMALL_SCREEN)
        self.close(fresh)
        self.assertIsNone(self.stored_bytes(fresh), "nothing changed, no file written")

    @frontends_only("qt", reason="Wine updates its monitors when the X screen changes size, "
                                 "but sends the program no WM_DISPLAYCHANGE to refit by")
    def test_when_the_screen_shrinks_all_four_move_onto_it_and_come_back_after(self):
        trainer = self.start_trainer()
        windows = dict(trainer.windows.floating(), main=trainer.windows.main)

        def frames():
            return {name: self.xt.frame_rect(window) for name, window in windows.items()}

        opened = frames()
        # While the program runs.
        self.addCleanup(self.xt.set_screen_size, SCREEN.width, SCREEN.height)
        self.xt.set_screen_size(SMALL_SCREEN.width, SMALL_SCREEN.height)
        self.assert_all_four_inside(trainer, SMALL_SCREEN)
        self.xt.set_screen_size(SCREEN.width, SCREEN.height)
        wait_until(frames, PLACE_TIMEOUT, f"all four back where they opened: {opened}",
                   lambda found: found == opened)

    def at_150_percent(self):
        """The environment of a program scaled to 150 %: Qt's scale factor; the Windows
        program is scaled by Wine's LogPixels, in the suite's run at 144 dpi only."""
        if self.session.frontend.name == "qt":
            return {"QT_SCALE_FACTOR": "1.5"}
        if DPI != 144:
            self.skipTest("the Windows program is scaled by Wine's LogPixels: "
                          "the suite's run at 144 dpi (e2e_144dpi) has these cases")
        return None

    def work_area(self, screen):
        """The window manager's work area, or the screen where it names none."""
        out = self.xt.text("xprop", "-root", "_NET_WORKAREA", check=False)
        if "=" not in out:
            return screen
        x, y, width, height = (int(n) for n in out.split("=", 1)[1].split(",")[:4])
        return Rect(x, y, width, height)

    def first_run_on_a_laptop(self, screen):
        env = self.at_150_percent()
        self.set_screen_size(screen)
        self.addCleanup(self.set_screen_size, SCREEN)
        trainer = self.start_trainer(extra_env=env)
        windows = dict(trainer.windows.floating(), main=trainer.windows.main)
        area = self.work_area(screen)

        def frames():
            return {name: self.xt.frame_rect(window) for name, window in windows.items()}

        def laid_out(found):
            rects = list(found.values())
            return (all(inside(area, rect) for rect in rects)
                    and not any(meet(a, b) for i, a in enumerate(rects) for b in rects[i + 1:]))

        # Waited for, as the window manager frames and the program fits them.
        wait_until(frames, PLACE_TIMEOUT, f"no two of the four meeting, all inside {area}",
                   laid_out)
        self.screenshot("first-run")

    def test_a_first_run_at_150_percent_on_1920_by_1080_lays_the_four_apart(self):
        self.first_run_on_a_laptop(LAPTOP_SCREENS[0])

    def test_a_first_run_at_150_percent_on_1366_by_768_lays_the_four_apart(self):
        self.first_run_on_a_laptop(LAPTOP_SCREENS[1])

    @frontends_only("qt", reason="Qt's scale factor; the Windows program does not scale itself")
    def test_at_twice_the_scale_all_four_lie_wholly_on_the_screen(self):
        trainer = self.start_trainer(extra_env={"QT_SCALE_FACTOR": "2"})
        self.assert_all_four_inside(trainer, SCREEN)


class WithoutWindowManager(TrainerTestCase):
    def drop_window_manager(self, how):
        self.session.desktop.stop_window_manager(how)
        self.addCleanup(self.session.desktop.restart_window_manager)

    def assert_drags_move_and_frame_resizes(self, trainer):
        window = trainer.windows.mob_bar
        before = self.xt.client_rect(window)
        start = before.centre
        self.xt.drag(start, (start[0] - 60, start[1] - 50))
        moved = replace(before, x=before.x - 60, y=before.y - 50)
        wait_until(lambda: self.xt.client_rect(window), MOVE_TIMEOUT,
                   f"the mob bar to follow a left drag to {moved}", lambda rect: rect == moved)
        edge = (moved.x + moved.width - 1, moved.y + moved.height // 2)
        self.xt.drag(edge, (edge[0] + 70, edge[1]))
        grown = replace(moved, width=moved.width + 70)
        # Scaled, the edge moves in steps of one design pixel, which is DPI / 96 pixels.
        wait_until(lambda: self.xt.client_rect(window), MOVE_TIMEOUT,
                   f"the mob bar to grow by its frame to {grown}",
                   lambda rect: rect is not None and replace(rect, width=grown.width) == grown
                   and abs(rect.width - grown.width) < DPI / 96)

    # Killed, openbox leaves its claims on the root window (_NET_SUPPORTED, and a
    # _NET_SUPPORTING_WM_CHECK naming a window that is gone). Wine believes them and
    # hands the program's move to a window manager that is not there; with the two
    # properties removed the same program moves and resizes its bar. No window manager
    # dies on Windows.
    @frontends_only("qt", reason="Wine hands moves to a killed window manager whose claims "
                                 "on the root window it believes")
    def test_after_the_window_manager_died_a_bar_still_moves_and_resizes(self):
        trainer = self.start_trainer()
        # Killed, it leaves its claim on the screen behind.
        self.drop_window_manager(signal.SIGKILL)
        self.assert_drags_move_and_frame_resizes(trainer)

    def test_without_a_window_manager_a_bar_moves_and_resizes(self):
        self.drop_window_manager(signal.SIGTERM)
        trainer = self.start_trainer()
        self.assert_drags_move_and_frame_resizes(trainer)

    def test_without_a_window_manager_a_bar_lies_above_the_main_window(self):
        self.drop_window_manager(signal.SIGTERM)
        # A mob bar remembered half over the main window; the character's bar out of its
        # way, so that each is known by its place.
        frontend = self.session.frontend
        settings_env = frontend.fresh_settings(self.session.desktop)
        path = frontend.settings_file(settings_env)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as file:
            file.write(f"[MobBar]\nLeft={MAIN_CLIENT.x - 100}\nTop={MAIN_CLIENT.y + 100}\n"
                       "[CharBar]\nLeft=100\nTop=100\n")
        trainer = self.start_trainer(settings_of=types.SimpleNamespace(settings_env=settings_env))
        bar = self.xt.client_rect(trainer.windows.mob_bar)
        self.assertGreater(bar.x + bar.width, MAIN_CLIENT.x + 50, "the bar reaches over the main window")
        # The idle bar is light; the main window's background there is black.
        over_main = Rect(MAIN_CLIENT.x + 40, bar.y + bar.height // 2, 1, 1)
        wait_until(lambda: self.xt.grab(over_main).pixel(0, 0), PLACE_TIMEOUT,
                   "the bar's end above the main window", lambda rgb: min(rgb) > 128)
