"""Checks on the generated bitmaps and waves.

Run from the repository root: python3 -m unittest discover -s tests/assets
"""

import colorsys
import itertools
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(ROOT, "tools", "gen_assets.py")
COMMITTED = os.path.join(ROOT, "assets")

PLAYERS = ("rot", "gelb", "gruen", "blau")
CELLS = (["f_ohne.bmp"]
         + ["f_%s.bmp" % p for p in PLAYERS]
         + ["f_ziel%s.bmp" % p for p in PLAYERS]
         + ["f_%shell.bmp" % p for p in PLAYERS])
DICE = ["w%d.bmp" % n for n in range(1, 7)]
WAVES = ["raus%d.wav" % n for n in range(1, 7)]
# The same pictures drawn for two and three device pixels per pixel.
FACTORS = (2, 3)


def scaled(name, factor):
    return name.replace(".bmp", "@%dx.bmp" % factor)


SCALED = [scaled(n, f) for f in FACTORS for n in CELLS + DICE]
ALL_FILES = CELLS + DICE + SCALED + WAVES

SAND = (242, 217, 140)
BUTTON_FACE = (240, 240, 240)

# Hue anchors in degrees; a pixel belongs to a family when its hue is close.
HUE = {"rot": 0.0, "gelb": 60.0, "gruen": 120.0, "blau": 240.0}
HUE_TOLERANCE = 25.0


def read_bmp(path):
    """Parse a 24-bit BMP; returns (width, height, pixel(x, y) -> rgb).

    Raises AssertionError with a reason when the header is not what the game
    loads.
    """
    with open(path, "rb") as f:
        data = f.read()
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    (hsize, width, height, planes, bpp, compression,
     image_size, _, _, _, _) = struct.unpack_from("<IiiHHIIiiII", data, 14)
    assert magic == b"BM", "magic %r" % magic
    assert size == len(data), "size field %d, file %d" % (size, len(data))
    assert offset == 54, "pixel offset %d" % offset
    assert hsize == 40, "info header size %d" % hsize
    assert planes == 1 and bpp == 24, "planes %d bpp %d" % (planes, bpp)
    assert compression == 0, "compression %d" % compression
    assert width > 0 and height > 0, "rows must be bottom-up"
    stride = (width * 3 + 3) & ~3
    assert len(data) == offset + stride * height, "pixel data length"
    assert image_size in (0, stride * height), "image size field"

    def pixel(x, y):
        i = offset + (height - 1 - y) * stride + 3 * x
        b, g, r = data[i:i + 3]
        return (r, g, b)

    return width, height, pixel


def hsv(rgb):
    h, s, v = colorsys.rgb_to_hsv(*(c / 255.0 for c in rgb))
    return h * 360.0, s, v


def hue_distance(a, b):
    d = abs(a - b) % 360.0
    return min(d, 360.0 - d)


class GeneratedAssets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._tmp = tempfile.TemporaryDirectory()
        cls.out = cls._tmp.name
        subprocess.run([sys.executable, GENERATOR, cls.out], check=True)

    @classmethod
    def tearDownClass(cls):
        cls._tmp.cleanup()

    def path(self, name):
        return os.path.join(self.out, name)

    def test_writes_exactly_the_expected_files(self):
        self.assertEqual(sorted(os.listdir(self.out)), sorted(ALL_FILES))

    def test_committed_assets_match_a_fresh_run(self):
        for name in ALL_FILES:
            with self.subTest(name=name):
                committed = os.path.join(COMMITTED, name)
                self.assertTrue(os.path.exists(committed), "not committed")
                with open(committed, "rb") as a, open(self.path(name), "rb") as b:
                    self.assertTrue(a.read() == b.read(),
                                    "differs from a fresh run; re-run tools/gen_assets.py")

    def test_bitmap_headers_and_sizes(self):
        expected = [(n, 36, 36) for n in CELLS] + [(n, 64, 45) for n in DICE]
        expected += [(scaled(n, f), w * f, h * f) for f in FACTORS for n, w, h in expected]
        for name, w, h in expected:
            with self.subTest(name=name):
                width, height, _ = read_bmp(self.path(name))
                self.assertEqual((width, height), (w, h))

    def test_backgrounds(self):
        # Cells blend into the sand board at their corners; the die's whole
        # frame is plain button face.
        every = [1] + list(FACTORS)
        for name in [n if f == 1 else scaled(n, f) for f in every for n in CELLS]:
            with self.subTest(name=name):
                w, h, px = read_bmp(self.path(name))
                for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
                    self.assertEqual(px(x, y), SAND, (x, y))
        for name in [n if f == 1 else scaled(n, f) for f in every for n in DICE]:
            with self.subTest(name=name):
                w, h, px = read_bmp(self.path(name))
                frame = ([(x, y) for x in range(w) for y in (0, h - 1)]
                         + [(x, y) for x in (0, w - 1) for y in range(h)])
                off = [(x, y, px(x, y)) for x, y in frame if px(x, y) != BUTTON_FACE]
                self.assertEqual(off, [])

    def test_colours(self):
        # (file, pixel, family or None for neutral, saturation range, min value)
        cases = [("f_ohne.bmp", (18, 18), None, (0.0, 0.2), 0.9)]
        for p in PLAYERS:
            cases += [
                # The figure's shoulder above its mark: strong player colour.
                ("f_%s.bmp" % p, (19, 15), p, (0.6, 1.0), 0.5),
                # Left side of the ring on a slot.
                ("f_ziel%s.bmp" % p, (5, 18), p, (0.6, 1.0), 0.5),
                # Inside the ring the slot stays light.
                ("f_ziel%s.bmp" % p, (18, 18), None, (0.0, 0.2), 0.85),
                # Trail marks between their stripes: a light tint, neither
                # cream nor full colour.
                ("f_%shell.bmp" % p, (16, 17), p, (0.25, 0.6), 0.75),
            ]
        for name, (x, y), family, (smin, smax), vmin in cases:
            with self.subTest(name=name, pixel=(x, y)):
                rgb = read_bmp(self.path(name))[2](x, y)
                h, s, v = hsv(rgb)
                self.assertTrue(smin <= s <= smax, "saturation %.2f of %r" % (s, rgb))
                self.assertGreaterEqual(v, vmin, rgb)
                if family is not None:
                    self.assertLessEqual(hue_distance(h, HUE[family]), HUE_TOLERANCE,
                                         "%r is not %s" % (rgb, family))

    def test_pieces_stand_on_the_plain_field(self):
        _, _, plain = read_bmp(self.path("f_ohne.bmp"))
        for p in PLAYERS:
            with self.subTest(player=p):
                _, _, piece = read_bmp(self.path("f_%s.bmp" % p))
                # Beside the figure, away from its shadow.
                for x, y in ((4, 18), (31, 14), (18, 33)):
                    self.assertEqual(piece(x, y), plain(x, y), (x, y))

    def test_scaled_pictures_show_the_same_picture(self):
        # Averaged back down to one pixel per pixel, a picture drawn at a
        # higher resolution is close to the 1x one: the same shapes in the
        # same places and colours, only finer. A shifted or stretched drawing
        # differs by far more than the anti-aliasing does.
        for f in FACTORS:
            for name in CELLS + DICE:
                with self.subTest(name=scaled(name, f)):
                    w, h, small = read_bmp(self.path(name))
                    _, _, big = read_bmp(self.path(scaled(name, f)))
                    total = 0.0
                    for y in range(h):
                        for x in range(w):
                            block = [big(x * f + i, y * f + j) for i in range(f) for j in range(f)]
                            for c in range(3):
                                mean = sum(p[c] for p in block) / (f * f)
                                total += abs(mean - small(x, y)[c])
                    self.assertLess(total / (w * h * 3), 3.0)

    def test_die_shows_its_number_of_pips(self):
        faces = [(n, name) for n, name in enumerate(DICE, start=1)]
        faces += [(n, scaled(name, f)) for f in FACTORS for n, name in faces]
        for n, name in faces:
            with self.subTest(name=name):
                w, h, px = read_bmp(self.path(name))
                dark = {(x, y) for x in range(w) for y in range(h)
                        if max(px(x, y)) < 80}
                blobs = 0
                while dark:
                    blobs += 1
                    todo = [dark.pop()]
                    while todo:
                        x, y = todo.pop()
                        for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                            if q in dark:
                                dark.remove(q)
                                todo.append(q)
                self.assertEqual(blobs, n)

    def read_wave(self, name):
        with wave.open(self.path(name), "rb") as w:
            params = w.getparams()
            frames = w.readframes(w.getnframes())
        samples = struct.unpack("<%dh" % (len(frames) // 2), frames)
        return params, samples

    def test_waves(self):
        for name in WAVES:
            with self.subTest(name=name):
                params, samples = self.read_wave(name)
                self.assertEqual(params.nchannels, 1)
                self.assertEqual(params.sampwidth, 2)
                self.assertEqual(params.comptype, "NONE")
                self.assertEqual(params.framerate, 22050)
                self.assertGreater(params.nframes, 0)
                self.assertLess(params.nframes / params.framerate, 1.0)
                peak = max(abs(s) for s in samples) / 32768.0
                self.assertGreater(peak, 0.05)
                # Faded ends: no click when playback starts or stops.
                for s in (samples[0], samples[-1]):
                    self.assertLess(abs(s) / 32768.0, 0.02)

    def test_waves_differ(self):
        data = {n: self.read_wave(n)[1] for n in WAVES}
        for a, b in itertools.combinations(WAVES, 2):
            with self.subTest(pair=(a, b)):
                self.assertNotEqual(data[a], data[b])


if __name__ == "__main__":
    unittest.main()
