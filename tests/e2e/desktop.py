# SPDX-License-Identifier: MIT
"""A private X desktop for the suite: an Xvfb server on a free display and openbox on it."""

import os
import select
import signal
import subprocess
import tempfile
import time

from scaling import scaled
from waiting import wait_until
from xtools import XTools

SCREEN_SIZE = (scaled(1600), scaled(1000))
# The server can only shrink below the size it starts with: it starts as large as the
# largest screen a test switches to (a laptop's 1920 x 1080), then takes the suite's.
LARGEST_SCREEN = (max(SCREEN_SIZE[0], 1920), max(SCREEN_SIZE[1], 1080))
# Other tools on shared machines claim these displays for themselves.
RESERVED_DISPLAYS = range(57, 60)
CANDIDATE_DISPLAYS = range(60, 200)
SERVER_START_TIMEOUT = 10.0
WINDOW_MANAGER_TIMEOUT = 10.0


def stop_process(process, grace=2.0):
    """Ends a process that was started in its own session, with its children."""
    if process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(grace)
    except ProcessLookupError:
        return
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


def display_looks_free(number):
    # A lock file or a socket left behind makes a new server on that display fail
    # without a word, so both must be absent.
    return not (
        os.path.exists(f"/tmp/.X{number}-lock")
        or os.path.exists(f"/tmp/.X11-unix/X{number}")
    )


class Desktop:
    """Starts and stops the server and the window manager; starts programs on them."""

    def __init__(self, log_dir):
        self.log_dir = log_dir
        self.display = None
        self.env = None
        self._server = None
        self._window_manager = None
        self._children = []
        self._private_dir = None

    def start(self):
        self._start_server()
        if LARGEST_SCREEN != SCREEN_SIZE:
            XTools(self.env).set_screen_size(*SCREEN_SIZE)
        self._start_window_manager()

    def stop(self):
        for process in reversed(self._children):
            stop_process(process)
        self._children.clear()
        if self._server is not None:
            stop_process(self._server)
            self._server = None
        if self._private_dir is not None:
            self._private_dir.cleanup()
            self._private_dir = None

    def spawn(self, args, log_name=None, extra_env=None, **kwargs):
        """Starts a program on this desktop; it is ended by stop() at the latest.

        extra_env adds to, or with None values removes from, the desktop's environment.
        """
        env = dict(self.env)
        for name, value in (extra_env or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        output = subprocess.DEVNULL
        if log_name is not None:
            output = open(os.path.join(self.log_dir, log_name), "wb")
        try:
            process = subprocess.Popen(
                args,
                env=env,
                stdin=subprocess.DEVNULL,
                stdout=output,
                stderr=subprocess.STDOUT,
                start_new_session=True,
                **kwargs,
            )
        finally:
            if log_name is not None:
                output.close()
        self._children.append(process)
        return process

    def new_folder(self, prefix):
        """A fresh folder of the desktop's own, removed with it."""
        return tempfile.mkdtemp(prefix=prefix, dir=self._private_dir.name)

    def forget(self, process):
        stop_process(process)
        if process in self._children:
            self._children.remove(process)

    def _start_server(self):
        for number in CANDIDATE_DISPLAYS:
            if number in RESERVED_DISPLAYS or not display_looks_free(number):
                continue
            if self._try_server_on(number):
                return
        raise RuntimeError("no free X display found for Xvfb")

    def _try_server_on(self, number):
        # Xvfb writes the display number to the pipe once it accepts clients, and
        # closes it without a word when the display turns out to be taken after all.
        # -noreset: a server resets when its last client leaves, and a test that ends the
        # program while no window manager runs would see its next client refused.
        ready_read, ready_write = os.pipe()
        log = open(os.path.join(self.log_dir, "xvfb.log"), "ab")
        try:
            server = subprocess.Popen(
                ["Xvfb", f":{number}", "-screen", "0", "{}x{}x24".format(*LARGEST_SCREEN), "-nolisten", "tcp", "-noreset",
                 "-displayfd", str(ready_write)],
                stdin=subprocess.DEVNULL,
                stdout=log,
                stderr=log,
                pass_fds=(ready_write,),
                start_new_session=True,
            )
        finally:
            os.close(ready_write)
            log.close()
        try:
            announced = read_with_deadline(ready_read, SERVER_START_TIMEOUT)
        finally:
            os.close(ready_read)
        if announced.strip() != str(number).encode():
            stop_process(server)
            return False
        self._server = server
        self.display = f":{number}"
        self._private_dir = tempfile.TemporaryDirectory(prefix="cure-e2e-")
        self.env = dict(os.environ)
        runtime_dir = os.path.join(self._private_dir.name, "runtime")
        os.mkdir(runtime_dir, 0o700)
        self.env.update(
            DISPLAY=self.display,
            XDG_RUNTIME_DIR=runtime_dir,
            # openbox reads the system's default configuration, not the user's.
            XDG_CONFIG_HOME=os.path.join(self._private_dir.name, "config"),
            LC_ALL="C.UTF-8",
        )
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR"):
            self.env.pop(name, None)
        return True

    def stop_window_manager(self, how=signal.SIGTERM):
        """Ends openbox: SIGTERM lets it clean up, SIGKILL leaves its claim on the screen."""
        os.killpg(self._window_manager.pid, how)
        self._window_manager.wait()
        self._children.remove(self._window_manager)
        self._window_manager = None

    def restart_window_manager(self):
        if self._window_manager is None:
            self._start_window_manager()

    def _start_window_manager(self):
        self._window_manager = self.spawn(["openbox", "--sm-disable"], log_name="openbox.log")
        wait_until(
            self._window_manager_answers,
            WINDOW_MANAGER_TIMEOUT,
            "openbox to manage the display",
        )

    def _window_manager_answers(self):
        result = subprocess.run(
            ["wmctrl", "-m"], env=self.env, capture_output=True, text=True
        )
        return result.returncode == 0 and "Openbox" in result.stdout


def read_with_deadline(fd, timeout):
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            break
        readable, _, _ = select.select([fd], [], [], remaining)
        if not readable:
            break
        chunk = os.read(fd, 64)
        if not chunk:
            break
        data += chunk
    return data
