# SPDX-License-Identifier: MIT
"""The floating windows as a desktop user meets them: moving, resizing, closing, stacking."""

from dataclasses import replace

import time

from bar_pixels import frame_thickness, text_span
from harness import TrainerTestCase, frontends_only
from trainer_app import (CHAR_CAST_EDIT, CURE_BUTTON_FACE, CURE_WINDOW_HANDLE, REUSE_EDIT,
                         copy_statistics)
from waiting import holds_for, wait_until

MOVE_TIMEOUT = 3.0
# Tries of a quick click on a bar; a race of Wine's may stick one, the fault sticks all.
QUICK_CLICK_TRIES = 3
STATE_TIMEOUT = 5.0
ABOVE = "_NET_WM_STATE_ABOVE"
OTHER_PROGRAM = "cure-e2e-other"
# Lets the pointer come to rest before a click, as a hand does.
POINTER_SETTLE = 0.3
NO_MAXIMIZE = ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
               "_NET_WM_ACTION_FULLSCREEN")


def drag_handle(name, rect):
    """Where a user grabs the window: a bar anywhere, the cure window beside its button."""
    if name == "cure button":
        return (rect.x + CURE_WINDOW_HANDLE[0], rect.y + CURE_WINDOW_HANDLE[1])
    return rect.centre


class FloatingWindows(TrainerTestCase):
    def test_a_drag_with_either_button_moves_the_window(self):
        trainer = self.start_trainer()
        # Up and to the left, into free screen, so that no window lands on one
        # still to be dragged.
        for name, window in trainer.windows.floating().items():
            for button, (dx, dy) in ((1, (-60, -40)), (3, (-40, -50))):
                with self.subTest(window=name, button=button):
                    before = self.xt.client_rect(window)
                    start = drag_handle(name, before)
                    end = (start[0] + dx, start[1] + dy)
                    self.xt.drag(start, end, button)
                    expected = replace(before, x=before.x + dx, y=before.y + dy)
                    wait_until(lambda: self.xt.client_rect(window), MOVE_TIMEOUT,
                               f"the {name} to follow the drag to {expected}",
                               lambda rect: rect == expected)
                    self.assert_move_ended(window, expected, end)
        self.screenshot("moved")

    def assert_move_ended(self, window, place, pointer):
        # A move the window manager keeps going after the release shows only as
        # the window following the bare pointer, and it swallows the next click.
        self.xt.move_pointer(pointer[0] + 30, pointer[1] + 30)
        stayed = holds_for(lambda: self.xt.client_rect(window) == place, 0.5)
        if not stayed:
            self.screenshot("move-not-ended")
            self.xt.press_keys("Escape")  # cancels that move, so the next drags still tell
        self.assertTrue(stayed, "after the release the window still follows the pointer: "
                                "the move did not end with the button")

    def test_a_quick_click_moves_nothing(self):
        trainer = self.start_trainer()
        for name, window in trainer.windows.floating().items():
            if name == "cure button":
                continue  # a click on its button cures; beside it, it is the bars' case
            with self.subTest(window=name):
                before = self.xt.client_rect(window)
                # Under Wine the window manager runs the move, and Wine learns of the
                # release later than the X server: on a loaded machine a release can
                # still fall between the program's look at the button and the window
                # manager's start of the move, and that move then waits for the next
                # click. Without the program's look every quick click sticks, so only a
                # window that sticks on every try shows the fault.
                stuck = [self.quick_click_sticks(name, window, before, attempt)
                         for attempt in range(QUICK_CLICK_TRIES)]
                self.assertFalse(all(stuck), f"the {name} moved from {before} after each of "
                                             f"{QUICK_CLICK_TRIES} quick clicks")

    def quick_click_sticks(self, name, window, before, attempt):
        # Press and release at once, as a touchpad's tap does.
        self.xt.click(*before.centre)
        self.xt.move_pointer(before.x + before.width + 80, before.y - 120)
        if holds_for(lambda: self.xt.client_rect(window) == before, 0.7):
            return False
        self.screenshot(f"{name}-follows-the-pointer-{attempt + 1}")
        # Cancels the move: the window manager puts the window back where it was.
        self.xt.press_keys("Escape")
        wait_until(lambda: self.xt.client_rect(window), MOVE_TIMEOUT,
                   f"the {name} back at {before} after the cancelled move",
                   lambda rect: rect == before)
        return True

    def test_a_drag_from_the_cure_button_cures_and_leaves_the_window(self):
        trainer = self.start_trainer()
        before = self.xt.client_rect(trainer.windows.button)
        face = (before.x + CURE_BUTTON_FACE[0], before.y + CURE_BUTTON_FACE[1])
        self.xt.drag(face, (face[0] + 40, face[1] + 40))
        # Once the cure is counted, the press has been handled, and any move with it.
        copy_statistics(trainer, lambda text: "Кастов перса=1" in text, STATE_TIMEOUT,
                        "the cure to be counted")
        self.assertEqual(self.xt.client_rect(trainer.windows.button), before)

    def test_a_press_on_the_locked_cure_button_drags_its_window(self):
        trainer = self.start_trainer()
        trainer.click_control(REUSE_EDIT)
        self.xt.press_keys(*["Page_Up"] * 5)  # a lockout of 7.5 s, time enough to look
        trainer.point_at_cure_button()
        self.xt.click_here(1)
        copy_statistics(trainer, lambda text: "Кастов перса=1" in text, STATE_TIMEOUT,
                        "the cure to be counted")
        window = trainer.windows.button
        before = self.xt.client_rect(window)
        face = (before.x + CURE_BUTTON_FACE[0], before.y + CURE_BUTTON_FACE[1])
        self.xt.drag(face, (face[0] - 50, face[1] - 60))
        expected = replace(before, x=before.x - 50, y=before.y - 60)
        wait_until(lambda: self.xt.client_rect(window), MOVE_TIMEOUT,
                   f"the cure window to follow the drag to {expected}",
                   lambda rect: rect == expected)
        self.screenshot("moved-by-the-locked-button")
        text = copy_statistics(trainer, lambda _text: True, STATE_TIMEOUT, "the statistics")
        self.assertIn("Кастов перса=1", text, "the press on the locked button cured nothing")

    def test_a_left_press_just_below_a_bars_top_edge_drags_it(self):
        trainer = self.start_trainer()
        for name in ("mob bar", "char bar"):
            window = trainer.windows.floating()[name]
            with self.subTest(name):
                before = self.xt.client_rect(window)
                frame = frame_thickness(self.xt.grab(before))
                start = (before.x + before.width // 2, before.y + frame + 2)
                self.xt.drag(start, (start[0] - 70, start[1] - 45))
                expected = replace(before, x=before.x - 70, y=before.y - 45)
                wait_until(lambda: self.xt.client_rect(window), MOVE_TIMEOUT,
                           f"the {name} to follow the drag to {expected}",
                           lambda rect: rect == expected)

    def test_a_quick_click_on_a_bars_frame_resizes_nothing(self):
        # A touchpad's tap on the sizing frame: press and release with no time between.
        trainer = self.start_trainer()
        window = trainer.windows.mob_bar
        before = self.xt.client_rect(window)
        edge = (before.x + before.width - 1, before.y + before.height // 2)
        self.xt.move_pointer(*edge)
        time.sleep(POINTER_SETTLE)
        self.xt.click_here(1)
        away = (edge[0] + 90, edge[1] - 120)
        self.xt.move_pointer(*away)
        self.assert_move_ended(window, before, away)

    @frontends_only("qt", reason="what a window manager offers is the X11 program's to ask")
    def test_they_offer_no_maximize_or_full_screen(self):
        trainer = self.start_trainer()
        self.assert_no_maximize_offered(trainer.windows, "at start")
        # Shown again after a minimize, they may be new windows to the window manager.
        self.xt.minimize(trainer.windows.main)
        wait_until(lambda: self.xt.is_viewable(trainer.windows.mob_bar), STATE_TIMEOUT,
                   "the floating windows hidden", lambda shown: not shown)
        self.xt.activate(trainer.windows.main)
        self.assert_no_maximize_offered(trainer.find_windows(STATE_TIMEOUT), "after a restore")

    def assert_no_maximize_offered(self, windows, when):
        for name, window in windows.floating().items():
            with self.subTest(when=when, window=name):
                offered = self.xt.allowed_actions(window)
                self.assertIn("_NET_WM_ACTION_MOVE", offered)
                self.assertIn("_NET_WM_ACTION_RESIZE", offered)
                self.assertFalse(offered & set(NO_MAXIMIZE), sorted(offered))

    def test_a_bar_the_window_manager_iconified_comes_back_with_the_main_window(self):
        trainer = self.start_trainer()
        bar = trainer.windows.char_bar
        # A manager may refuse to iconify a bar on its own (openbox a toolbar's): then
        # there is nothing to bring back.
        if "_NET_WM_ACTION_MINIMIZE" not in self.xt.allowed_actions(bar):
            self.skipTest("the window manager offers no iconify for the bar")
        self.xt.minimize(bar)
        wait_until(lambda: (self.xt.wm_state(bar), self.xt.is_viewable(bar)), STATE_TIMEOUT,
                   "the window manager to iconify the bar",
                   lambda found: found == ("Iconic", False))
        self.screenshot("bar-iconified")
        self.xt.minimize(trainer.windows.main)
        # The other bar hides once the program has heard of the minimize; a restore sent
        # before that would reach a program that never saw its window go.
        wait_until(lambda: self.xt.is_viewable(trainer.windows.mob_bar), STATE_TIMEOUT,
                   "the program to hide the other bar", lambda shown: not shown)
        self.xt.activate(trainer.windows.main)
        restored = trainer.find_windows(STATE_TIMEOUT)
        wait_until(lambda: {name: self.xt.is_viewable(w)
                            for name, w in restored.floating().items()},
                   STATE_TIMEOUT, "all three floating windows shown again",
                   lambda shown: all(shown.values()))

    def test_a_drag_on_the_frame_resizes_a_bar_and_its_content(self):
        trainer = self.start_trainer()
        # Give each bar a text to centre: the mob's cast, and a cure long enough to look at.
        trainer.click_control(CHAR_CAST_EDIT)
        self.xt.press_keys(*["Page_Up"] * 5)  # 0.5 s + 5 large steps of 1 s
        trainer.tick_repeat_box()
        trainer.point_at_cure_button()
        self.xt.click_here(1)
        growth = 60
        for name in ("mob bar", "char bar"):
            window = trainer.windows.floating()[name]
            with self.subTest(name):
                before = self.xt.client_rect(window)
                # The outermost column belongs to the sizing frame wherever it is drawn.
                edge = (before.x + before.width - 1, before.y + before.height // 2)
                self.xt.drag(edge, (edge[0] + growth, edge[1]))
                expected = replace(before, width=before.width + growth)
                after = wait_until(lambda: self.xt.client_rect(window), MOVE_TIMEOUT,
                                   f"the {name} to grow to {expected}",
                                   lambda rect: rect == expected)
                width, first, last = wait_until(lambda: text_span(self.xt.grab(after)),
                                                MOVE_TIMEOUT, f"the text on the {name}")
                self.assertAlmostEqual((first + last) / 2, width / 2, delta=3,
                                       msg=f"text from column {first} to {last} centred "
                                           f"on the grown bar {width} wide")
        self.screenshot("resized")

    def test_a_close_request_leaves_them_open(self):
        trainer = self.start_trainer()
        floating = trainer.windows.floating()
        for window in floating.values():
            self.xt.close_request(window)
        # Nothing announces a refused close: watch for a while that nothing closes.
        still_open = holds_for(
            lambda: trainer.running() and all(self.xt.is_viewable(w) for w in floating.values()),
            1.0,
        )
        self.assertTrue(still_open, {name: self.xt.is_viewable(w) for name, w in floating.items()})

    def test_they_stay_above_others_only_while_the_program_is_active(self):
        trainer = self.start_trainer()
        floating = trainer.windows.floating()

        def above_states():
            return {name: ABOVE in self.xt.net_wm_state(w) for name, w in floating.items()}

        self.xt.activate(trainer.windows.main)
        wait_until(above_states, STATE_TIMEOUT, "all above while the program is active",
                   lambda states: all(states.values()))

        other = self.session.desktop.spawn(
            ["xmessage", "-name", OTHER_PROGRAM, "-geometry", "+560+560", "другая программа"])
        self.addCleanup(self.session.desktop.forget, other)
        other_window = wait_until(
            lambda: [w for w in self.xt.windows_named(OTHER_PROGRAM) if self.xt.is_viewable(w)],
            STATE_TIMEOUT, "another program's window")[0]
        self.xt.activate(other_window)
        wait_until(above_states, STATE_TIMEOUT, "none above while another program is active",
                   lambda states: not any(states.values()))
        self.screenshot("other-program-active")

        self.xt.activate(trainer.windows.main)
        wait_until(above_states, STATE_TIMEOUT, "all above again once the program is active",
                   lambda states: all(states.values()))
