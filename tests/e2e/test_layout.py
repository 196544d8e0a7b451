# SPDX-License-Identifier: MIT
"""The four windows as the program opens them."""

from dataclasses import replace

from bar_pixels import client_area, frame_thickness, is_white
from harness import TrainerTestCase
from scaling import scaled_point
from trainer_app import CHAR_BAR, CURE_BUTTON_WINDOW, MAIN_CLIENT, MOB_BAR

# The widest left border and the tallest border and caption a Windows dialog frame has
# in the classic look.
WIN32_FRAME_MAX = scaled_point(8, 32)


class StartUpLayout(TrainerTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The tests only look, so one start of the program serves them all.
        cls.trainer = cls.launch_trainer(cls.__name__)
        cls.addClassCleanup(cls.trainer.stop)
        cls.addClassCleanup(cls.save_screenshot, f"{cls.__name__}-start-up")

    def test_main_window_client_area(self):
        main = self.trainer.windows.main
        client = self.xt.client_rect(main)
        self.assertEqual((client.width, client.height), (MAIN_CLIENT.width, MAIN_CLIENT.height))
        # The place is the window's own; openbox's frame may sit around it or the
        # client may be pushed in by the frame's left and top.
        left, _right, top, _bottom = self.xt.frame_extents(main) or (0, 0, 0, 0)
        frame_origin = (client.x - left, client.y - top)
        if self.session.frontend.name == "win32":
            # The place is the Windows window's, frame and caption included; Wine puts
            # the client area where Windows has it inside that frame and lets the
            # window manager draw its own frame around it.
            inset = (client.x - MAIN_CLIENT.x, client.y - MAIN_CLIENT.y)
            self.assertTrue(0 <= inset[0] <= WIN32_FRAME_MAX[0] and
                            0 <= inset[1] <= WIN32_FRAME_MAX[1],
                            f"main window client {client} inside a frame placed at "
                            f"{MAIN_CLIENT.x},{MAIN_CLIENT.y}")
            return
        self.assertIn(
            (MAIN_CLIENT.x, MAIN_CLIENT.y),
            {(client.x, client.y), frame_origin},
            f"main window client {client}, frame extents left {left} top {top}",
        )

    def test_main_window_has_a_fixed_decorated_frame(self):
        main = self.trainer.windows.main
        left, right, top, bottom = self.xt.frame_extents(main)
        self.assertGreater(top, 0, "the main window has a caption bar")
        hints = self.xt.size_hints(main)
        size = f"{MAIN_CLIENT.width} by {MAIN_CLIENT.height}"
        self.assertRegex(hints, rf"minimum size: {size}", "the main window cannot shrink")
        self.assertRegex(hints, rf"maximum size: {size}", "the main window cannot grow")

    def test_floating_windows_open_at_their_places(self):
        # A floating window's place is its outer corner. Its sizing frame may lie
        # inside the X window, around the client area, so the bars' client areas are
        # measured off the screen: the white of an empty bar.
        windows = self.trainer.windows
        frames = set()
        for name, window, expected in (("mob bar", windows.mob_bar, MOB_BAR),
                                       ("char bar", windows.char_bar, CHAR_BAR)):
            with self.subTest(name):
                outer = self.xt.client_rect(window)
                image = self.xt.grab(outer)
                frames.add(frame_thickness(image))
                client = client_area(image)
                self.assertEqual((outer.x, outer.y), (expected.x, expected.y), f"{name} {outer}")
                self.assertEqual((client.width, client.height), (expected.width, expected.height))
                self.assertTrue(all(is_white(client.pixel(x, y))
                                    for x in range(client.width) for y in range(client.height)),
                                f"the empty {name} is white all over")
        self.assertEqual(len(frames), 1, f"both bars have the same frame: {frames}")
        frame = frames.pop()
        # The cure button window's width is set on the whole window, its height
        # is the client area's.
        expected = CURE_BUTTON_WINDOW
        self.assertEqual(self.xt.client_rect(windows.button),
                         replace(expected, height=expected.height + 2 * frame))

    def test_floating_windows_have_no_decoration(self):
        for name, window in self.trainer.windows.floating().items():
            with self.subTest(name):
                self.assertEqual(self.xt.frame_extents(window), (0, 0, 0, 0))
