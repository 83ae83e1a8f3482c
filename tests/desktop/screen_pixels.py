# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""What an X server shows, read pixel by pixel: its root window as xwd (x11-utils) dumps it."""

import struct
import subprocess

XWD_HEADER = struct.Struct(">25I")


class Screen:
    """One picture of the whole screen of `display`, taken when made."""

    def __init__(self, display):
        data = subprocess.run(["xwd", "-root", "-silent", "-display", display],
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
