#!/usr/bin/env python3
"""Draws the seamless pictures of the eight sand looks into assets/art/sand. The fine grain is the face shader's."""

import math
import random
from pathlib import Path

SIDE = 512
FOLDER = Path(__file__).resolve().parents[2] / "assets" / "art" / "sand"


class Tile:
    """A square picture whose opposite edges continue each other."""

    def __init__(self, name, ground):
        self.name = name
        self.random = random.Random(name)
        self.shapes = [f'<rect width="{SIDE}" height="{SIDE}" fill="{ground}"/>']

    def wave(self, y, height, periods):
        """The points of a wavy line across the tile and a little beyond."""
        first, second = (self.random.uniform(0, math.tau) for _ in range(2))
        points = []
        for x in range(-8, SIDE + 9, 8):
            turn = math.tau * x / SIDE
            points.append((x, y + height * (math.sin(periods * turn + first) + 0.4 * math.sin(3 * turn + second))))
        return points

    def strata(self, colors, count, thickness, height=9, periods=2, opacity=1):
        """Wavy bands, evenly spaced from top to bottom."""
        for index in range(count):
            middle = SIDE * (index + 0.5) / count
            half = thickness * self.random.uniform(0.35, 0.65)
            upper = self.wave(middle - half, height, periods)
            lower = [(x, y + 2 * half + sway) for (x, y), (_, sway) in zip(upper, self.wave(0, half / 2, 1))]
            outline = upper + lower[::-1]
            for shift in (-SIDE, 0, SIDE):
                if any(0 <= y + shift <= SIDE for _, y in outline):
                    points = " ".join(f"{x},{y + shift:.1f}" for x, y in outline)
                    color = colors[index % len(colors)]
                    self.shapes.append(f'<polygon points="{points}" fill="{color}" opacity="{opacity}"/>')
        return self

    def scatter(self, across, reach, draw):
        """Draws once in each cell of a grid, and again on the far side where that crosses an edge."""
        for column in range(across):
            for row in range(across):
                x, y = (SIDE * (cell + self.random.uniform(0.05, 0.95)) / across for cell in (column, row))
                shape = draw()
                for copy_x in (x - SIDE, x, x + SIDE):
                    for copy_y in (y - SIDE, y, y + SIDE):
                        if -reach < copy_x < SIDE + reach and -reach < copy_y < SIDE + reach:
                            self.shapes.append(f'<g transform="translate({copy_x:.0f} {copy_y:.0f})">{shape}</g>')
        return self

    def specks(self, colors, across=15, radius=2):
        def draw():
            size = radius * self.random.uniform(0.6, 1.3)
            return f'<circle r="{size:.1f}" fill="{self.random.choice(colors)}"/>'

        return self.scatter(across, 2 * radius, draw)

    def pebbles(self, colors, shade, across=4, radius=6):
        def draw():
            wide = radius * self.random.uniform(0.7, 1.3)
            size = f'rx="{wide:.1f}" ry="{wide * 0.72:.1f}" transform="rotate({self.random.randint(-35, 35)})"'
            return (
                f'<ellipse cx="0.8" cy="1.8" {size} fill="{shade}"/>'
                f'<ellipse {size} fill="{self.random.choice(colors)}"/>'
                f'<circle cx="{-wide * 0.3:.1f}" cy="{-wide * 0.25:.1f}" r="{wide * 0.25:.1f}" fill="#FFFFFF" opacity="0.4"/>'
            )

        return self.scatter(across, 2 * radius, draw)

    def sprinkles(self, colors, across=7, length=10):
        def draw():
            return (
                f'<path d="M{-length / 2} 0h{length}" transform="rotate({self.random.randint(0, 179)})" fill="none" '
                f'stroke="{self.random.choice(colors)}" stroke-width="4" stroke-linecap="round"/>'
            )

        return self.scatter(across, length, draw)

    def save(self):
        head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIDE}" height="{SIDE}" viewBox="0 0 {SIDE} {SIDE}">'
        (FOLDER / f"{self.name}.svg").write_text("\n".join([head, *self.shapes, "</svg>", ""]))


def looks():
    yield (
        Tile("yellow", "#F5C868")
        .strata(["#F9D47E", "#F0BD59"], 4, 62)
        .strata(["#FCE09A"], 5, 5, opacity=0.6)
        .specks(["#DDA245", "#FFE9B0", "#E6AE50"])
        .pebbles(["#EAB45A", "#FCE3A4"], "#D49A40", across=3)
    )
    yield (
        Tile("gray", "#B9BFC8")
        .strata(["#C5CAD2", "#ADB4BF"], 6, 40, height=6)
        .specks(["#8E96A4", "#E2E6EB", "#9DA5B1"], across=17)
        .pebbles(["#A2AAB8", "#D5D9DF", "#C4BCB6"], "#8A92A0", across=5, radius=7)
    )
    yield (
        Tile("cake", "#FAB9C4")
        .strata(["#FFF1E0", "#FCDCA6"], 4, 46, height=5, periods=4)
        .specks(["#F0A0B0", "#FFD9DE"], across=13)
        .sprinkles(["#6FC8E8", "#FFD24D", "#F2708F", "#8FD98A", "#FFFFFF"])
    )
    yield (
        Tile("pie", "#EDB062")
        .strata(["#F7CB88"], 6, 30, height=5, periods=3)
        .strata(["#C8644F", "#D98F43"], 2, 24, height=7, periods=3)
        .specks(["#CF8A3E", "#FFE6B8"])
        .pebbles(["#A8507A", "#7A62A8"], "#BE7A36", across=4, radius=5.5)
    )
    yield (
        Tile("ground", "#B9834F")
        .strata(["#C5915B", "#AC7646"], 4, 66, height=12)
        .specks(["#8F5E36", "#D9AC78", "#9CA35A"], across=17)
        .pebbles(["#B8AA98", "#9E8C7C", "#D0A574"], "#8B5B35", across=4, radius=8)
    )
    yield (
        Tile("clay", "#EE9A66")
        .strata(["#F6B481", "#E48655", "#F9C79A", "#E8905E"], 8, 30, height=11, periods=1)
        .specks(["#CF7044", "#FFD9B3"])
        .pebbles(["#F7CBA2"], "#C96C42", across=3, radius=5)
    )
    yield (
        Tile("lagoon", "#8ADBCB")
        .strata(["#A2E6D6", "#7BD0C3"], 8, 24, height=6, periods=4)
        .specks(["#5DB9B0", "#E0FAF0"])
        .pebbles(["#FFF6E6", "#FFD9D0"], "#5DB6AE", across=3)
    )
    yield (
        Tile("lilac", "#C5A9E8")
        .strata(["#D3BBF1", "#B99BE0"], 6, 42, height=14, periods=1)
        .specks(["#A384D2", "#F4EAFF", "#FFE9A8"], across=16)
        .pebbles(["#EBD9FF", "#A9C8F5"], "#9F80CE", across=3)
    )


if __name__ == "__main__":
    for look in looks():
        look.save()
