# SPDX-License-Identifier: MIT
"""The program in a Wayland session that also offers an X display (XWayland)."""

import os
import tempfile

from harness import TrainerTestCase, frontends_only
from trainer_app import CHAR_BAR, CURE_BUTTON_WINDOW, MAIN_CLIENT, MOB_BAR
from waiting import wait_until

COMPOSITOR_START_TIMEOUT = 10.0
STATE_TIMEOUT = 5.0
SOCKET = "cure-e2e-wayland"
ABOVE = "_NET_WM_STATE_ABOVE"
WAYLAND_PLUGIN = "libqwayland-generic.so"


def qt_plugin_dirs():
    return [os.path.join(root, "qt6", "plugins", "platforms")
            for root in ("/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib")]


@frontends_only("qt", reason="choosing X11 in a Wayland session is the Qt program's; "
                               "Wine draws on X in any case")
class WaylandSession(TrainerTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # Without Qt's Wayland plugin Qt could not have chosen Wayland anyway, and
        # the test would prove nothing.
        if not any(os.path.exists(os.path.join(d, WAYLAND_PLUGIN)) for d in qt_plugin_dirs()):
            raise AssertionError(f"Qt's Wayland plugin ({WAYLAND_PLUGIN}) is not installed; "
                                 "run scripts/install-deps.sh")
        runtime = tempfile.TemporaryDirectory(prefix="cure-e2e-wayland-")
        cls.addClassCleanup(runtime.cleanup)
        os.chmod(runtime.name, 0o700)
        # A headless compositor of its own beside the private X server, as a Wayland
        # session with XWayland has both.
        cls.session_env = {
            "XDG_RUNTIME_DIR": runtime.name,
            "WAYLAND_DISPLAY": SOCKET,
            "XDG_SESSION_TYPE": "wayland",
        }
        compositor = cls.session.desktop.spawn(
            ["weston", "--backend=headless-backend.so", "--shell=kiosk-shell.so",
             f"--socket={SOCKET}", "--idle-time=0", "--no-config"],
            log_name="weston.log", extra_env=cls.session_env)
        cls.addClassCleanup(cls.session.desktop.forget, compositor)
        wait_until(lambda: os.path.exists(os.path.join(runtime.name, SOCKET)),
                   COMPOSITOR_START_TIMEOUT, "weston to open its socket")

    def test_the_windows_open_on_the_x_display_at_their_places_above_others(self):
        trainer = self.start_trainer(extra_env=self.session_env)
        windows = trainer.windows
        main = self.xt.client_rect(windows.main)
        left, _right, top, _bottom = self.xt.frame_extents(windows.main) or (0, 0, 0, 0)
        self.assertIn((MAIN_CLIENT.x, MAIN_CLIENT.y), {(main.x, main.y), (main.x - left, main.y - top)},
                      f"main window client {main}")
        for name, window, expected in (("mob bar", windows.mob_bar, MOB_BAR),
                                       ("char bar", windows.char_bar, CHAR_BAR),
                                       ("cure button", windows.button, CURE_BUTTON_WINDOW)):
            with self.subTest(name):
                outer = self.xt.client_rect(window)
                self.assertEqual((outer.x, outer.y), (expected.x, expected.y), f"{name} {outer}")

        self.xt.activate(windows.main)
        floating = windows.floating()
        wait_until(lambda: {name: ABOVE in self.xt.net_wm_state(w) for name, w in floating.items()},
                   STATE_TIMEOUT, "the floating windows above others",
                   lambda states: all(states.values()))
        self.screenshot("on-x")
