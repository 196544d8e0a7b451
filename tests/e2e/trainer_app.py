# SPDX-License-Identifier: MIT
"""The program under test, started on the desktop and known by its four windows."""

from dataclasses import dataclass

from bar_pixels import is_red
from scaling import scaled_point, scaled_rect
from waiting import wait_until
from xtools import Rect

MAIN_TITLE = "Тренажер ворнеля"
HISTORY_TITLE = "История снятий"
ABOVE = "_NET_WM_STATE_ABOVE"
START_TIMEOUT = 15.0
WINDOW_TIMEOUT = 10.0

# Where the windows open, in screen pixels (design pixels scaled): the main window's
# client area; for the floating windows their outer corner and client size, except the
# cure button window's width, which is set on the whole window.
MAIN_CLIENT = scaled_rect(759, 495, 586, 259)
MOB_BAR = scaled_rect(498, 516, 236, 24)
CHAR_BAR = scaled_rect(497, 593, 234, 25)
CURE_BUTTON_WINDOW = scaled_rect(588, 699, 87, 41)

# The default settings' casts: 241 ticks of 25 ms for the mob's 6 s, 21 for the 0.5 s cure.
MOB_CAST = 6.025
CURE_CAST = 0.525

# Controls of the main window, in its client coordinates.
REPEAT_BOX = scaled_rect(28, 36, 121, 17)
COPY_BUTTON = scaled_rect(492, 192, 75, 25)
CHAR_CAST_EDIT = scaled_rect(144, 116, 105, 21)
REUSE_EDIT = scaled_rect(144, 140, 105, 21)

# Cure button window: the button covers its left part; right of it is the drag handle.
CURE_BUTTON_FACE = scaled_point(20, 18)
CURE_WINDOW_HANDLE = scaled_point(66, 20)


@dataclass(frozen=True)
class TrainerWindows:
    main: int
    mob_bar: int
    char_bar: int
    button: int

    def floating(self):
        return {"mob bar": self.mob_bar, "char bar": self.char_bar, "cure button": self.button}


class Trainer:
    def __init__(self, desktop, xtools, frontend, log_name, extra_env=None, settings_of=None,
                 folder=None):
        """The program starts with no settings file, as on its first run, whatever other
        tests left behind; or, given settings_of (an earlier Trainer), with the file that
        one kept. It starts in the given working folder, or in the suite's."""
        self.desktop = desktop
        self.x = xtools
        self.frontend = frontend
        if settings_of is None:
            self.settings_env = frontend.fresh_settings(desktop)
        else:
            self.settings_env = settings_of.settings_env
        self.settings_file = frontend.settings_file(self.settings_env)
        env = {**frontend.environment(), **self.settings_env, **(extra_env or {})}
        # A copy the program makes must not be mistaken for one an earlier program made.
        frontend.forget_clipboard()
        self.process = desktop.spawn(frontend.command(), log_name=log_name, extra_env=env,
                                     cwd=folder)
        self.windows = self.find_windows(START_TIMEOUT)

    def stop(self):
        self.desktop.forget(self.process)

    def running(self):
        return self.process.poll() is None

    def find_windows(self, timeout):
        """The four windows as they are now; a window shown again may be a new X window."""
        def snapshot():
            if not self.running():
                raise AssertionError(
                    f"the program ended at start-up with exit code {self.process.returncode}"
                )
            found = {}
            for window in self.x.windows_of(self.process.pid):
                client = self.x.client_window(window)
                if client and client.viewable:
                    found[window] = client.rect
            return found

        def complete(found):
            return len(found) >= 4 and any(self.x.title(w) == MAIN_TITLE for w in found)

        found = wait_until(snapshot, timeout, "the four windows to show", complete)
        # Every window of the program may carry the application's title; the main
        # window is the largest of them.
        main = max(
            (window for window in found if self.x.title(window) == MAIN_TITLE),
            key=lambda window: found[window].width * found[window].height,
        )
        others = {window: rect for window, rect in found.items() if window != main}
        # Each floating window is the one nearest its own size and place, so a
        # window at a wrong place or of a wrong size still gets its name and the
        # tests can say what is wrong with it.
        assigned = {}
        for name, expected in (("mob", MOB_BAR), ("char", CHAR_BAR), ("button", CURE_BUTTON_WINDOW)):
            window = min(
                (w for w in others if w not in assigned.values()),
                key=lambda w: distance(others[w], expected),
            )
            assigned[name] = window
        return TrainerWindows(main, assigned["mob"], assigned["char"], assigned["button"])

    def restore_main(self, timeout):
        """Restores the minimized main window, and returns once the program has all its
        windows back: one of them active (a history shown again may take the focus) and
        the bars set above the others, as an active program keeps them, which comes after
        it showed again what it hid."""
        self.x.activate(self.windows.main)
        self.windows = self.find_windows(timeout)
        wait_until(self.x.active_window, timeout, "the program active again",
                   lambda active: active in self.x.windows_of(self.process.pid))
        floating = self.windows.floating()
        wait_until(lambda: {name: ABOVE in self.x.net_wm_state(w) for name, w in floating.items()},
                   timeout, "the bars back above the others", lambda above: all(above.values()))

    # The player's actions

    def click_main(self, point, button=1):
        origin = self.x.client_rect(self.windows.main)
        self.x.click(origin.x + point[0], origin.y + point[1], button)

    def click_control(self, control, button=1):
        self.click_main(control.centre, button)

    def tick_repeat_box(self):
        # The box itself sits at the left of the control.
        self.click_main((REPEAT_BOX.x + 7, REPEAT_BOX.y + REPEAT_BOX.height // 2))

    def point_at_cure_button(self):
        origin = self.x.client_rect(self.windows.button)
        self.x.move_pointer(origin.x + CURE_BUTTON_FACE[0], origin.y + CURE_BUTTON_FACE[1])

    def cure_ready(self):
        """True while the cure button shows that a press casts: its cross is red, where
        the locked button shows it grey (and a press on it drags the window instead)."""
        window = self.x.client_rect(self.windows.button)
        face = self.x.grab(Rect(window.x, window.y, 2 * CURE_BUTTON_FACE[0], window.height))
        return any(is_red(pixel) for y in range(face.height) for pixel in face.row(y))

    def press_copy(self):
        self.click_control(COPY_BUTTON)

    def open_history(self):
        """Opens the removal history by Ctrl+H in the main window, and returns it."""
        self.x.activate(self.windows.main)
        self.x.press_keys("ctrl+h")
        return self.history_window("Ctrl+H")

    def history_window(self, opened_by):
        return wait_until(self.history_shown, WINDOW_TIMEOUT,
                          f"the history window opened by {opened_by}")

    def viewable_windows(self):
        return [window for window in self.x.windows_of(self.process.pid)
                if (client := self.x.client_window(window)) and client.viewable]

    def history_shown(self):
        """The history window, or None while it is not shown."""
        return next((window for window in self.viewable_windows()
                     if titled(self.x.title(window), HISTORY_TITLE)), None)

    # What the program put on the clipboard

    def clipboard_text(self):
        return self.frontend.clipboard_text(self.x)

    def clipboard_windows_1251(self):
        return self.frontend.clipboard_windows_1251(self.x)


def titled(title, expected):
    # Qt adds the program's name after a dash.
    return title is not None and (title == expected or title.startswith(f"{expected} — "))


def distance(rect, expected):
    # The sizes tell the three apart even when they open at a wrong place.
    size = abs(rect.width - expected.width) + abs(rect.height - expected.height)
    return 10 * size + abs(rect.x - expected.x) + abs(rect.y - expected.y)



def statistics_lines(text):
    """The copied lines, or None unless every line ends in CR LF."""
    if text is None or not text.endswith("\r\n"):
        return None
    lines = text[: -len("\r\n")].split("\r\n")
    if any("\r" in line or "\n" in line for line in lines):
        return None
    return lines


def copy_statistics(trainer, accept, timeout, what):
    """Presses "Копировать" until the clipboard's text passes accept; returns the text.

    The statistics change only when a cast ends, so pressing again is how a player
    would wait for them too.
    """

    def copy_and_read():
        trainer.press_copy()
        return trainer.clipboard_text()

    return wait_until(
        copy_and_read, timeout, what, lambda text: text is not None and accept(text),
        interval=0.2,
    )
