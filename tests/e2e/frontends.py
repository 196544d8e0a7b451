# SPDX-License-Identifier: MIT
"""How the suite starts each frontend and reads what it copies.

The Qt program runs as it is. The Windows program runs under Wine, in a Russian
locale (Wine's ANSI code page then is Windows-1251, as on a Russian Windows), and its
clipboard's two texts, the ANSI bytes and the UTF-16, are read by a small Windows helper
run under Wine: X only sees Wine's UTF-8 rendering of them, with its line ends changed.
"""

import glob
import os
import shutil
import subprocess

from scaling import DPI

UTF8_TARGET = "UTF8_STRING"
WINDOWS_1251_TARGET = "text/plain;charset=windows-1251"
WINE_LOCALE = "ru_RU.UTF-8"
HELPER_TIMEOUT = 30.0


class QtFrontend:
    name = "qt"
    tools = ("weston",)

    def __init__(self, program):
        self.program = program

    def command(self):
        return [self.program]

    def environment(self):
        return {}

    def start(self, desktop):
        pass

    def stop(self):
        pass

    def screens_changed(self):
        """Nothing to do: the next program asks the X server itself."""

    def fresh_settings(self, desktop):
        """The environment of a program that finds no settings file: a configuration
        folder of its own."""
        return {"XDG_CONFIG_HOME": desktop.new_folder("config-")}

    def settings_file(self, settings_env):
        return os.path.join(settings_env["XDG_CONFIG_HOME"], "cure-trainer", "cure-trainer.ini")

    def forget_clipboard(self):
        """Nothing to do: what the program copied goes with it."""

    def clipboard_text(self, xtools):
        """The copied text as the program offers it, or None without one."""
        data = xtools.clipboard(UTF8_TARGET)
        return data.decode("utf-8", errors="replace") if data is not None else None

    def clipboard_windows_1251(self, xtools):
        """The copied text's Windows-1251 bytes, or None without them."""
        return xtools.clipboard(WINDOWS_1251_TARGET)


class WineFrontend:
    name = "win32"
    tools = ("wine", "wineserver")

    def __init__(self, program, clipboard_helper, prefix):
        self.program = program
        self.helper = clipboard_helper
        # Built beside the clipboard's helper.
        self.hold_helper = os.path.join(os.path.dirname(clipboard_helper), "hold-file.exe")
        self.prefix = prefix
        self._env = None

    def command(self):
        return ["wine", self.program]

    def environment(self):
        return {
            "WINEPREFIX": self.prefix,
            "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "mscoree,mshtml=",
            "LC_ALL": WINE_LOCALE,
            "LANG": WINE_LOCALE,
        }

    def start(self, desktop):
        self._env = dict(desktop.env, **self.environment())
        # Wine's own processes (its desktop, which serves the clipboard to X) belong to
        # the display of the first program of a server session: end any older session,
        # then keep one server for the whole suite, so each program starts quickly.
        self._wineserver("-k", check=False)
        self._wineserver("-p")
        # Wine fills the sizing frames with its border colour, white by default, the
        # colour of the bars: grey, as the classic Windows look has it, tells the frame
        # from the bar on a screenshot.
        for border in ("ActiveBorder", "InactiveBorder"):
            self._set_registry(r"HKCU\Control Panel\Colors", border, "REG_SZ", "192 192 192")
        # The display's scaling, which each program reads as it starts.
        self._set_registry(r"HKCU\Control Panel\Desktop", "LogPixels", "REG_DWORD", str(DPI))

    def stop(self):
        if self._env is not None:
            if DPI != 96:
                self._set_registry(r"HKCU\Control Panel\Desktop", "LogPixels", "REG_DWORD", "96")
            self._wineserver("-k", check=False)

    def screens_changed(self):
        """Wine's desktop process, which outlives a program by a while, learns of a new
        screen size only when it gets round to the X server's notice: a program started
        right after the change may still be told of the old screens. Ended here, between
        two programs, it starts again with the next one, on the screens as they are. Ends
        any program still running in the prefix."""
        self._wineserver("-k", check=False)
        self._wineserver("-p")

    def _set_registry(self, key, name, kind, value):
        subprocess.run(["wine", "reg", "add", key, "/v", name, "/t", kind, "/d", value, "/f"],
                       env=self._env, check=True, timeout=HELPER_TIMEOUT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def _wineserver(self, *args, check=True):
        subprocess.run(["wineserver", *args], env=self._env, check=check, timeout=HELPER_TIMEOUT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def fresh_settings(self, desktop):
        """Removes the settings folder from the prefix, where Wine keeps it for every
        program of the suite: the next program finds no settings file."""
        shutil.rmtree(os.path.dirname(self.settings_file({})), ignore_errors=True)
        return {}

    def settings_file(self, settings_env):
        """%APPDATA%\\cure-trainer\\cure-trainer.ini inside the prefix."""
        users = os.path.join(self.prefix, "drive_c", "users")
        roaming = [folder for folder in glob.glob(os.path.join(users, "*", "AppData", "Roaming"))
                   if not folder.startswith(os.path.join(users, "Public"))]
        if len(roaming) != 1:
            raise AssertionError(f"no single user's AppData\\Roaming in {users}: {roaming}")
        return os.path.join(roaming[0], "cure-trainer", "cure-trainer.ini")

    def hold_file_command(self, path, milliseconds=60000):
        """A helper that holds the file at `path` open with no sharing until it is ended
        or the time has passed (a minute by default), printing "held" once it does."""
        return ["wine", self.hold_helper, "Z:" + path.replace("/", "\\"), str(milliseconds)]

    def forget_clipboard(self):
        """Empties the clipboard, which Wine keeps after the program that copied ends."""
        subprocess.run(["wine", self.helper, "--empty"], env=self._env, check=True,
                       timeout=HELPER_TIMEOUT, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)

    def _clipboard_block(self, *options):
        """The helper's reading of a clipboard text block, up to and including its zero,
        or None without one."""
        result = subprocess.run(["wine", self.helper, *options], env=self._env,
                                capture_output=True, timeout=HELPER_TIMEOUT)
        if result.returncode != 0:
            return None
        return bytes.fromhex(result.stdout.decode().strip())

    def clipboard_text(self, xtools):
        """The CF_UNICODETEXT block's text, without its zero."""
        block = self._clipboard_block("--unicode")
        return block[:-2].decode("utf-16-le", errors="replace") if block is not None else None

    def clipboard_windows_1251(self, xtools):
        """The CF_TEXT block as a Windows program reads it: the bytes and their zero."""
        return self._clipboard_block()


def frontend_for(program, clipboard_helper, wine_prefix):
    if program.lower().endswith(".exe"):
        if not clipboard_helper or not wine_prefix:
            raise SystemExit("the Windows program needs --clipboard-helper and --wine-prefix")
        return WineFrontend(program, clipboard_helper, wine_prefix)
    if DPI != 96:
        raise SystemExit("only the Windows program is run at another scaling than 96 dpi")
    return QtFrontend(program)
