# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""What an X server shows, read pixel by pixel: its root window as xwd (x11-utils) dumps it."""

import os
import struct
import subprocess

XWD_HEADER = struct.Struct(">25I")


class Screen:
    """One picture of the whole screen of `display`, taken when made. A compositing window
    manager may draw parts of the screen (KWin its frames) where reading the root window alone
    sees black: `composed` takes the picture as ImageMagick's import puts it together from the
    windows."""

    def __init__(self, display, composed=False):
        command = (["import", "-silent", "-window", "root", "xwd:-"] if composed
                   else ["xwd", "-root", "-silent"])
        data = subprocess.run(command, env=dict(os.environ, DISPLAY=display),
                              capture_output=True, check=True).stdout
        fields = XWD_HEADER.unpack_from(data)
        header_size, width, height = fields[0], fields[4], fields[5]
        byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
        masks, colours = fields[14:17], fields[19]
        if bits_per_pixel not in (24, 32):
            raise AssertionError(f"xwd gave {bits_per_pixel} bits per pixel, not 24 or 32")
        self._bytes = bits_per_pixel // 8
        self.width, self.height = width, height
        self._line = bytes_per_line
        self._pixels = data[header_size + 12 * colours:]
        self._order = "little" if byte_order == 0 else "big"
        self._channels = [(mask, (mask & -mask).bit_length() - 1) for mask in masks]

    def pixel(self, x, y):
        """(red, green, blue) at x, y."""
        at = y * self._line + self._bytes * x
        value = int.from_bytes(self._pixels[at:at + self._bytes], self._order)
        return tuple((value & mask) >> shift for mask, shift in self._channels)

    def ring_around(self, x, y, width, height, thickness):
        """Whether the rectangle's edge is one solid band of black or white, `thickness` deep."""
        colour = self.pixel(x, y)
        if colour not in ((0, 0, 0), (255, 255, 255)):
            return False
        for row in range(y, y + height):
            for column in range(x, x + width):
                in_band = (row - y < thickness or y + height - 1 - row < thickness or
                           column - x < thickness or x + width - 1 - column < thickness)
                if in_band and self.pixel(column, row) != colour:
                    return False
        return True

    def changed_box(self, other, top=0):
        """The smallest rectangle (x, y, width, height) holding every pixel that differs from
        `other`, a picture of the same screen, from row `top` down; None where none does."""
        boxes = self.changed_boxes(other, top)
        if not boxes:
            return None
        left = min(box[0] for box in boxes)
        right = max(box[0] + box[2] for box in boxes)
        bottom = boxes[-1][1] + boxes[-1][3]
        return left, boxes[0][1], right - left, bottom - boxes[0][1]

    def changed_boxes(self, other, top=0):
        """The rectangles of what differs from `other`, from row `top` down, one for each run of
        rows with a difference, top first: two changes with an unchanged row between them, such
        as a notice fading out above a window and a focus ring drawn in it, stay apart. Each
        row's first and last differing pixel is found by halving: slices of bytes compare quickly
        where pixels one by one are slow, above all on an emulated processor."""
        boxes = []
        run = None  # [left, first row, right, last row] of the run of changed rows going on
        for row in range(top, self.height):
            mine, theirs = self._row(row), other._row(row)
            if mine == theirs:
                continue
            first, last = self._first_change(mine, theirs), self._last_change(mine, theirs)
            if run is not None and run[3] == row - 1:
                run[0], run[2], run[3] = min(run[0], first), max(run[2], last), row
            else:
                run = [first, row, last, row]
                boxes.append(run)
        return [(left, first, right - left + 1, last - first + 1)
                for left, first, right, last in boxes]

    def _first_change(self, mine, theirs):
        size = self._bytes
        low, high = 0, self.width  # before `low` pixels are equal, before `high` not
        while high - low > 1:
            middle = (low + high) // 2
            if mine[:size * middle] == theirs[:size * middle]:
                low = middle
            else:
                high = middle
        return low

    def _last_change(self, mine, theirs):
        size = self._bytes
        low, high = 0, self.width  # from `low` on pixels are unequal, from `high` on not
        while high - low > 1:
            middle = (low + high) // 2
            if mine[size * middle:] != theirs[size * middle:]:
                low = middle
            else:
                high = middle
        return low

    def grey_picture(self, x, y, width, height, enlarge):
        """The rectangle as a binary PGM picture in grey, each pixel made `enlarge` pixels wide
        and high, for a reader of text such as tesseract."""
        lines = []
        for row in range(y, y + height):
            greys = bytes(sum(self.pixel(column, row)) // 3 for column in range(x, x + width))
            line = bytes(grey for grey in greys for _ in range(enlarge))
            lines.extend([line] * enlarge)
        header = f"P5\n{width * enlarge} {height * enlarge}\n255\n".encode()
        return header + b"".join(lines)

    def _row(self, row):
        return self._pixels[row * self._line:row * self._line + self._bytes * self.width]
