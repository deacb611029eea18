#!/usr/bin/env python3
"""Writes the bearing data file ZUNOR.dll shipped with the program.

Each line: maker prefix, model, rolling elements, then the cage (FTF), rolling-element (BSF),
outer-race (BPFO) and inner-race (BPFI) defect factors as multiples of the shaft speed times
1000, each as three base-64 digits written as characters "0" + digit.

Two kinds of entries, and nothing else:

1. Bearings whose geometry is published. The factors are computed here from the published
   number of balls, ball diameter, pitch diameter and contact angle with the kinematic formulas
   below (BSF is the ball spin frequency, not twice it).
   - SKF 6205-2RS JEM and 6203-2RS JEM: Case Western Reserve University Bearing Data Center,
     "Apparatus & Procedures", tables of the drive-end and fan-end bearings of its test rig
     (ball diameter 0.3126 in and pitch diameter 1.537 in for the 6205, 0.2656 in and 1.122 in
     for the 6203). The number of balls (9 and 8) follows from the outer-race factors the same
     page gives (3.5848 and 3.0530 x shaft speed).

2. Example entries, for trying the search: maker key "EXM" and models named "EXEMPLO" with the
   bore x outside diameter they were estimated from (no real model designation).
   Their geometry is NOT a real bearing's: it is a rough estimate from the bore and outside
   diameter (ball diameter 0.3 x the section, as many balls as fit). Never use them for a
   diagnosis; put the maker's own data into your own ZUNOR.dll instead.

Usage: make-bearings.py [output]   (default: ZUNOR.dll beside this script)
"""
import math
import os
import sys

INCH = 25.4

# maker, model, balls, ball diameter (mm), pitch diameter (mm), contact angle (degrees)
PUBLISHED = [
    ("SKF", "6205-2RS JEM", 9, 0.3126 * INCH, 1.537 * INCH, 0.0),
    ("SKF", "6203-2RS JEM", 8, 0.2656 * INCH, 1.122 * INCH, 0.0),
]

EXAMPLE_MAKER = "EXM"
# bore, outside diameter (mm), for the examples only
EXAMPLES = [(20, 47), (30, 62), (25, 62), (40, 90)]


def code(value):
    v = max(0, min(65535, int(round(value * 1000))))
    return "".join(chr(48 + d) for d in ((v >> 12) & 63, (v >> 6) & 63, v & 63))


def factors(n, ball, pitch, angle=0.0):
    r = ball / pitch * math.cos(math.radians(angle))
    ftf = 0.5 * (1 - r)
    bsf = pitch / (2 * ball) * (1 - r * r)
    bpfo = n / 2 * (1 - r)
    bpfi = n / 2 * (1 + r)
    return ftf, bsf, bpfo, bpfi


def example_model(bore, od):
    return "EXEMPLO %dx%d" % (bore, od)


def example_geometry(bore, od):
    pitch = (bore + od) / 2
    ball = (od - bore) / 2 * 0.6
    n = max(6, int(math.pi * pitch / (ball * 1.18)))
    return n, ball, pitch


def lines():
    out = []
    for maker, model, n, ball, pitch, angle in PUBLISHED:
        out.append([maker, model, str(n)] + [code(x) for x in factors(n, ball, pitch, angle)])
    for bore, od in EXAMPLES:
        n, ball, pitch = example_geometry(bore, od)
        out.append([EXAMPLE_MAKER, example_model(bore, od), str(n)] + [code(x) for x in factors(n, ball, pitch)])
    # One example without an element count, as a file may hold ("?" in the grid).
    n, ball, pitch = example_geometry(35, 72)
    out.append([EXAMPLE_MAKER, example_model(35, 72), "0"] + [code(x) for x in factors(n, ball, pitch)])
    return out


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "ZUNOR.dll")
    text = "".join("\t".join(row) + "\r\n" for row in lines())
    with open(target, "w", encoding="ascii", newline="") as fh:
        fh.write(text)


if __name__ == "__main__":
    main()
