"""The seats' pieces told apart without colour: in grey and by each of the
three dichromacies.

The committed pictures are seen as such a player sees them: through
Machado, Oliveira and Fernandes' simulation (2009, full severity, applied in
linear RGB) of protanopia, deuteranopia and tritanopia, and as grey (the
CIE luminance). Two pictures count as told apart when at least 10 % of
their figure's pixels (those where either differs from the free field)
differ by 20 or more in CIELAB (ΔE*76) after the simulation, for every pair
of seats, every view and every scale. 20 is about the step between two
neighbouring greys of a five-step grey scale; a mark that covers a tenth of
the figure is some 30 pixels in a 36-pixel cell.

The trail marks and the empty slots carry no mark: where they stand tells
whose they are (a seat's house, home and start field have their own cells,
and a trail runs behind the piece that has just moved). A trail must still
be seen at all, so each differs visibly from the free field in every view.

Run from the repository root: python3 -m unittest discover -s tests/assets
With a folder as argument it prints the figures for the pictures in it:
python3 tests/assets/test_farbsehen.py assets
"""

import itertools
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_assets import COMMITTED, FACTORS, PLAYERS, read_bmp, scaled  # noqa: E402

# Share of a figure's pixels that must differ, and by how much.
MIN_SHARE = 0.10
MIN_DELTA_E = 20.0

# Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
MACHADO = {
    "protanopie": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopie": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopie": ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}
VIEWS = ("normal", "grau") + tuple(MACHADO)

_LINEAR = [((v / 255.0) / 12.92 if v <= 10 else ((v / 255.0 + 0.055) / 1.055) ** 2.4)
           for v in range(256)]
# sRGB (D65) to XYZ, and the D65 white.
_XYZ = ((0.4124564, 0.3575761, 0.1804375),
        (0.2126729, 0.7151522, 0.0721750),
        (0.0193339, 0.1191920, 0.9503041))
_WHITE = (0.95047, 1.0, 1.08883)


def _clip(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def simulate(view, rgb):
    """Linear RGB of an 8-bit sRGB pixel as seen in view."""
    lin = tuple(_LINEAR[c] for c in rgb)
    if view == "normal":
        return lin
    if view == "grau":
        y = 0.2126729 * lin[0] + 0.7151522 * lin[1] + 0.0721750 * lin[2]
        return (y, y, y)
    m = MACHADO[view]
    return tuple(_clip(sum(m[i][k] * lin[k] for k in range(3))) for i in range(3))


def _f(t):
    return t ** (1.0 / 3.0) if t > 216.0 / 24389.0 else (24389.0 / 27.0 * t + 16.0) / 116.0


def lab(lin):
    x, y, z = (sum(_XYZ[i][k] * lin[k] for k in range(3)) / _WHITE[i] for i in range(3))
    fx, fy, fz = _f(x), _f(y), _f(z)
    return (116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz))


def delta_e(a, b):
    return sum((a[i] - b[i]) ** 2 for i in range(3)) ** 0.5


class Picture:
    """A bitmap's pixels in CIELAB, once per view."""

    def __init__(self, path):
        w, h, px = read_bmp(path)
        self.pixels = [px(x, y) for y in range(h) for x in range(w)]
        self._views = {}

    def view(self, view):
        if view not in self._views:
            cache = {}
            out = []
            for p in self.pixels:
                if p not in cache:
                    cache[p] = lab(simulate(view, p))
                out.append(cache[p])
            self._views[view] = out
        return self._views[view]


def share_apart(a, b, plain, view):
    """Share of the pixels where a or b differs from plain that differ by
    MIN_DELTA_E or more between a and b, seen in view."""
    figure = [i for i in range(len(plain.pixels))
              if a.pixels[i] != plain.pixels[i] or b.pixels[i] != plain.pixels[i]]
    if not figure:
        return 0.0
    la, lb = a.view(view), b.view(view)
    apart = sum(1 for i in figure if delta_e(la[i], lb[i]) >= MIN_DELTA_E)
    return apart / len(figure)


class Pictures:
    """The pictures of a folder, read once."""

    def __init__(self, folder):
        self.folder = folder
        self._read = {}

    def get(self, name, factor):
        n = name if factor == 1 else scaled(name, factor)
        if n not in self._read:
            self._read[n] = Picture(os.path.join(self.folder, n))
        return self._read[n]


def pairs(pictures, kind):
    """(view, factor, seat a, seat b, share) for every pair of a kind's
    pictures ("f_%s.bmp", "f_ziel%s.bmp" ...)."""
    for factor in (1,) + tuple(FACTORS):
        plain = pictures.get("f_ohne.bmp", factor)
        for a, b in itertools.combinations(PLAYERS, 2):
            pa, pb = pictures.get(kind % a, factor), pictures.get(kind % b, factor)
            for view in VIEWS:
                yield view, factor, a, b, share_apart(pa, pb, plain, view)


def from_plain(pictures, kind):
    """(view, factor, seat, share) of each seat's picture against the free
    field itself."""
    for factor in (1,) + tuple(FACTORS):
        plain = pictures.get("f_ohne.bmp", factor)
        for p in PLAYERS:
            picture = pictures.get(kind % p, factor)
            for view in VIEWS:
                yield view, factor, p, share_apart(picture, plain, plain, view)


class ToldApartWithoutColour(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures = Pictures(COMMITTED)

    def test_every_pair_of_seats_pieces_differs_in_every_view(self):
        for view, factor, a, b, share in pairs(self.pictures, "f_%s.bmp"):
            with self.subTest(view=view, factor=factor, pair=(a, b)):
                self.assertGreaterEqual(share, MIN_SHARE,
                                        "%s und %s: nur %.0f %% der Figur verschieden"
                                        % (a, b, 100 * share))

    def test_trail_marks_stand_out_from_the_free_field(self):
        for view, factor, p, share in from_plain(self.pictures, "f_%shell.bmp"):
            with self.subTest(view=view, factor=factor, seat=p):
                self.assertGreaterEqual(share, MIN_SHARE,
                                        "die Spur von %s: nur %.0f %% verschieden" % (p, 100 * share))


def report(folder):
    pictures = Pictures(folder)
    for title, rows in (("Figuren (f_*.bmp), Paare", pairs(pictures, "f_%s.bmp")),
                        ("Leere Plätze (f_ziel*.bmp), Paare", pairs(pictures, "f_ziel%s.bmp")),
                        ("Spurmarken (f_*hell.bmp), Paare", pairs(pictures, "f_%shell.bmp"))):
        worst = {}
        for view, factor, a, b, share in rows:
            key = (view, factor)
            if key not in worst or share < worst[key][0]:
                worst[key] = (share, a, b)
        print(title + ": der schlechteste Anteil")
        for (view, factor), (share, a, b) in sorted(worst.items()):
            print("  %-12s %dx  %-5s/%-5s %5.1f %%" % (view, factor, a, b, 100 * share))
    worst = {}
    for view, factor, p, share in from_plain(pictures, "f_%shell.bmp"):
        if (view, factor) not in worst or share < worst[(view, factor)][0]:
            worst[(view, factor)] = (share, p)
    print("Spurmarken gegen das freie Feld: der schlechteste Anteil")
    for (view, factor), (share, p) in sorted(worst.items()):
        print("  %-12s %dx  %-11s %5.1f %%" % (view, factor, p, 100 * share))


if __name__ == "__main__":
    if len(sys.argv) == 2:
        report(sys.argv[1])
    else:
        unittest.main()
