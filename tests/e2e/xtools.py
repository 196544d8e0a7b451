# SPDX-License-Identifier: MIT
"""The desktop as a user and a window manager see it, through the standard X tools."""

import re
import subprocess
import time
from dataclasses import dataclass

# Without these pauses openbox can stay in its move mode after a quick drag and
# swallow the next click.
DRAG_PAUSE = 0.15


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    def __str__(self):
        return f"{self.width}x{self.height} at {self.x},{self.y}"

    @property
    def centre(self):
        return (self.x + self.width // 2, self.y + self.height // 2)


@dataclass(frozen=True)
class ClientWindow:
    """What xwininfo tells of a client window: its client area on the screen."""

    rect: Rect
    viewable: bool


class Image:
    """A grabbed area of the screen, as RGB pixels."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self._rgb = rgb

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self._rgb[offset:offset + 3])

    def row(self, y):
        return [self.pixel(x, y) for x in range(self.width)]

    def crop(self, left, top, width, height):
        rows = (
            self._rgb[((top + y) * self.width + left) * 3:((top + y) * self.width + left + width) * 3]
            for y in range(height)
        )
        return Image(width, height, b"".join(rows))


def parse_ppm(data):
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    if not match:
        raise ValueError("not a binary PPM image")
    width, height = int(match.group(1)), int(match.group(2))
    if int(match.group(3)) != 255:
        raise ValueError("expected 8 bits a sample")
    return Image(width, height, data[match.end():match.end() + width * height * 3])


class XTools:
    def __init__(self, env):
        self.env = env

    def run(self, *args, check=True):
        result = subprocess.run(
            args, env=self.env, capture_output=True, timeout=15, check=False
        )
        if check and result.returncode != 0:
            raise RuntimeError(
                f"{' '.join(args)} failed ({result.returncode}): "
                f"{result.stderr.decode(errors='replace').strip()}"
            )
        return result

    def text(self, *args, check=True):
        return self.run(*args, check=check).stdout.decode("utf-8", errors="replace")

    # Windows

    def windows_of(self, pid):
        result = self.run("xdotool", "search", "--pid", str(pid), check=False)
        return self._outermost([int(line) for line in result.stdout.split()])

    def windows_named(self, instance_name):
        """Windows by the instance part of their class, for programs that set no pid."""
        result = self.run("xdotool", "search", "--classname", instance_name, check=False)
        return self._outermost([int(line) for line in result.stdout.split()])

    def _outermost(self, windows):
        """The program's own windows, without those inside another of them.

        Qt marks a native child window (a widget that draws its own window) with the
        program's pid and class too, but it is part of its window, not one of its own.
        """
        found = set(windows)
        return [w for w in windows if self._parent(w) not in found]

    def _parent(self, window):
        out = self.text("xwininfo", "-children", "-id", str(window), check=False)
        match = re.search(r"Parent window id:\s+(0x[0-9a-fA-F]+)", out)
        return int(match.group(1), 16) if match else None

    def client_window(self, window):
        """The client area's absolute position and size, or None once the window is gone."""
        result = self.run("xwininfo", "-id", str(window), check=False)
        if result.returncode != 0:
            return None
        info = result.stdout.decode(errors="replace")

        def number(label):
            return int(re.search(rf"{label}:\s+(-?\d+)", info).group(1))

        return ClientWindow(
            Rect(
                number("Absolute upper-left X"),
                number("Absolute upper-left Y"),
                number("Width"),
                number("Height"),
            ),
            "IsViewable" in re.search(r"Map State:\s+(\w+)", info).group(1),
        )

    def client_rect(self, window):
        client = self.client_window(window)
        return client.rect if client else None

    def is_viewable(self, window):
        client = self.client_window(window)
        return bool(client and client.viewable)

    def title(self, window):
        out = self.text("xprop", "-id", str(window), "-notype", "_NET_WM_NAME", check=False)
        match = re.search(r'_NET_WM_NAME = "(.*)"', out)
        return match.group(1) if match else None

    def wm_state(self, window):
        """The ICCCM state a window manager gave the window ("Normal", "Iconic",
        "Withdrawn"), or None without one."""
        out = self.text("xprop", "-id", str(window), "WM_STATE", check=False)
        match = re.search(r"window state:\s*(\w+)", out)
        return match.group(1) if match else None

    def frame_extents(self, window):
        """left, right, top, bottom of the window manager's frame, or None if unset."""
        out = self.text("xprop", "-id", str(window), "_NET_FRAME_EXTENTS", check=False)
        match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        return tuple(int(group) for group in match.groups()) if match else None

    def size_hints(self, window):
        return self.text("xprop", "-id", str(window), "WM_NORMAL_HINTS", check=False)

    def net_wm_state(self, window):
        out = self.text("xprop", "-id", str(window), "_NET_WM_STATE", check=False)
        if "=" not in out:
            return frozenset()
        return frozenset(
            atom.strip() for atom in out.split("=", 1)[1].split(",") if atom.strip()
        )

    def active_window(self):
        out = self.text("xprop", "-root", "_NET_ACTIVE_WINDOW", check=False)
        match = re.search(r"#\s*(0x[0-9a-fA-F]+)", out)
        return int(match.group(1), 16) if match else None

    def activate(self, window):
        self.run("xdotool", "windowactivate", str(window))

    def minimize(self, window):
        self.run("xdotool", "windowminimize", str(window))

    def close_request(self, window):
        """The window manager's close, as Alt+F4 sends it."""
        self.run("wmctrl", "-i", "-c", str(window))

    # Pointer

    def move_pointer(self, x, y):
        # Not --sync: it waits for a motion, forever when the pointer is there already.
        self.run("xdotool", "mousemove", str(x), str(y))

    def click(self, x, y, button=1):
        self.move_pointer(x, y)
        self.click_here(button)

    def click_here(self, button=1):
        self.run("xdotool", "click", str(button))

    def double_click(self, x, y, button=1):
        """Two clicks well inside a window manager's double-click time (openbox's 500 ms)."""
        self.move_pointer(x, y)
        self.run("xdotool", "click", "--repeat", "2", "--delay", "60", str(button))

    def drag(self, start, end, button=1):
        self.move_pointer(*start)
        self.run("xdotool", "mousedown", str(button))
        time.sleep(DRAG_PAUSE)
        # Two steps: a window manager starts its move or resize on the first motion.
        middle = ((start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        self.move_pointer(*middle)
        time.sleep(DRAG_PAUSE)
        self.move_pointer(*end)
        time.sleep(DRAG_PAUSE)
        self.run("xdotool", "mouseup", str(button))
        time.sleep(DRAG_PAUSE)

    def command_latency(self):
        """How long an xdotool command takes right now to reach the server, in seconds."""
        start = time.monotonic()
        self.run("xdotool", "getmouselocation")
        return time.monotonic() - start

    def press_keys(self, *keys):
        self.run("xdotool", "key", *keys)

    def type_text(self, text):
        self.run("xdotool", "type", "--delay", "20", text)

    # Clipboard

    def clipboard(self, target):
        """The clipboard's content in the given target, or None when nobody offers it."""
        result = self.run(
            "xclip", "-o", "-selection", "clipboard", "-t", target, check=False
        )
        return result.stdout if result.returncode == 0 else None

    def clipboard_targets(self):
        data = self.clipboard("TARGETS")
        return data.decode(errors="replace").split() if data is not None else []

    # Screen

    def set_screen_size(self, width, height):
        """Switches the screen to width x height while programs run, as a monitor change
        does; the server can only shrink below the size it started with."""
        mode = f"{width}x{height}"
        listing = self.text("xrandr")
        output = re.search(r"^(\S+) connected", listing, re.M).group(1)
        if not re.search(rf"^\s+{mode}\s", listing, re.M):
            self.run("xrandr", "--newmode", mode, "0", str(width), "0", "0", "0",
                     str(height), "0", "0", "0")
            self.run("xrandr", "--addmode", output, mode)
        self.run("xrandr", "--output", output, "--mode", mode, "--fb", mode)

    def frame_rect(self, window):
        """The window with the window manager's frame around it, or None once it is gone."""
        client = self.client_rect(window)
        if client is None:
            return None
        left, right, top, bottom = self.frame_extents(window) or (0, 0, 0, 0)
        return Rect(client.x - left, client.y - top, client.width + left + right,
                    client.height + top + bottom)

    def allowed_actions(self, window):
        out = self.text("xprop", "-id", str(window), "_NET_WM_ALLOWED_ACTIONS", check=False)
        if "=" not in out:
            return frozenset()
        return frozenset(atom.strip() for atom in out.split("=", 1)[1].split(",") if atom.strip())

    def screenshot(self, path):
        self.run("import", "-window", "root", path)

    def grab(self, rect):
        data = self.run(
            "import", "-window", "root",
            "-crop", f"{rect.width}x{rect.height}+{rect.x}+{rect.y}", "+repage",
            "-depth", "8", "ppm:-",
        ).stdout
        return parse_ppm(data)
