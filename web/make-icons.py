#!/usr/bin/env python3
"""Draws the page's icons (web/icons/) from the game's own icon picture (tools/make-icon.py).

A phone asks for sizes the desktop never needs: 192 and 512 for the home screen, a full-square
"maskable" one that the launcher crops to its own shape, and an opaque 180 for iOS (which paints
transparent corners black). All of them come from the same shapes as data/icons/, so the page and
the desktop show one picture. Run it again after changing the icon:
    python3 web/make-icons.py
"""

import importlib.util
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "web", "icons")


def load_icon_module():
    found = importlib.util.spec_from_file_location("make_icon", os.path.join(ROOT, "tools", "make-icon.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def write(icon, name, size, full_square):
    rounded = icon.inside_rounded_square
    if full_square:
        # The launcher cuts its own shape out of the picture: give it sky to the very edge.
        icon.inside_rounded_square = lambda x, y: True
    try:
        data = icon.png(size, icon.render(size))
    finally:
        icon.inside_rounded_square = rounded
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    icon = load_icon_module()
    os.makedirs(OUT, exist_ok=True)
    write(icon, "icon-192.png", 192, False)
    write(icon, "icon-512.png", 512, False)
    write(icon, "icon-maskable-512.png", 512, True)
    write(icon, "apple-touch-icon.png", 180, True)


if __name__ == "__main__":
    main()
