#!/usr/bin/env python3
"""Draws the shipped layouts and writes them to data/Layouts as .lay files.

Each layout is a list of places (column, row, level) in tile units; a half unit
(x.5) is half a tile. Map cells count half tiles, so a place becomes the anchor
cell (2 * column + dx, 2 * row + dy) on its level, with the layout centred.
"""
import os
import sys

COLUMNS, ROWS, LEVELS = 34, 20, 5
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Layouts")


def rect(c0, r0, cols, rows, level):
    return [(c0 + i, r0 + j, level) for i in range(cols) for j in range(rows)]


def traditional():
    p = []
    widths = [(1, 12), (3, 8), (2, 10), (1, 12), (1, 12), (2, 10), (3, 8), (1, 12)]
    for row, (c0, n) in enumerate(widths):
        p += [(c0 + i, row, 1) for i in range(n)]
    p += [(0, 3.5, 1), (13, 3.5, 1), (14, 3.5, 1)]
    p += rect(4, 1, 6, 6, 2)
    p += rect(5, 2, 4, 4, 3)
    p += rect(6, 3, 2, 2, 4)
    p += [(6.5, 3.5, 5)]
    return p


LAYOUTS = {
    "Traditional": traditional,
}


def to_map(places):
    cells = {(int(round(2 * c)), int(round(2 * r)), l) for c, r, l in places}
    if len(cells) != len(places):
        raise ValueError("two places share an anchor")
    minc = min(c for c, _, _ in cells)
    maxc = max(c for c, _, _ in cells)
    minr = min(r for _, r, _ in cells)
    maxr = max(r for _, r, _ in cells)
    dx = (COLUMNS - 1 - (maxc - minc + 1)) // 2 - minc
    dy = (ROWS - 1 - (maxr - minr + 1)) // 2 - minr
    grid = [["0"] * (COLUMNS * ROWS) for _ in range(LEVELS)]
    for c, r, l in cells:
        col, row = c + dx, r + dy
        if not (0 <= col <= COLUMNS - 2 and 0 <= row <= ROWS - 2 and 1 <= l <= LEVELS):
            raise ValueError(f"place {c, r, l} lies outside the board")
        grid[l - 1][row * COLUMNS + col] = "1"
    return "".join("".join(level) for level in grid)


def write(name, places):
    if len(places) > 144 or len(places) % 4:
        raise ValueError(f"{name}: {len(places)} places")
    line3 = to_map(places)
    tag = "Tavuri 3.0" if len(places) >= 144 else "Tavuri 6.0"
    data = (tag + "\r\n" + name + "\r\n" + line3 + "\r\n").encode("cp1252")
    with open(os.path.join(OUT, name + ".lay"), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in LAYOUTS.items():
        try:
            write(name, make())
        except ValueError as e:
            sys.exit(f"{name}: {e}")
        print(f"{name}: {len(make())} places")


if __name__ == "__main__":
    main()
