# SPDX-License-Identifier: MIT
"""One program at a time on a desktop, and a settings file that is never lost."""

import configparser
import os
import signal
import subprocess
import time
import types

from harness import TrainerTestCase, frontends_only
from trainer_app import CHAR_CAST_EDIT, MAIN_CLIENT, MAIN_TITLE, REUSE_EDIT, START_TIMEOUT
from waiting import wait_until

STATE_TIMEOUT = 5.0
EXIT_TIMEOUT = 5.0
RUSSIAN = {"LC_ALL": "ru_RU.UTF-8", "LANG": "ru_RU.UTF-8"}


def russian_locale_missing():
    """Without the locale the C library quietly falls back to C: a decimal-comma case would
    then check nothing."""
    names = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if any(name.lower().replace("-", "") == "ru_ru.utf8" for name in names):
        return None
    return "the ru_RU.UTF-8 locale is not generated here (scripts/install-deps.sh makes it)"


def stored_settings(path):
    stored = configparser.ConfigParser()
    stored.read(path, encoding="utf-8")
    return {key: stored.get("Settings", key, fallback=None)
            for key in ("Pause", "MobCast", "CharCast", "Reuse")}


class OneProgramAtATime(TrainerTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        if problem := russian_locale_missing():
            raise AssertionError(problem)

    def main_windows_shown(self):
        """The viewable main windows on the desktop, of any program."""
        found = self.xt.run("xdotool", "search", "--onlyvisible", "--name", f"^{MAIN_TITLE}$",
                            check=False)
        windows = [int(line) for line in found.stdout.split()]
        return [window for window in windows
                if (rect := self.xt.client_rect(window)) is not None
                and (rect.width, rect.height) == (MAIN_CLIENT.width, MAIN_CLIENT.height)]

    def test_a_second_start_brings_the_first_back_and_ends(self):
        first = self.start_trainer(extra_env=RUSSIAN)
        self.xt.minimize(first.windows.main)
        wait_until(lambda: self.xt.is_viewable(first.windows.mob_bar), STATE_TIMEOUT,
                   "the floating windows to hide with the main window", lambda shown: not shown)

        second = self.start_second(first)
        self.assertEqual(second.wait(START_TIMEOUT), 0)

        windows = first.find_windows(STATE_TIMEOUT)
        self.screenshot("brought-back")
        wait_until(self.xt.active_window, STATE_TIMEOUT, "the first program's main window active",
                   lambda active: active == windows.main)
        self.assertEqual(self.main_windows_shown(), [windows.main], "one set of windows")
        self.assertTrue(first.running())

    @frontends_only("qt", reason="the Windows program's desktop is the system's session, "
                                 "not the X display")
    def test_a_second_start_with_the_screen_spelled_out_is_the_same_desktop(self):
        first = self.start_trainer()
        display = self.session.desktop.display
        self.assertRegex(display, r"^:\d+$")
        second = self.start_second(first, {"DISPLAY": display + ".0"})
        try:
            exit_code = second.wait(START_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.fail(f"a second program runs beside the first on {display}.0")
        self.assertEqual(exit_code, 0)
        self.assertEqual(self.main_windows_shown(), [first.windows.main], "one set of windows")
        self.assertTrue(first.running())

    def test_a_start_after_the_first_was_killed_opens_its_windows(self):
        """Killed, the first program leaves its claim behind (Qt's lock and socket files;
        under Wine, whatever the process held): the next start must take it over."""
        first = self.start_trainer(extra_env=RUSSIAN)
        # The program's own process alone: under Wine that is the Windows process, and
        # Wine's desktop and server, which a killed Windows program leaves, stay.
        os.kill(first.process.pid, signal.SIGKILL)
        first.process.wait(EXIT_TIMEOUT)
        wait_until(self.main_windows_shown, STATE_TIMEOUT, "the killed program's windows to go",
                   lambda shown: not shown)

        second = self.start_trainer(extra_env=RUSSIAN, settings_of=first)
        self.assertEqual(self.main_windows_shown(), [second.windows.main])
        self.assertTrue(second.running())

    @frontends_only("qt", reason="Windows keeps its claim in the system, not in a folder")
    def test_a_runtime_folder_that_takes_no_lock_stops_no_start(self):
        # Read-only even to root: Qt turns from a runtime folder it cannot use to the
        # temporary folder, and from there to the working folder; none takes a file.
        nowhere = "/proc/sys"
        trainer = self.start_trainer(extra_env={"XDG_RUNTIME_DIR": nowhere, "TMPDIR": nowhere},
                                     folder=nowhere)
        self.assertEqual(self.main_windows_shown(), [trainer.windows.main])
        self.assertTrue(trainer.running())

    def start_second(self, first, extra_env=None):
        frontend = self.session.frontend
        second = self.session.desktop.spawn(
            frontend.command(), log_name=f"{self.stem()}-second-program.log",
            extra_env={**frontend.environment(), **first.settings_env, **RUSSIAN,
                       **(extra_env or {})})
        self.addCleanup(self.session.desktop.forget, second)
        return second

    def test_a_second_start_beside_a_hung_first_says_so_and_ends(self):
        first = self.start_trainer()
        os.killpg(first.process.pid, signal.SIGSTOP)
        self.addCleanup(os.killpg, first.process.pid, signal.SIGCONT)
        second = self.start_second(first)
        self.assertEqual(second.wait(START_TIMEOUT), 1)
        log = os.path.join(self.session.desktop.log_dir, f"{self.stem()}-second-program.log")
        said = open(log, "rb").read().decode("utf-8")
        self.assertIn("cure-trainer: another cure-trainer runs", said)
        self.assertIn("does not answer; no second one is started", said)
        self.assertEqual(len(self.main_windows_shown()), 1, "no second set of windows")


class SettingsNeverLost(TrainerTestCase):
    def test_stepped_settings_come_back_in_a_russian_locale(self):
        first = self.launch_trainer(f"{self.stem()}-first", extra_env=RUSSIAN)
        self.addCleanup(first.stop)
        first.click_control(CHAR_CAST_EDIT)
        self.xt.press_keys("Page_Up", "Page_Up")
        first.click_control(REUSE_EDIT)
        self.xt.press_keys("Up")
        self.xt.close_request(first.windows.main)
        self.assertEqual(first.process.wait(EXIT_TIMEOUT), 0)
        # The file's own format, whatever the locale: a decimal point; only the settings
        # the player changed.
        self.assertEqual(stored_settings(first.settings_file),
                         {"Pause": None, "MobCast": None, "CharCast": "2.5", "Reuse": "2.6"})

        second = self.start_trainer(extra_env=RUSSIAN, settings_of=first)
        # One more large step from the remembered 2.5 s; from the starting 0.5 s it would
        # make 1.5 s.
        second.click_control(CHAR_CAST_EDIT)
        self.xt.press_keys("Page_Up")
        self.xt.close_request(second.windows.main)
        self.assertEqual(second.process.wait(EXIT_TIMEOUT), 0)
        self.assertEqual(stored_settings(first.settings_file),
                         {"Pause": None, "MobCast": None, "CharCast": "3.5", "Reuse": "2.6"})

    @frontends_only("win32", reason="only Windows lets a program hold a file with no sharing")
    def test_a_file_held_for_5_s_at_start_keeps_its_values_and_is_not_renamed(self):
        frontend = self.session.frontend
        frontend.fresh_settings(self.session.desktop)
        path = frontend.settings_file({})
        os.makedirs(os.path.dirname(path))
        original = b"; mine\r\n[Settings]\r\nPause=7\r\nCharCast=2.5\r\n"
        with open(path, "wb") as file:
            file.write(original)

        holder = self.session.desktop.spawn(
            frontend.hold_file_command(path, 5000), log_name=f"{self.stem()}-holder.log",
            extra_env=frontend.environment())
        self.addCleanup(self.session.desktop.forget, holder)
        holder_log = os.path.join(self.session.desktop.log_dir, f"{self.stem()}-holder.log")
        wait_until(lambda: open(holder_log, "rb").read(), START_TIMEOUT,
                   "the helper to hold the file", lambda said: b"held" in said)

        trainer = self.start_trainer(settings_of=types.SimpleNamespace(settings_env={}))
        self.assertIsNone(holder.poll(), "the program started while the file was held")
        self.assertEqual(open(path, "rb").read(), original, "nothing written over a held file")
        self.assertFalse(os.path.exists(path + ".unreadable"))
        wait_until(holder.poll, 15.0, "the helper to let go", lambda code: code is not None)
        # The program tries again every few tenths of a second: a step taken before it has
        # read the file would be the player's own and win over the file's.
        time.sleep(2.0)

        # One large step from the file's 2.5 s; from the starting 0.5 s it would make 1.5 s.
        trainer.click_control(CHAR_CAST_EDIT)
        self.xt.press_keys("Page_Up")
        wait_until(lambda: stored_settings(path)["CharCast"], STATE_TIMEOUT,
                   "the step to be written", lambda cast: cast == "3.5")
        self.assertEqual(stored_settings(path)["Pause"], "7")
        self.assertTrue(open(path, "rb").read().startswith(b"; mine\r\n"))
        self.assertFalse(os.path.exists(path + ".unreadable"), "a held file is never put aside")
        log = open(os.path.join(self.session.desktop.log_dir,
                                f"{self.stem()}-program.log"), "rb").read().decode("utf-8")
        self.assertEqual(log.count("held by another program"), 1, log)
        self.assertNotIn("kept aside", log)
