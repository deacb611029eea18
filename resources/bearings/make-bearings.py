#!/usr/bin/env python3
"""Writes the bearing data file ZUNOR.dll shipped with the program.

Each line: maker prefix, model, rolling elements, then the cage (FTF), rolling-element (BSF),
outer-race (BPFO) and inner-race (BPFI) defect factors as multiples of the shaft speed times
1000, each as three base-64 digits written as characters "0" + digit. The geometry of every
bearing is derived from its bore and outside diameter by the kinematic formulas; the maker
keys are made up for the program's own file.

Usage: make-bearings.py [output]   (default: ZUNOR.dll beside this script)
"""
import math
import os
import sys

# bore, outside diameter (mm) of the ball bearing series 60, 62, 63 and 64 by bore code
SERIES = {
    "60": [(10, 26), (12, 28), (15, 32), (17, 35), (20, 42), (25, 47), (30, 55), (35, 62), (40, 68), (45, 75),
           (50, 80), (55, 90), (60, 95), (65, 100), (70, 110), (75, 115), (80, 125), (85, 130), (90, 140),
           (95, 145), (100, 150)],
    "62": [(10, 30), (12, 32), (15, 35), (17, 40), (20, 47), (25, 52), (30, 62), (35, 72), (40, 80), (45, 85),
           (50, 90), (55, 100), (60, 110), (65, 120), (70, 125), (75, 130), (80, 140), (85, 150), (90, 160),
           (95, 170), (100, 180)],
    "63": [(10, 35), (12, 37), (15, 42), (17, 47), (20, 52), (25, 62), (30, 72), (35, 80), (40, 90), (45, 100),
           (50, 110), (55, 120), (60, 130), (65, 140), (70, 150), (75, 160), (80, 170), (85, 180), (90, 190),
           (95, 200), (100, 215)],
    "64": [(17, 62), (20, 72), (25, 80), (30, 90), (35, 100), (40, 110), (45, 120), (50, 130), (55, 140),
           (60, 150)],
}
MAKERS = ["ZNR", "KTR", "VLM", "ORB"]
SUFFIXES = ["", "-2Z", "-2RS", " C3", "-ZZ"]
ROLLER_PREFIXES = ["NU", "NJ", "N"]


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


def geometry(bore, od, roller, skew):
    pitch = (bore + od) / 2
    ball = (od - bore) * (0.28 if roller else 0.30) * (1 + skew)
    n = max(6, int(math.pi * pitch / (ball * 1.18)))
    return n, ball, pitch


def lines():
    out = []
    for m, maker in enumerate(MAKERS):
        skew = (m - 1.5) * 0.01   # each maker's designs differ a little
        for series, sizes in SERIES.items():
            for i, (bore, od) in enumerate(sizes):
                bore_code = ["00", "01", "02", "03"][i] if i < 4 else "%02d" % (bore // 5)
                base = series + bore_code
                n, ball, pitch = geometry(bore, od, False, skew)
                f = factors(n, ball, pitch)
                for s in SUFFIXES:
                    out.append([maker, base + s, str(n)] + [code(x) for x in f])
                if series in ("62", "63") and bore >= 20:
                    n, roller, pitch = geometry(bore, od, True, skew)
                    f = factors(n, roller, pitch)
                    for p in ROLLER_PREFIXES:
                        out.append([maker, p + base, str(n)] + [code(x) for x in f])
                    # angular contact, 40 degrees
                    n, ball, pitch = geometry(bore, od, False, skew)
                    f = factors(n, ball, pitch, 40.0)
                    out.append([maker, "7" + base[1:] + "B", str(n)] + [code(x) for x in f])
    return out


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "ZUNOR.dll")
    text = "".join("\t".join(row) + "\r\n" for row in lines())
    with open(target, "w", encoding="ascii", newline="") as fh:
        fh.write(text)


if __name__ == "__main__":
    main()
