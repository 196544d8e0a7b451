# SPDX-License-Identifier: MIT
"""The removal history: opened both ways after a short run, and its file saved."""

import configparser
import os
import re

from harness import TrainerTestCase, frontends_only
from scaling import scaled_rect
from trainer_app import WINDOW_TIMEOUT, copy_statistics, titled
from waiting import wait_until

SAVE_DIALOG_TITLE = "Сохранить историю снятий"
CSV_HEADER = "№;Время, с;Событие;Задержка, мс"
# The statistics list, in the main window's client coordinates.
STATISTICS_LIST = scaled_rect(260, 28, 309, 157)
# "Сохранить…" sits in the history window's lower right corner, a margin in from it.
SAVE_BUTTON_FROM_CORNER = (28, 20)
STATISTICS_TIMEOUT = 8.0
# The default lockout is 2.5 s; the rest is for a loaded machine.
LOCKOUT_TIMEOUT = 10.0
SAVE_TIMEOUT = 10.0
EXIT_TIMEOUT = 5.0
RUSSIAN = {"LC_ALL": "ru_RU.UTF-8", "LANG": "ru_RU.UTF-8"}


class RemovalHistory(TrainerTestCase):
    def test_an_open_history_hides_with_the_minimized_main_window_and_comes_back_in_place(
            self):
        trainer = self.start_trainer()
        history = trainer.open_history()
        place = self.placed(history)
        self.xt.minimize(trainer.windows.main)
        # The program hides the history as it hides its bars. Looked for among the
        # program's windows, the history is missed now and then while the window manager
        # iconifies the main window, and a history left shown passed: the window itself
        # is looked at, still there and unmapped.
        wait_until(lambda: [self.xt.is_viewable(w) for w in trainer.windows.floating().values()],
                   WINDOW_TIMEOUT, "the bars hidden with the main window",
                   lambda shown: not any(shown))
        wait_until(lambda: self.xt.client_window(history), WINDOW_TIMEOUT,
                   "the history to hide with the main window",
                   lambda client: client is not None and not client.viewable)
        self.screenshot("minimized")
        trainer.restore_main(WINDOW_TIMEOUT)

        def history_place():
            # Shown again, it may be a new X window.
            history = trainer.history_shown()
            return history and self.xt.client_rect(history)

        wait_until(history_place, WINDOW_TIMEOUT,
                   f"the history to come back with the main window, at {place}",
                   lambda now: now == place)

    def test_a_closed_history_stays_closed_when_the_main_window_comes_back(self):
        trainer = self.start_trainer()
        self.xt.close_request(trainer.open_history())
        wait_until(trainer.history_shown, WINDOW_TIMEOUT, "the history window to close",
                   lambda shown: shown is None)
        self.xt.minimize(trainer.windows.main)
        wait_until(lambda: self.xt.is_viewable(trainer.windows.mob_bar), WINDOW_TIMEOUT,
                   "the bars hidden with the main window", lambda shown: not shown)
        trainer.restore_main(WINDOW_TIMEOUT)
        self.screenshot("restored")
        self.assertIsNone(trainer.history_shown(), "the closed history shown by the restore")

    def test_history_opened_both_ways_saves_the_run_as_the_statistics_count_it(self):
        trainer = self.start_trainer()

        # An early cure: pressed as the mob starts its cast, it completes during it.
        trainer.tick_repeat_box()
        self._cure(trainer, "Кастов перса=1")
        # Two removals: the repeat switch turned off ends the mob's cast, which lands
        # its DoT, and the cure after it removes it. The cure waits out its lockout.
        trainer.tick_repeat_box()
        self._cure(trainer, "Дотов снято=1")
        trainer.tick_repeat_box()
        trainer.tick_repeat_box()
        text = self._cure(trainer, "Дотов снято=2")
        self.assertIn("Кьюров рано=1\r\n", text)
        self.assertIn("Дотов не снято=0\r\n", text)
        total = int(re.search(r"Общее время снятия, мс=(\d+)", text).group(1))

        history = trainer.open_history()
        self.screenshot("opened-by-keys")
        self.xt.close_request(history)
        wait_until(trainer.history_shown, WINDOW_TIMEOUT, "the history window to close",
                   lambda shown: shown is None)

        before = len(trainer.viewable_windows())
        trainer.click_main(STATISTICS_LIST.centre, button=3)
        # The context menu's only item, chosen from the keyboard once the menu shows.
        wait_until(lambda: len(trainer.viewable_windows()), WINDOW_TIMEOUT,
                   "the context menu to show", lambda count: count > before)
        self.xt.press_keys("Down")
        self.xt.press_keys("Return")
        history = trainer.history_window("the statistics list's context menu")
        self.screenshot("opened-by-menu")

        path = os.path.join(self.session.desktop.new_folder("history-"), "run.csv")
        window = self.xt.client_rect(history)
        self.xt.click(window.x + window.width - SAVE_BUTTON_FROM_CORNER[0],
                      window.y + window.height - SAVE_BUTTON_FROM_CORNER[1])
        self._type_into_save_dialog(path)
        data = wait_until(lambda: _read(path), SAVE_TIMEOUT, f"the history saved to {path}")

        self.assertTrue(data.startswith(b"\xef\xbb\xbf"), f"a byte-order mark: {data[:8]!r}")
        lines = data[3:].decode("utf-8").split("\r\n")
        self.assertEqual(lines[-1], "", f"every line ended by CR LF: {data!r}")
        self.assertEqual(lines[0], CSV_HEADER)
        rows = [line.split(";") for line in lines[1:-1]]
        self.assertEqual([(row[0], row[2]) for row in rows],
                         [("1", "рано"), ("2", "снят"), ("3", "снят")], f"the events: {rows}")
        self.assertTrue(all(len(row) == 4 for row in rows), f"four columns: {rows}")
        # The early cure's landing came when the box was unticked: its offset, negative.
        self.assertRegex(rows[0][3], r"^-\d+$", "an early cure's offset in the delay column")
        self.assertLess(int(rows[0][3]), 0)
        self.assertEqual(int(rows[1][3]) + int(rows[2][3]), total,
                         "the delays add up to the statistics' total")
        seconds = [row[1] for row in rows]
        self.assertTrue(all(re.fullmatch(r"\d+,\d{3}", s) for s in seconds),
                        f"seconds with a decimal comma and three decimals: {seconds}")
        as_numbers = [float(s.replace(",", ".")) for s in seconds]
        self.assertEqual(as_numbers, sorted(as_numbers), "the events in the order they came")

    @frontends_only("qt", reason="the save folder is remembered by the Qt program")
    def test_the_save_folder_is_remembered_and_qts_dialog_state_kept_in_the_programs_folder(
            self):
        trainer = self.start_trainer(extra_env=RUSSIAN)
        history = trainer.open_history()
        folder = self.session.desktop.new_folder("saved-here-")
        path = os.path.join(folder, "run.csv")
        window = self.xt.client_rect(history)
        self.xt.click(window.x + window.width - SAVE_BUTTON_FROM_CORNER[0],
                      window.y + window.height - SAVE_BUTTON_FROM_CORNER[1])
        wait_until(lambda: self.xt.active_window(), WINDOW_TIMEOUT, "the save dialog to open",
                   lambda window: window is not None and
                   titled(self.xt.title(window), SAVE_DIALOG_TITLE))
        self.screenshot("save-dialog")
        self._type_into_save_dialog(path)
        wait_until(lambda: _read(path), SAVE_TIMEOUT, f"the history saved to {path}")

        self.xt.close_request(trainer.windows.main)
        self.assertEqual(trainer.process.wait(EXIT_TIMEOUT), 0)
        stored = configparser.ConfigParser(interpolation=None)
        stored.optionxform = str
        stored.read(trainer.settings_file, encoding="utf-8")
        self.assertEqual(stored.get("HistoryWindow", "SaveFolder", fallback=None), folder)
        config = trainer.settings_env["XDG_CONFIG_HOME"]
        self.assertEqual(sorted(os.listdir(config)), ["cure-trainer"], "nothing loose there")
        self.assertIn("QtProject.conf", os.listdir(os.path.join(config, "cure-trainer")))

    def _cure(self, trainer, expected):
        """Presses the cure once its button shows it ready, and returns the copied
        statistics once they show expected.

        Pressed while locked, the button would drag its window, which a loaded machine
        can keep on the pointer until the next click lands it over the copy button. How
        long the lockout lasts is for the program's clock, not the test's, to say.
        """
        wait_until(trainer.cure_ready, LOCKOUT_TIMEOUT, "the cure button ready to cast")
        trainer.point_at_cure_button()
        self.xt.click_here(1)
        return copy_statistics(trainer, lambda text: f"{expected}\r\n" in text,
                               STATISTICS_TIMEOUT, f"the statistics to show {expected}")

    def _type_into_save_dialog(self, path):
        if self.session.frontend.name == "win32":
            path = "Z:" + path.replace("/", "\\")
        # The dialog opens with a suggested name in its name box, which has the focus.
        wait_until(lambda: self.xt.active_window(), WINDOW_TIMEOUT, "the save dialog to open",
                   lambda window: window is not None and
                   titled(self.xt.title(window), SAVE_DIALOG_TITLE))
        self.xt.press_keys("ctrl+a")
        self.xt.type_text(path)
        self.xt.press_keys("Return")


def _read(path):
    try:
        with open(path, "rb") as saved:
            return saved.read()
    except FileNotFoundError:
        return None
