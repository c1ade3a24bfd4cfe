#!/usr/bin/python3
"""How sharp the prompt painted in the window's skin is at 200 %: the mean squared Sobel gradient over
the prompt in the 2x screenshot, divided by the same over the 1x screenshot enlarged to 2x with a
linear filter, which is what a screen at 200 % showed while the window had only 1x pictures.

Usage: scripts/sharpness.py [WINDOW_1X.png WINDOW_2X.png]   (default: docs/window.png docs/window@2x.png)
Needs Debian's python3-pil."""
import sys

from PIL import Image

# The prompt "Paste the address of the video here" and its shadow lie in columns 111-341 and rows
# 67-78 of the window; at 2x, with a margin of two window pixels.
PROMPT_2X = (218, 130, 688, 160)


def mean_squared_sobel(image, box):
    grey = image.convert("L")
    pixel = grey.load()
    left, top, right, bottom = box
    total = 0
    for y in range(top, bottom):
        for x in range(left, right):
            gx = (pixel[x + 1, y - 1] + 2 * pixel[x + 1, y] + pixel[x + 1, y + 1]
                  - pixel[x - 1, y - 1] - 2 * pixel[x - 1, y] - pixel[x - 1, y + 1])
            gy = (pixel[x - 1, y + 1] + 2 * pixel[x, y + 1] + pixel[x + 1, y + 1]
                  - pixel[x - 1, y - 1] - 2 * pixel[x, y - 1] - pixel[x + 1, y - 1])
            total += gx * gx + gy * gy
    return total / ((right - left) * (bottom - top))


def main():
    single_path, double_path = sys.argv[1:3] if len(sys.argv) == 3 else ("docs/window.png", "docs/window@2x.png")
    single = Image.open(single_path).convert("RGB")
    double = Image.open(double_path).convert("RGB")
    if double.size != (single.width * 2, single.height * 2):
        sys.exit(f"{double_path} is {double.size}, not twice {single_path} ({single.size})")
    enlarged = single.resize(double.size, Image.BILINEAR)
    sharp = mean_squared_sobel(double, PROMPT_2X)
    stretched = mean_squared_sobel(enlarged, PROMPT_2X)
    print(f"prompt at 2x: {sharp:.0f}; 1x enlarged: {stretched:.0f}; ratio {sharp / stretched:.2f}")


main()
