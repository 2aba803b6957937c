#!/usr/bin/env python3
"""Draws the shipped layouts and writes them to data/Layouts as .lay files.

Each layout is a list of places (column, row, level) in tile units; a half unit
(x.5) is half a tile. Map cells count half tiles, so a place becomes the anchor
cell (2 * column + dx, 2 * row + dy) on its level, with the layout centred.
"""
import math
import os
import sys

COLUMNS, ROWS, LEVELS = 34, 20, 5
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Layouts")


def rect(c0, r0, cols, rows, level):
    return [(c0 + i, r0 + j, level) for i in range(cols) for j in range(rows)]


def drawing(text):
    """The lines of a drawing, without its blank first and last lines."""
    return text.strip("\n").split("\n")


def stacks(text, c0=0, r0=0):
    """A height map: each digit is a stack of that many tiles, from level 1 up."""
    p = []
    for j, line in enumerate(drawing(text)):
        for i, ch in enumerate(line):
            if ch.isdigit():
                p += [(c0 + i, r0 + j, level) for level in range(1, int(ch) + 1)]
    return p


def tiles(text, level, c0=0, r0=0):
    """One level as a drawing: each "[]" is a tile, and a character is half a tile wide."""
    return [(c0 + i / 2, r0 + j, level)
            for j, line in enumerate(drawing(text)) for i, ch in enumerate(line) if ch == "["]


def oval(cx, cy, rx, ry, level, hole=None):
    """Rows of tiles filling an oval centred on (cx, cy); hole = (rx, ry) leaves it hollow."""
    p = []
    rows = round(2 * ry)
    for k in range(rows):
        y = cy - rows / 2 + k
        dy = (y + 0.5 - cy) / ry
        n = round(2 * rx * math.sqrt(max(0.0, 1 - dy * dy)))
        side = n
        if hole and abs(y + 0.5 - cy) < hole[1]:
            hy = (y + 0.5 - cy) / hole[1]
            side = max(1, round(n / 2 - hole[0] * math.sqrt(1 - hy * hy)))
        x0 = cx - n / 2
        xs = range(n) if 2 * side >= n else list(range(side)) + list(range(n - side, n))
        p += [(x0 + i, y, level) for i in xs]
    return p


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


def mirrored(places, width=17):
    """The places and their mirror images across the middle of a shape `width` tiles wide."""
    return places + [(width - 1 - c, r, level) for c, r, level in places]


def arena():
    # Tiers of seats rise towards the long sides, gates open at both ends, a stage in the middle.
    p = [t for t in oval(8, 4.5, 8, 4.5, 1, hole=(4.6, 2.6)) if t[1] != 4]
    p += [t for t in oval(8, 4.5, 7.5, 4, 2, hole=(6.0, 3.0)) if t[1] not in (3.5, 4.5)]
    p += rect(4.5, 1, 7, 1, 3) + rect(4.5, 7, 7, 1, 3) + rect(5, 0.5, 6, 1, 4) + rect(5, 7.5, 6, 1, 4)
    p += rect(5.5, 3.5, 5, 2, 1) + rect(6.5, 4, 3, 1, 2) + [(7.5, 4, 3)]
    return p


def n_for_nomera():
    # The letter N: two strokes joined by a diagonal, with a raised spine.
    p = []
    for row in range(9):
        x = 2 + round(row * 7 / 8 * 2) / 2
        for level in (1, 2):
            p += [(0, row, level), (1, row, level), (11, row, level), (12, row, level)]
            p += [(x, row, level), (x + 1, row, level)]
        p += [(0.5, row, 3), (11.5, row, 3), (x + 0.5, row, 3), (x + 0.5, row, 4)]
    return p


def great_pyramid():
    # Five courses, each set back by half a tile: only the rims are open at first.
    p = rect(0, 0, 9, 6, 1) + rect(0.5, 0.5, 8, 5, 2) + rect(1, 1, 7, 4, 3)
    p += rect(1.5, 1.5, 6, 3, 4) + rect(2.5, 2.5, 4, 1, 5)
    return p


def hill_fortress():
    # Four corner towers and a gatehouse in the curtain walls, a tall keep inside.
    p = stacks("""
4422232322244
44         44
2           2
2           2
2           2
2           2
2           2
44         44
442224 422244
""")
    p += [(0.5, 0.5, 5), (11.5, 0.5, 5), (0.5, 7.5, 5), (11.5, 7.5, 5)]
    for level in range(1, 5):
        p += rect(5.5, 3.5, 2, 2, level)
    return p


def temple_cross():
    # A cross whose crossing rises as a stepped shrine.
    p = rect(0.5, 2.5, 16, 4, 1) + rect(6, 0.5, 5, 2, 1) + rect(6, 6.5, 5, 2, 1)
    p += rect(6, 2.5, 5, 4, 2) + rect(6.5, 3, 4, 3, 3) + rect(7, 3.5, 3, 2, 4) + rect(7.5, 4, 2, 1, 5)
    p += rect(0.5, 2.5, 1, 4, 2) + rect(15.5, 2.5, 1, 4, 2) + rect(0.5, 3, 1, 3, 3) + rect(15.5, 3, 1, 3, 3)
    p += rect(7, 0.5, 3, 1, 2) + rect(7, 7.5, 3, 1, 2)
    return p


def grand_staircase():
    # Five broad steps climb from the lower left to a landing at the top.
    return stacks("""
            555
         444555
      333444555
   222333444
111222333
111222
111222
111
""")


def labyrinth():
    # A walled path that winds inwards, one level higher with every turn.
    path = [(0, r) for r in range(8, -1, -1)] + [(c, 0) for c in range(1, 16)]
    path += [(15, r) for r in range(1, 9)] + [(c, 8) for c in range(14, 1, -1)]
    path += [(2, r) for r in range(7, 1, -1)] + [(c, 2) for c in range(3, 14)]
    path += [(13, r) for r in range(3, 7)] + [(c, 6) for c in range(12, 3, -1)]
    path += [(4, r) for r in range(5, 3, -1)] + [(c, 4) for c in range(5, 11)]
    heights = [1] * 45 + [2] * 21 + [3] * 11 + [4] * 6
    return [(c, r, level) for (c, r), h in zip(path, heights) for level in range(1, h + 1)]


def butterfly():
    # Spotted wings on either side of a tall body, with two feelers.
    p = tiles("""
              []  []
[][][][][]      []      [][][][][]
[][][][][][]    []    [][][][][][]
 [][][][][][]   []   [][][][][][]
   [][][][][]   []   [][][][][]
       [][][]   []   [][][]
     [][][][]   []   [][][][]
   [][][][][]   []   [][][][][]
    [][][][]    []    [][][][]
""", 1)
    p += tiles("""
 [][][][][]            [][][][][]
  [][][][][]          [][][][][]
   [][][][]            [][][][]


      [][][]          [][][]
     [][][]            [][][]
""", 2, 0, 1.5)
    p += tiles("""
  [][][]                  [][][]
""", 3, 0, 2)
    p += rect(8, 2, 1, 6, 2) + rect(8, 3, 1, 4, 3) + rect(8, 4, 1, 2, 4)
    # The wings sit half a tile closer to the body than drawn.
    return [(c + 0.5 * ((c < 8) - (c > 8)), r, level) for c, r, level in p]


def shore_crab():
    # A domed shell with raised claws, eyes on stalks and three legs a side.
    p = mirrored([(0.5, 0.5, 1), (2.5, 0.5, 1), (0.5, 1.5, 1), (1.5, 1.5, 1), (2.5, 1.5, 1),
                  (1.5, 2.5, 1), (2.5, 2.5, 1), (3.5, 3.5, 1), (6.5, 2.5, 1), (0.5, 5, 1),
                  (1.5, 5, 1), (0.5, 7, 1), (1.5, 7, 1), (2.5, 8.5, 1), (3.5, 8.5, 1)])
    p += oval(8.5, 6.5, 5, 3, 1) + oval(8.5, 6.5, 4, 2.5, 2) + oval(8.5, 6.5, 3.5, 2, 3)
    p += oval(8.5, 6.5, 2.5, 1, 4)
    return p


def jade_ring():
    # A round disc with a wide hole, raised along the middle of its band.
    p = oval(8, 4.5, 6.5, 4.5, 1, hole=(3.0, 2.3))
    p += oval(8, 4.5, 6, 4, 2, hole=(3.6, 2.8))
    p += oval(8, 4.5, 5.4, 3.5, 3, hole=(4.0, 3.0))
    return p


def stone_bridge():
    # A bridge of one high arch seen from the side, its roadway walled, a keystone on top.
    p = rect(0, 0, 16, 2, 1)
    for r in range(2, 9):
        dy = (8.5 - (r + 0.5)) / 7
        side = round((16 - 9 * math.sqrt(1 - dy * dy)) / 2)
        p += rect(0, r, side, 1, 1) + rect(16 - side, r, side, 1, 1)
    p += rect(0.5, 0.5, 15, 1, 2) + rect(1.5, 0.5, 13, 1, 3) + rect(7, 0.5, 2, 1, 4)
    p += mirrored(rect(0.5, 1.5, 1, 7, 2) + [(1.5, 1.5, 2), (2.5, 1.5, 2), (3.5, 1.5, 2)], 16)
    return p


def twin_pagodas():
    # Two pagodas with spires and upturned roofs, a garden gate between them.
    pagoda = tiles("""
      []
     [][]
  [][][][][]
    [][][]
 [][][][][][]
   [][][][]
[][][][][][][]
   [][][][]
 [][][][][][]
""", 1)
    pagoda += [(3, 0, 2), (2.5, 1, 2), (3.5, 1, 2), (3, 0, 3), (3, 1, 3), (3, 0, 4)]
    pagoda += rect(2, 2, 3, 1, 2) + rect(1.5, 4, 4, 1, 2) + rect(1, 6, 5, 1, 2) + rect(1, 8, 5, 1, 2)
    pagoda += [(3, 2, 3), (2.5, 4, 3), (3.5, 4, 3), (2, 6, 3), (3, 6, 3), (4, 6, 3), (3, 6, 4)]
    gate = rect(6.5, 7, 3, 2, 1) + rect(7, 7, 2, 1, 2)
    return pagoda + [(c + 9, r, level) for c, r, level in pagoda] + gate


def lotus():
    # A lotus flower rising from its leaves, the inner petals piled high.
    p = tiles("""
                []
              [][][]
  []        [][][][][]        []
  [][]    [][][][][][][]    [][]
  [][][]  [][][][][][][]  [][][]
   [][][][][][][][][][][][][][]
     [][][][][][][][][][][][]
       [][][][][][][][][][]
    [][][][][][][][][][][][][]
""", 1)
    p += tiles("""
               [][]
             [][][][]
           [][][][][][]
    []     [][][][][][]     []
     [][][][][][][][][][][][]
       [][][][][][][][][][]
""", 2, 0, 0.5)
    p += tiles("""
              [][][]
            [][][][][]
            [][][][][]
            [][][][][]
""", 3, 0, 2)
    return p


def rainbow():
    # Three bands of a rainbow, each a level higher and narrower than the one below.
    p = [t for t in oval(8, 9, 8, 9, 1, hole=(5, 5.5)) if t[1] < 9]
    p += [t for t in oval(8, 9, 7.5, 8.5, 2, hole=(5.4, 6)) if t[1] < 8.5]
    p += [t for t in oval(8, 9, 7, 8, 3, hole=(6, 6.6)) if t[1] < 8]
    return p


def paper_lantern():
    # A small, quick one: a round lantern between its caps, with a tassel.
    p = rect(2, 0, 3, 1, 1) + oval(3.5, 4, 3.5, 3, 1) + rect(2, 7, 3, 1, 1) + [(3, 8, 1)]
    p += oval(3.5, 4, 2.5, 2.5, 2) + oval(3.5, 4, 1.5, 2, 3)
    return p


LAYOUTS = {
    "Traditional": traditional,
    "Arena": arena,
    "N for Nomera": n_for_nomera,
    "Great Pyramid": great_pyramid,
    "Hill Fortress": hill_fortress,
    "Temple Cross": temple_cross,
    "Grand Staircase": grand_staircase,
    "Labyrinth": labyrinth,
    "Butterfly": butterfly,
    "Shore Crab": shore_crab,
    "Jade Ring": jade_ring,
    "Stone Bridge": stone_bridge,
    "Twin Pagodas": twin_pagodas,
    "Lotus": lotus,
    "Rainbow": rainbow,
    "Paper Lantern": paper_lantern,
}


def neighbours(c, r):
    return [(c + dc, r + dr) for dc in (-1, 0, 1) for dr in (-1, 0, 1)]


def check(cells):
    """Refuses places that overlap on their level or float above nothing."""
    for c, r, l in cells:
        if any((nc, nr, l) in cells for nc, nr in neighbours(c, r) if (nc, nr) != (c, r)):
            raise ValueError(f"place {c, r, l} overlaps another")
        if l > 1 and not any((nc, nr, l - 1) in cells for nc, nr in neighbours(c, r)):
            raise ValueError(f"place {c, r, l} rests on nothing")


def free_count(cells):
    """The places free at the start: open on the left or right, with nothing on them."""
    def side_open(c, r, l):
        return all((c, r + dr, l) not in cells for dr in (-1, 0, 1))

    def uncovered(c, r, l):
        return l == LEVELS or all((nc, nr, l + 1) not in cells for nc, nr in neighbours(c, r))

    return sum(1 for c, r, l in cells
               if (side_open(c - 2, r, l) or side_open(c + 2, r, l)) and uncovered(c, r, l))


def to_map(places):
    cells = {(int(round(2 * c)), int(round(2 * r)), l) for c, r, l in places}
    if len(cells) != len(places):
        raise ValueError("two places share an anchor")
    check(cells)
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
    return "".join("".join(level) for level in grid), free_count(cells)


def write(name, places):
    if len(places) > 144 or len(places) % 4:
        raise ValueError(f"{name}: {len(places)} places")
    line3, free = to_map(places)
    tag = "Tavuri 3.0" if len(places) >= 144 else "Tavuri 6.0"
    data = (tag + "\r\n" + name + "\r\n" + line3 + "\r\n").encode("cp1252")
    with open(os.path.join(OUT, name + ".lay"), "wb") as f:
        f.write(data)
    return free


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in LAYOUTS.items():
        places = make()
        try:
            free = write(name, places)
        except ValueError as e:
            sys.exit(f"{name}: {e}")
        levels = max(level for _, _, level in places)
        print(f"{name}: {len(places)} places, {levels} levels, {free} free at the start")


if __name__ == "__main__":
    main()
