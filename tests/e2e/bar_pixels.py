# SPDX-License-Identifier: MIT
"""Reading a cast bar off a screenshot: its red fill and where its text lies."""


def is_red(pixel):
    red, green, blue = pixel
    return red >= 180 and green <= 90 and blue <= 90


def is_text(pixel):
    # The text is drawn inverted: black over the white background, cyan over the fill.
    red, green, blue = pixel
    return red <= 90 and ((green <= 90 and blue <= 90) or (green >= 160 and blue >= 160))


def red_fraction(image):
    """The share of the bar's width that is filled, read off rows clear of the text."""
    rows = (1, image.height - 2)
    return max(sum(is_red(p) for p in image.row(y)) / image.width for y in rows)


def text_span(image):
    """First and last column holding text pixels, or None when the bar shows no text."""
    columns = [
        x for x in range(image.width)
        if any(is_text(image.pixel(x, y)) for y in range(image.height))
    ]
    return (columns[0], columns[-1]) if columns else None
