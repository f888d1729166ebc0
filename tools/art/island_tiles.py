#!/usr/bin/env python3
"""Writes the island's tile sheets: for every ground the fifteen corner shapes of its outline, the seams where two
grounds meet and the shore strips, and for every road its centre and four arms. Run it after changing a colour here;
the sheets it writes are the sources that the build bakes."""
import pathlib

HALF = 50          # a tile is one cell: 100 units, with its pivot in the middle
BULGE = 9          # how far the island's rim reaches past the cell edge
CLIFF = 16         # the height of the earth under the bottom edge

GROUNDS = {  # top, rim, earth, speck
    "meadow": ("#7ed957", "#4fae3c", "#a8703a", "#b6f08a"),
    "sand": ("#f6dd8b", "#e0b95c", "#c98d45", "#fff1c4"),
    "icing": ("#ffc2dd", "#f08ab8", "#9a5a3a", "#fff0f7"),
    "field": ("#c49257", "#9d6c36", "#7a4a24", "#e2b67a"),
    "snow": ("#f4fbff", "#bcdcf0", "#8a9fb4", "#ffffff"),
    "moss": ("#4f9e5a", "#357a42", "#6b4a2e", "#86cf7c"),
    "plaza": ("#d7d3cc", "#aaa398", "#7d7468", "#f2efe9"),
}
ROADS = {  # surface, edge
    "gravel_path": ("#e9dcc2", "#b8a583"),
    "boardwalk": ("#d9a066", "#9c6a38"),
    "wafer_road": ("#f1c27d", "#c68a3e"),
    "brick_road": ("#d46a4c", "#9c4330"),
    "ice_path": ("#cdeeff", "#84bde0"),
    "stepping_stones": ("#b9b4ad", "#807a72"),
    "red_carpet": ("#e0354a", "#9e1f2e"),
}

# Bits of a corner mask and the quadrant each fills, in SVG units (y runs down, so "above" is negative).
QUADS = {1: (0, -HALF), 2: (-HALF, -HALF), 4: (-HALF, 0), 8: (0, 0)}


def quads(mask):
    return [QUADS[bit] for bit in (1, 2, 4, 8) if mask & bit]


def union_path(mask, dy=0):
    return "".join(f"M{x} {y + dy}h{HALF}v{HALF}h-{HALF}Z" for x, y in quads(mask))


def corner_symbol(name, mask, colours):
    top, rim, earth, speck = colours
    below_empty = [(x, y) for x, y in quads(mask) if y < 0 and not mask & (8 if x == 0 else 4)]
    cliff = "".join(f"M{x} 0h{HALF}v{CLIFF}h-{HALF}Z" for x, y in below_empty)
    parts = []
    if cliff:
        parts.append(f'<path d="{cliff}" fill="{earth}" stroke="{earth}" stroke-width="{2 * BULGE}" stroke-linejoin="round"/>')
    path = union_path(mask)
    parts.append(f'<path d="{path}" fill="{rim}" stroke="{rim}" stroke-width="{2 * BULGE}" stroke-linejoin="round"/>')
    parts.append(f'<path d="{path}" fill="{top}" stroke="{top}" stroke-width="{2 * BULGE - 8}" stroke-linejoin="round"/>')
    dots = "".join(f"M{x + 14} {y + 16}h.1M{x + 34} {y + 30}h.1" for x, y in quads(mask))
    parts.append(f'<path d="{dots}" stroke="{speck}" stroke-width="7" stroke-linecap="round" opacity=".8"/>')
    return (f'  <symbol id="{name}_{mask}" viewBox="-{HALF} -{HALF} {2 * HALF} {2 * HALF}" data-scale="0.6">'
            + "".join(parts) + "</symbol>\n")


def seam_symbol(value):
    # Where two grounds meet inside a cell: a soft line on each side that the value's bits name.
    sides = {1: f"M{HALF - 3} -{HALF}V{HALF}", 2: f"M-{HALF} -{HALF - 3}H{HALF}", 4: f"M{HALF - 8} -{HALF - 8}h.1",
             8: f"M-{HALF} {HALF - 3}H{HALF}"}
    d = "".join(sides[bit] for bit in (1, 2, 4, 8) if value & bit)
    return (f'  <symbol id="seam_{value}" viewBox="-{HALF} -{HALF} {2 * HALF} {2 * HALF}" data-scale="0.6">'
            f'<path d="{d}" stroke="#2f6d2a" stroke-width="6" stroke-linecap="round" opacity=".35"/></symbol>\n')


def shore_symbol(side):
    # Foam along the edge of an empty cell that touches the island.
    lines = {"top": f"M-{HALF} -{HALF - 10}Q-25 -{HALF - 20} 0 -{HALF - 10}T{HALF} -{HALF - 10}",
             "down": f"M-{HALF} {HALF - 10}Q-25 {HALF - 20} 0 {HALF - 10}T{HALF} {HALF - 10}",
             "left": f"M-{HALF - 10} -{HALF}Q-{HALF - 20} -25 -{HALF - 10} 0T-{HALF - 10} {HALF}",
             "right": f"M{HALF - 10} -{HALF}Q{HALF - 20} -25 {HALF - 10} 0T{HALF - 10} {HALF}"}
    return (f'  <symbol id="shore_{side}" viewBox="-{HALF} -{HALF} {2 * HALF} {2 * HALF}" data-scale="0.6">'
            f'<path d="{lines[side]}" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity=".7"/>'
            "</symbol>\n")


def road_symbols(name, colours):
    surface, edge = colours
    w = 22
    arms = {"c": f"M-{w} -{w}h{2 * w}v{2 * w}h-{2 * w}Z", "up": f"M-{w} -{HALF}h{2 * w}v{HALF}h-{2 * w}Z",
            "down": f"M-{w} 0h{2 * w}v{HALF}h-{2 * w}Z", "left": f"M-{HALF} -{w}h{HALF}v{2 * w}h-{HALF}Z",
            "right": f"M0 -{w}h{HALF}v{2 * w}h-{HALF}Z"}
    out = ""
    for part, d in arms.items():
        join = 'stroke-linejoin="round"' if part == "c" else ""
        out += (f'  <symbol id="{name}_{part}" viewBox="-{HALF} -{HALF} {2 * HALF} {2 * HALF}" data-scale="0.6">'
                f'<path d="{d}" fill="{edge}" stroke="{edge}" stroke-width="8" {join}/>'
                f'<path d="{d}" fill="{surface}"/></symbol>\n')
    return out


def main():
    here = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "island"
    head = '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by tools/art/island_tiles.py. -->\n'
    ground = head + "".join(corner_symbol(n, m, c) for n, c in GROUNDS.items() for m in range(1, 16))
    ground += "".join(seam_symbol(v) for v in range(1, 16)) + "".join(shore_symbol(s) for s in ("top", "down", "left", "right"))
    (here / "ground.svg").write_text(ground + "</svg>\n")
    (here / "road.svg").write_text(head + "".join(road_symbols(n, c) for n, c in ROADS.items()) + "</svg>\n")


if __name__ == "__main__":
    main()
