# SPDX-License-Identifier: MIT
"""Reading a cast bar's window off a screenshot: its frame, its red fill, its text."""

MAX_FRAME = 10


def is_white(pixel):
    return all(channel >= 245 for channel in pixel)


def is_red(pixel):
    red, green, blue = pixel
    return red >= 180 and green <= 90 and blue <= 90


def is_text(pixel):
    # The text is drawn inverted: black over the white background, cyan over the fill.
    red, green, blue = pixel
    return red <= 90 and ((green <= 90 and blue <= 90) or (green >= 160 and blue >= 160))


# A Windows sizing frame has a one-pixel white line in its bevel; the bar itself is
# white or red for more than this many pixels on from its corner.
BAR_RUN = 3


def frame_thickness(image):
    """How far in from the window's corner the bar's own white or red begins.

    The sizing frame may lie inside the X window; its colours are other than the bar's
    but for a thin highlight line.
    """
    def on_bar(inset):
        pixel = image.pixel(inset, inset)
        return is_white(pixel) or is_red(pixel)

    for inset in range(min(MAX_FRAME, image.width, image.height) - BAR_RUN):
        if all(on_bar(inset + step) for step in range(BAR_RUN)):
            return inset
    return None


def client_area(image):
    """The bar's window without its sizing frame."""
    frame = frame_thickness(image)
    if frame is None:
        raise AssertionError("no white or red bar found in the window")
    return image.crop(frame, frame, image.width - 2 * frame, image.height - 2 * frame)


def red_fraction(window_image):
    """The share of the bar's width that is filled, read off rows clear of the text."""
    bar = client_area(window_image)
    rows = (1, bar.height - 2)
    return max(sum(is_red(p) for p in bar.row(y)) / bar.width for y in rows)


def off_colour_share(window_image):
    """The share of the bar's rows clear of the text that is neither fill nor background:
    a bar whose window lost its drawing shows black or garbage there."""
    bar = client_area(window_image)
    pixels = bar.row(1) + bar.row(bar.height - 2)
    return sum(not (is_red(p) or is_white(p)) for p in pixels) / len(pixels)


def text_span(window_image):
    """The bar's width and the first and last column holding text, or None without text."""
    bar = client_area(window_image)
    columns = [
        x for x in range(bar.width)
        if any(is_text(bar.pixel(x, y)) for y in range(bar.height))
    ]
    return (bar.width, columns[0], columns[-1]) if columns else None
