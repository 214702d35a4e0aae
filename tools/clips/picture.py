"""A video frame with smooth-edged shapes and a stroke font. Pixels count from the top left; colours are RGB bytes."""

import copy
import math

# Each glyph is a list of strokes through points "xy" of a grid 4 wide and 6 high.
GLYPHS = {
    " ": [],
    "1": ["11 20 26", "16 36"],
    "2": ["01 10 30 41 42 06 46"],
    "A": ["06 20 46", "14 34"],
    "B": ["00 30 41 42 33 03", "33 44 45 36 06 00"],
    "C": ["41 30 10 01 05 16 36 45"],
    "D": ["00 30 41 45 36 06 00"],
    "E": ["40 00 06 46", "03 33"],
    "I": ["10 30", "20 26", "16 36"],
    "K": ["00 06", "40 13 46", "03 13"],
    "L": ["00 06 46"],
    "M": ["06 00 23 40 46"],
    "N": ["06 00 46 40"],
    "O": ["10 30 41 45 36 16 05 01 10"],
    "P": ["06 00 30 41 42 33 03"],
    "Q": ["10 30 41 44 26 16 05 01 10", "24 46"],
    "R": ["06 00 30 41 42 33 03", "23 46"],
    "S": ["41 30 10 01 02 13 33 44 45 36 16 05"],
    "V": ["00 26 40"],
    "W": ["00 16 23 36 40"],
    "Y": ["00 23 40", "23 26"],
    "Z": ["00 40 06 46"],
}
GLYPH_WIDTH, GLYPH_HEIGHT, GLYPH_ADVANCE = 4, 6, 6


def to_ycbcr(colour):
    red, green, blue = (channel / 255 for channel in colour)
    luma = 0.299 * red + 0.587 * green + 0.114 * blue
    return round(16 + 219 * luma), round(128 + 224 * (blue - luma) / 1.772), round(128 + 224 * (red - luma) / 1.402)


class Picture:
    """Three full-size planes: luma and the two colour differences."""

    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.planes = [bytearray([value]) * (width * height) for value in to_ycbcr(colour)]

    def copy(self):
        return copy.deepcopy(self)

    def band(self, top, bottom, colour):
        for plane, value in zip(self.planes, to_ycbcr(colour)):
            plane[top * self.width : bottom * self.width] = bytes([value]) * ((bottom - top) * self.width)

    def ellipse(self, x, y, radius_x, radius_y, colour):
        def distance(px, py):
            return (math.hypot((px - x) / radius_x, (py - y) / radius_y) - 1) * min(radius_x, radius_y)

        self._fill(x - radius_x, y - radius_y, x + radius_x, y + radius_y, distance, colour)

    def line(self, start, end, radius, colour):
        (x0, y0), (x1, y1) = start, end
        dx, dy = x1 - x0, y1 - y0

        def distance(px, py):
            along = min(1, max(0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
            return math.hypot(px - x0 - along * dx, py - y0 - along * dy) - radius

        left, top = min(x0, x1) - radius, min(y0, y1) - radius
        self._fill(left, top, max(x0, x1) + radius, max(y0, y1) + radius, distance, colour)

    def text(self, text, centre, top, height, colour):
        unit = height / GLYPH_HEIGHT
        left = centre - unit * (GLYPH_ADVANCE * (len(text) - 1) + GLYPH_WIDTH) / 2
        for index, letter in enumerate(text):
            origin = left + unit * GLYPH_ADVANCE * index
            for stroke in GLYPHS[letter]:
                points = [(origin + unit * int(x), top + unit * int(y)) for x, y in stroke.split()]
                for start, end in zip(points, points[1:]):
                    self.line(start, end, unit * 0.55, colour)

    def to_yuv420(self):
        luma, *colours = self.planes
        rows = range(0, self.width * self.height, 2 * self.width)
        return bytes(luma) + b"".join(plane[row : row + self.width : 2] for plane in colours for row in rows)

    def _fill(self, left, top, right, bottom, distance, colour):
        """Paints, within a box, where `distance` to the shape's edge is negative."""
        paints = list(zip(self.planes, to_ycbcr(colour)))
        for y in range(max(0, int(top) - 1), min(self.height, int(bottom) + 2)):
            for x in range(max(0, int(left) - 1), min(self.width, int(right) + 2)):
                cover = min(1, 0.5 - distance(x + 0.5, y + 0.5))
                if cover <= 0:
                    continue
                index = y * self.width + x
                for plane, value in paints:
                    plane[index] += round((value - plane[index]) * cover)
