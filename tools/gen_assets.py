#!/usr/bin/env python3
"""Generate Kegelhatz' bitmaps and sound effects.

Usage: python3 tools/gen_assets.py [outdir]

Writes 19 bitmaps (24-bit BMP) and 6 waves (16-bit PCM mono) into outdir,
by default the assets/ folder next to tools/, and each bitmap once more drawn
for screens with two and three device pixels per pixel (f_rot@2x.bmp,
f_rot@3x.bmp: twice and three times as wide and high, the same picture drawn
at that resolution rather than enlarged). Only the standard library is used
and the output is byte-for-byte the same on every run, so the committed files
can always be checked against a fresh run.
"""

import math
import os
import struct
import sys
import wave

# --------------------------------------------------------------------------
# Colours
# --------------------------------------------------------------------------

# The board around every cell; field corners must match it exactly so a cell
# disappears into the board.
SAND = (242.0, 217.0, 140.0)
# Dialog/button face behind the die.
BUTTON_FACE = (240.0, 240.0, 240.0)
WHITE = (255.0, 255.0, 255.0)

# Per player: the nominal colour (for tints and rings) and three shading
# stops for the figure: shadow, body (what a flat-facing surface shows) and
# lit side. The body stop stays close to the nominal colour so the piece
# reads as "that player" at a glance.
PLAYERS = {
    "rot": {
        "nominal": (255.0, 0.0, 0.0),
        "dark": (110.0, 0.0, 8.0),
        "body": (228.0, 24.0, 24.0),
        "light": (255.0, 128.0, 112.0),
    },
    "gelb": {
        "nominal": (255.0, 255.0, 0.0),
        "dark": (168.0, 112.0, 0.0),
        "body": (250.0, 218.0, 20.0),
        "light": (255.0, 250.0, 170.0),
    },
    "gruen": {
        "nominal": (0.0, 128.0, 0.0),
        "dark": (0.0, 52.0, 8.0),
        "body": (10.0, 136.0, 28.0),
        "light": (120.0, 214.0, 110.0),
    },
    "blau": {
        "nominal": (0.0, 0.0, 255.0),
        "dark": (0.0, 8.0, 112.0),
        "body": (30.0, 62.0, 232.0),
        "light": (136.0, 166.0, 255.0),
    },
}
PLAYER_ORDER = ("rot", "gelb", "gruen", "blau")

# Light from the upper left, somewhat in front of the board.
_L = (-0.45, -0.55, 0.70)
_Ln = math.sqrt(sum(c * c for c in _L))
LIGHT = tuple(c / _Ln for c in _L)
_H = (LIGHT[0], LIGHT[1], LIGHT[2] + 1.0)
_Hn = math.sqrt(sum(c * c for c in _H))
HALF = tuple(c / _Hn for c in _H)
# Diffuse value of a surface facing the viewer; it maps to the "body" stop.
FACING = LIGHT[2]

SUPERSAMPLE = 4

# --------------------------------------------------------------------------
# Small helpers
# --------------------------------------------------------------------------


def mix(a, b, t):
    """Linear blend from colour a (t=0) to colour b (t=1)."""
    return (a[0] + (b[0] - a[0]) * t,
            a[1] + (b[1] - a[1]) * t,
            a[2] + (b[2] - a[2]) * t)


def scale(c, f):
    return (c[0] * f, c[1] * f, c[2] * f)


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def smoothstep(e0, e1, x):
    t = clamp01((x - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def shade(stops, normal):
    """Colour of a lit surface with the given unit normal.

    Diffuse light walks dark -> body -> light, so a surface facing the viewer
    gets exactly the body colour; a Blinn highlight is blended towards white.
    """
    nx, ny, nz = normal
    d = nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]
    if d < 0.0:
        d = 0.0
    if d <= FACING:
        c = mix(stops["dark"], stops["body"], d / FACING)
    else:
        c = mix(stops["body"], stops["light"], (d - FACING) / (1.0 - FACING))
    s = nx * HALF[0] + ny * HALF[1] + nz * HALF[2]
    if s > 0.0:
        c = mix(c, WHITE, 0.85 * s ** 36)
    return c


def render(width, height, scene, factor=1):
    """Supersample scene(x, y) -> colour over every pixel (anti-aliasing).

    The scene is described in the 1x picture's coordinates; factor draws it
    with that many pixels per unit, into a picture factor times as large.
    """
    n = SUPERSAMPLE
    inv = 1.0 / (n * n)
    offsets = [(k + 0.5) / (n * factor) for k in range(n)]
    rows = []
    for py in range(height * factor):
        row = []
        for px in range(width * factor):
            r = g = b = 0.0
            for oy in offsets:
                y = py / factor + oy
                for ox in offsets:
                    c = scene(px / factor + ox, y)
                    r += c[0]
                    g += c[1]
                    b += c[2]
            row.append((r * inv, g * inv, b * inv))
        rows.append(row)
    return rows


def to_byte(v):
    v = int(math.floor(v + 0.5))
    return 0 if v < 0 else 255 if v > 255 else v


def bmp_bytes(rows):
    """24-bit uncompressed BMP, bottom-up, rows padded to four bytes."""
    height = len(rows)
    width = len(rows[0])
    stride = (width * 3 + 3) & ~3
    pad = b"\0" * (stride - width * 3)
    data = bytearray()
    for row in reversed(rows):
        for r, g, b in row:
            data += bytes((to_byte(b), to_byte(g), to_byte(r)))
        data += pad
    offset = 14 + 40
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0,
                       len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)


# --------------------------------------------------------------------------
# The round field every 36x36 cell is built on
# --------------------------------------------------------------------------

CELL = 36
CX = CY = 18.0
FIELD_R = 16.0
RIM_W = 1.2

FIELD_FACE = (253.0, 249.0, 234.0)
FIELD_FACE_EDGE = (240.0, 231.0, 204.0)
FIELD_RIM = (201.0, 172.0, 104.0)
FIELD_SHADOW = (120.0, 88.0, 36.0)


def field_layer(x, y, face, face_edge, rim):
    """Recessed round field on sand: drop shadow, rim, inner shadow.

    Returns (colour, inside_face) where inside_face tells whether the point
    lies on the face inside the rim, for layers drawn on top.
    """
    dx = x - CX
    dy = y - CY
    dist = math.sqrt(dx * dx + dy * dy)
    if dist >= FIELD_R:
        # Soft shadow to the lower right; it fades to nothing well before the
        # cell's corners, which therefore stay pure sand.
        sx = x - (CX + 0.5)
        sy = y - (CY + 0.9)
        sd = math.sqrt(sx * sx + sy * sy) - FIELD_R
        a = 0.30 * (1.0 - smoothstep(-0.8, 1.6, sd))
        if a <= 0.0:
            return SAND, False
        return mix(SAND, FIELD_SHADOW, a), False
    if dist >= FIELD_R - RIM_W:
        # Rim: slightly lighter on the lit upper left edge.
        lit = 0.5 - 0.5 * ((dx * LIGHT[0] + dy * LIGHT[1]) / max(dist, 1e-6))
        return mix(rim, scale(rim, 1.12), 1.0 - lit), False
    # Face: a gentle radial gradient...
    t = dist / (FIELD_R - RIM_W)
    c = mix(face, face_edge, t * t)
    # ...and the shadow the rim casts into the dip, on the upper left.
    ix = dx + 1.3
    iy = dy + 1.6
    idist = math.sqrt(ix * ix + iy * iy)
    a = 0.55 * smoothstep(FIELD_R - RIM_W - 2.2, FIELD_R - RIM_W + 0.4, idist)
    c = mix(c, scale(face_edge, 0.82), a)
    return c, True


def plain_field(x, y):
    return field_layer(x, y, FIELD_FACE, FIELD_FACE_EDGE, FIELD_RIM)[0]


# --------------------------------------------------------------------------
# The figure ("Kegel"): a surface of revolution
# --------------------------------------------------------------------------

HEAD_Y = 6.9
HEAD_R = 4.7
BASE_Y = 30.8
# Half widths of the body, top to bottom: neck, shoulder, belly, foot.
BODY_PROFILE = [
    (10.4, 2.2), (12.4, 2.5), (14.8, 3.8), (18.2, 6.3),
    (22.5, 7.8), (26.5, 7.5), (29.5, 6.4), (30.8, 5.9),
]
NECK_BLEND = 1.3


def _catmull_rom(points, y):
    n = len(points)
    i = 0
    while i < n - 2 and y > points[i + 1][0]:
        i += 1
    y0, r0 = points[max(i - 1, 0)]
    y1, r1 = points[i]
    y2, r2 = points[i + 1]
    y3, r3 = points[min(i + 2, n - 1)]
    t = clamp01((y - y1) / (y2 - y1))
    # Tangents from neighbours, scaled to the segment's own length so uneven
    # spacing does not overshoot.
    m1 = (r2 - r0) / (y2 - y0) * (y2 - y1) if i > 0 else (r2 - r1)
    m2 = (r3 - r1) / (y3 - y1) * (y2 - y1) if i + 2 < n else (r2 - r1)
    t2 = t * t
    t3 = t2 * t
    return ((2 * t3 - 3 * t2 + 1) * r1 + (t3 - 2 * t2 + t) * m1
            + (-2 * t3 + 3 * t2) * r2 + (t3 - t2) * m2)


def _body_radius(y):
    top_y, top_r = BODY_PROFILE[0]
    if y < top_y:
        # Falls away steeply above the neck so it never pokes out of the head.
        return top_r - (top_y - y)
    return _catmull_rom(BODY_PROFILE, y)


def _head_radius(y):
    d = y - HEAD_Y
    q = HEAD_R * HEAD_R - d * d
    return math.sqrt(q) if q > 0.0 else -1.0


def figure_radius(y):
    """Half width of the figure at height y (<= 0 means outside)."""
    if y > BASE_Y:
        return -1.0
    a = _head_radius(y)
    b = _body_radius(y)
    # Smooth maximum: rounds the joint between head and neck.
    h = max(NECK_BLEND - abs(a - b), 0.0) / NECK_BLEND
    return max(a, b) + h * h * NECK_BLEND * 0.25


class Figure:
    """Geometry of the figure, computed once and shared by all colours."""

    STEP = 0.05
    OUTLINE = 0.9

    def __init__(self, cx):
        self.cx = cx
        ys = []
        y = HEAD_Y - HEAD_R - 0.5
        while y <= BASE_Y + 1e-9:
            ys.append(y)
            y += self.STEP
        self.samples = [(yy, figure_radius(yy)) for yy in ys]
        self.y0 = ys[0]
        self.base_r = figure_radius(BASE_Y)
        self.cache = {}

    def _edge_distance(self, ax, y):
        """Distance from (|x - cx|, y) to the silhouette."""
        best = abs(y - BASE_Y) if ax <= self.base_r else math.hypot(
            ax - self.base_r, y - BASE_Y)
        lo = max(int((y - 1.5 - self.y0) / self.STEP), 0)
        hi = min(int((y + 1.5 - self.y0) / self.STEP) + 1, len(self.samples))
        best2 = best * best
        for i in range(lo, hi):
            sy, sr = self.samples[i]
            if sr <= 0.0:
                continue
            ex = ax - sr
            ey = y - sy
            d2 = ex * ex + ey * ey
            if d2 < best2:
                best2 = d2
        return math.sqrt(best2)

    def sample(self, x, y):
        """None outside, else (unit normal, distance to the silhouette)."""
        key = (x, y)
        hit = self.cache.get(key)
        if hit is not None or key in self.cache:
            return hit
        hit = None
        r = figure_radius(y)
        dx = x - self.cx
        if r > 0.0 and abs(dx) < r:
            h = 0.01
            dr = (figure_radius(y + h) - figure_radius(y - h)) / (2 * h)
            sx = dx / r
            sz = math.sqrt(max(1.0 - sx * sx, 0.0))
            # Surface of revolution: normal leans up where the figure widens
            # downwards and down where it narrows.
            ny = -dr
            n = math.sqrt(sx * sx + ny * ny + sz * sz)
            normal = (sx / n, ny / n, sz / n)
            hit = (normal, self._edge_distance(abs(dx), y))
        self.cache[key] = hit
        return hit


FIGURE = Figure(CX)
CONTACT_SHADOW = (60.0, 44.0, 20.0)


# --------------------------------------------------------------------------
# Each seat's mark on the figure's belly, so the pieces are told apart
# without their colour (in grey, and by the colour blind): red a ring, yellow
# a triangle, green a square, blue a cross. The shapes differ where they
# cover the belly, not only in their outlines, so that they still read in a
# 36-pixel cell. Signed distances in cell units, negative inside.
# --------------------------------------------------------------------------

MARK_X = CX
MARK_Y = 21.9
# Light marks on the dark bodies, a dark one on the light yellow body; the
# light ones get a dark rim that keeps them apart from the body in grey.
MARK_LIGHT = (255.0, 251.0, 238.0)
MARK_RIM = 0.55


def _ring(x, y):
    d = math.hypot(x - MARK_X, y - MARK_Y)
    return abs(d - 3.7) - 1.55


def _triangle(x, y):
    # Pointing up; its base on the belly's widest part.
    qx = abs(x - MARK_X)
    top = MARK_Y - 5.6
    bottom = MARK_Y + 3.6
    half = 5.5
    # Distance to the slanted sides (normal pointing outwards) and the base.
    nx, ny = bottom - top, half
    n = math.hypot(nx, ny)
    side = (nx * qx + ny * (top - y)) / n
    return max(side, y - bottom)


def _square(x, y):
    return max(abs(x - MARK_X), abs(y - MARK_Y)) - 3.7


def _cross(x, y):
    qx = abs(x - MARK_X)
    qy = abs(y - MARK_Y)
    arm = 5.0
    half = 1.5
    return min(max(qx - arm, qy - half), max(qx - half, qy - arm))


MARKS = {"rot": _ring, "gelb": _triangle, "gruen": _square, "blau": _cross}


def mark_layer(name, stops, body, x, y):
    """The body colour with the seat's mark printed on it."""
    d = MARKS[name](x, y)
    if d > MARK_RIM + 0.4:
        return body
    if name == "gelb":
        ink = scale(stops["dark"], 0.70)
        return mix(body, ink, 1.0 - smoothstep(-0.3, 0.3, d))
    rim = scale(stops["dark"], 0.45)
    c = mix(rim, MARK_LIGHT, 1.0 - smoothstep(-MARK_RIM - 0.3, -MARK_RIM + 0.3, d))
    return mix(body, c, 1.0 - smoothstep(-0.3, 0.3, d - MARK_RIM))


def piece_scene(name, stops):
    outline = scale(stops["dark"], 0.45)

    def scene(x, y):
        c, on_face = field_layer(x, y, FIELD_FACE, FIELD_FACE_EDGE, FIELD_RIM)
        if on_face:
            # Contact shadow under the foot, pushed away from the light.
            ex = (x - (CX + 1.0)) / 8.6
            ey = (y - (BASE_Y + 0.2)) / 2.3
            e = math.sqrt(ex * ex + ey * ey)
            a = 0.45 * (1.0 - smoothstep(0.55, 1.0, e))
            if a > 0.0:
                c = mix(c, CONTACT_SHADOW, a)
        hit = FIGURE.sample(x, y)
        if hit is None:
            return c
        normal, edge = hit
        body = mark_layer(name, stops, shade(stops, normal), x, y)
        # The foot sits in its own shadow a little.
        body = mix(body, stops["dark"], 0.35 * smoothstep(BASE_Y - 1.6, BASE_Y, y))
        a = 1.0 - smoothstep(FIGURE.OUTLINE - 0.35, FIGURE.OUTLINE + 0.35, edge)
        return mix(body, outline, a)

    return scene


# --------------------------------------------------------------------------
# Coloured slots and trail marks
# --------------------------------------------------------------------------

RING_IN = 10.3
RING_OUT = 14.9


def slot_scene(stops):
    mid = 0.5 * (RING_IN + RING_OUT)
    half = 0.5 * (RING_OUT - RING_IN)
    face = mix(FIELD_FACE, stops["nominal"], 0.07)
    face_edge = mix(FIELD_FACE_EDGE, stops["nominal"], 0.10)
    line = scale(stops["dark"], 0.55)

    def scene(x, y):
        c, _ = field_layer(x, y, face, face_edge, FIELD_RIM)
        dx = x - CX
        dy = y - CY
        dist = math.sqrt(dx * dx + dy * dy)
        if dist < RING_IN or dist > RING_OUT:
            return c
        # A rounded ring (torus cross-section), flattened a little so the
        # colour reads as a band rather than a tube.
        t = (dist - mid) / half
        ux = dx / dist
        uy = dy / dist
        k = 0.8 * t
        nz = math.sqrt(max(1.0 - k * k, 0.0))
        ring = shade(stops, (ux * k, uy * k, nz))
        edge = half - abs(dist - mid)
        a = 0.75 * (1.0 - smoothstep(0.15, 0.75, edge))
        return mix(ring, line, a)

    return scene


# Diagonal stripes across a trail mark's face, in a deeper shade of the
# seat's colour: the light tint alone is as light as the free field in grey
# (yellow's vanishes there), the stripes are not.
TRAIL_STRIPE_PERIOD = 4.0
TRAIL_STRIPE_WIDTH = 1.5


def trail_scene(stops):
    tint = mix(WHITE, stops["nominal"], 0.40)
    tint_edge = mix(WHITE, stops["nominal"], 0.50)
    rim = scale(mix(WHITE, stops["nominal"], 0.60), 0.80)
    stripe = mix(tint, stops["dark"], 0.60)

    def scene(x, y):
        c, on_face = field_layer(x, y, tint, tint_edge, rim)
        if not on_face:
            return c
        u = (x + y) / math.sqrt(2.0) % TRAIL_STRIPE_PERIOD
        d = abs(u - 0.5 * TRAIL_STRIPE_PERIOD) - 0.5 * TRAIL_STRIPE_WIDTH
        return mix(c, stripe, 1.0 - smoothstep(-0.25, 0.25, d))

    return scene


# --------------------------------------------------------------------------
# Die faces
# --------------------------------------------------------------------------

DIE_W = 64
DIE_H = 45
DIE_CX = 32.0
DIE_CY = 22.5
DIE_HALF = 20.0
DIE_CORNER = 6.5
PIP_R = 3.5
PIP_STEP = 10.0

DIE_FACE = (255.0, 255.0, 255.0)
DIE_FACE_LOW = (238.0, 238.0, 236.0)
DIE_BORDER = (150.0, 150.0, 150.0)
DIE_SHADOW = (90.0, 90.0, 90.0)
PIP = (16.0, 16.0, 16.0)

# Pip positions in steps from the centre (x right, y down).
PIP_LAYOUT = {
    1: [(0, 0)],
    2: [(1, -1), (-1, 1)],
    3: [(1, -1), (0, 0), (-1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def rounded_box_distance(x, y, cx, cy, half, corner):
    qx = abs(x - cx) - (half - corner)
    qy = abs(y - cy) - (half - corner)
    ox = max(qx, 0.0)
    oy = max(qy, 0.0)
    return math.sqrt(ox * ox + oy * oy) + min(max(qx, qy), 0.0) - corner


def die_scene(n):
    pips = [(DIE_CX + i * PIP_STEP, DIE_CY + j * PIP_STEP)
            for i, j in PIP_LAYOUT[n]]

    def scene(x, y):
        d = rounded_box_distance(x, y, DIE_CX, DIE_CY, DIE_HALF, DIE_CORNER)
        if d >= 0.0:
            # Kept tight so it ends inside the image and the frame stays
            # plain button face.
            sd = rounded_box_distance(x, y, DIE_CX + 0.7, DIE_CY + 0.8,
                                      DIE_HALF, DIE_CORNER)
            a = 0.35 * (1.0 - smoothstep(-0.6, 0.9, sd))
            if a <= 0.0:
                return BUTTON_FACE
            return mix(BUTTON_FACE, DIE_SHADOW, a)
        if d > -0.9:
            return DIE_BORDER
        # Face: soft top-to-bottom falloff plus a bevel that catches the
        # light on the upper left edges and darkens the lower right ones.
        c = mix(DIE_FACE, DIE_FACE_LOW, clamp01((y - (DIE_CY - DIE_HALF)) / (2 * DIE_HALF)))
        bevel = 1.0 - smoothstep(0.9, 3.2, -d)
        if bevel > 0.0:
            gx = x - DIE_CX
            gy = y - DIE_CY
            g = math.sqrt(gx * gx + gy * gy) or 1.0
            toward = -(gx * LIGHT[0] + gy * LIGHT[1]) / g
            if toward < 0.0:
                c = mix(c, (200.0, 200.0, 200.0), bevel * 0.55 * -toward)
            else:
                c = mix(c, WHITE, bevel * toward)
        for px, py in pips:
            ex = x - px
            ey = y - py
            pd = math.sqrt(ex * ex + ey * ey)
            if pd < PIP_R:
                # A hint of depth: the lower right of each hollow is a touch
                # lighter, the upper left fully black.
                lift = clamp01((ex * 0.6 + ey * 0.8) / PIP_R)
                return mix(PIP, (62.0, 62.0, 62.0), 0.5 * lift * lift)
        return c

    return scene


# --------------------------------------------------------------------------
# Waves
# --------------------------------------------------------------------------

RATE = 22050
PEAK = 0.75


class Lcg:
    """Fixed-seed noise so every run produces the same sound."""

    def __init__(self, seed):
        self.state = seed & 0x7FFFFFFF

    def next(self):
        self.state = (1103515245 * self.state + 12345) & 0x7FFFFFFF
        return self.state / 1073741824.0 - 1.0


def _time(duration):
    return [i / RATE for i in range(int(duration * RATE))]


def _sweep(freqs):
    """Phase accumulated over a per-sample frequency list."""
    phase = 0.0
    out = []
    for f in freqs:
        out.append(phase)
        phase += 2.0 * math.pi * f / RATE
    return out


def sound_bonk():
    # Hollow knock whose pitch drops fast.
    ts = _time(0.36)
    ph = _sweep([150.0 + 450.0 * math.exp(-t / 0.04) for t in ts])
    return [math.exp(-t / 0.08) * (math.sin(p) + 0.3 * math.exp(-t / 0.03) * math.sin(2 * p))
            for t, p in zip(ts, ph)]


def sound_boing():
    # Springy wobble rising in pitch.
    ts = _time(0.5)
    freqs = [(180.0 + 160.0 * (t / 0.5)) * (1.0 + 0.12 * math.exp(-t / 0.2)
                                             * math.sin(2 * math.pi * 16.0 * t))
             for t in ts]
    ph = _sweep(freqs)
    return [math.exp(-t / 0.18) * (math.sin(p) + 0.35 * math.sin(3 * p))
            for t, p in zip(ts, ph)]


def sound_jingle():
    # Two falling notes: "da-dum".
    ts = _time(0.6)
    notes = [(0.0, 0.16, 784.0, 0.10), (0.16, 0.6, 523.25, 0.16)]
    out = []
    for t in ts:
        v = 0.0
        for start, end, f, decay in notes:
            # A short release past the note's end avoids a click when the
            # next one takes over.
            if start <= t < end + 0.015:
                lt = t - start
                env = (min(lt / 0.006, 1.0) * math.exp(-lt / decay)
                       * clamp01(1.0 - (t - end) / 0.015))
                w = 2 * math.pi * f * lt
                v += env * (math.sin(w) + 0.5 * math.sin(2 * w) + 0.25 * math.sin(3 * w))
        out.append(v)
    return out


def sound_thud():
    # Low body blow with a short crack of filtered noise on top.
    ts = _time(0.45)
    ph = _sweep([45.0 + 65.0 * math.exp(-t / 0.05) for t in ts])
    noise = Lcg(0x4B65)
    lp = 0.0
    out = []
    for t, p in zip(ts, ph):
        lp += 0.25 * (noise.next() - lp)
        out.append(math.exp(-t / 0.1) * math.sin(p) + 1.6 * math.exp(-t / 0.015) * lp)
    return out


def sound_slide():
    # Slide whistle going down, with a little vibrato.
    dur = 0.65
    ts = _time(dur)
    freqs = [1100.0 * (300.0 / 1100.0) ** (t / dur)
             * (1.0 + 0.02 * math.sin(2 * math.pi * 7.0 * t)) for t in ts]
    ph = _sweep(freqs)
    out = []
    for t, p in zip(ts, ph):
        env = min(t / 0.02, 1.0) * min((dur - t) / 0.12, 1.0)
        out.append(env * (math.sin(p) - math.sin(3 * p) / 9.0 + math.sin(5 * p) / 25.0))
    return out


def sound_wahwah():
    # Three sagging brassy notes; brightness swells within each.
    ts = _time(0.62)
    notes = [(0.0, 330.0), (0.19, 311.1), (0.38, 293.7)]
    length = 0.2
    out = []
    for t in ts:
        v = 0.0
        for start, f in notes:
            lt = t - start
            if 0.0 <= lt < length + 0.04:
                env = min(lt / 0.015, 1.0) * clamp01((length + 0.04 - lt) / 0.06)
                bright = math.sin(math.pi * min(lt / length, 1.0))
                w = 2 * math.pi * f * lt
                for k in range(1, 7):
                    v += env * (bright ** (k - 1)) * math.sin(k * w) / k
        out.append(v)
    return out


SOUNDS = [sound_bonk, sound_boing, sound_jingle, sound_thud, sound_slide, sound_wahwah]


def finish(samples):
    """Fade both ends (no clicks) and scale to a fixed peak."""
    n = len(samples)
    fade_in = int(0.004 * RATE)
    fade_out = int(0.025 * RATE)
    out = []
    for i, v in enumerate(samples):
        g = 1.0
        if i < fade_in:
            g = i / fade_in
        if i >= n - fade_out:
            g = min(g, (n - 1 - i) / fade_out)
        out.append(v * g)
    peak = max(abs(v) for v in out)
    k = PEAK * 32767.0 / peak
    return [int(math.floor(v * k + 0.5)) for v in out]


def write_wave(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))


# --------------------------------------------------------------------------
# Main
# --------------------------------------------------------------------------


# Device pixels per pixel the bitmaps are also drawn for, and the file name
# of such a picture: f_rot.bmp -> f_rot@2x.bmp.
FACTORS = (2, 3)


def scaled_name(name, factor):
    stem, ext = os.path.splitext(name)
    return "%s@%dx%s" % (stem, factor, ext)


def bitmaps():
    """(file name, width, height, scene) for every bitmap."""
    out = [("f_ohne.bmp", CELL, CELL, plain_field)]
    for name in PLAYER_ORDER:
        stops = PLAYERS[name]
        out.append(("f_%s.bmp" % name, CELL, CELL, piece_scene(name, stops)))
        out.append(("f_ziel%s.bmp" % name, CELL, CELL, slot_scene(stops)))
        out.append(("f_%shell.bmp" % name, CELL, CELL, trail_scene(stops)))
    for n in range(1, 7):
        out.append(("w%d.bmp" % n, DIE_W, DIE_H, die_scene(n)))
    return out


def write_bytes(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main(argv):
    if len(argv) > 2:
        sys.stderr.write("usage: gen_assets.py [outdir]\n")
        return 2
    if len(argv) == 2:
        outdir = argv[1]
    else:
        outdir = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")
    os.makedirs(outdir, exist_ok=True)
    for name, w, h, scene in bitmaps():
        write_bytes(os.path.join(outdir, name), bmp_bytes(render(w, h, scene)))
        for factor in FACTORS:
            write_bytes(os.path.join(outdir, scaled_name(name, factor)),
                        bmp_bytes(render(w, h, scene, factor)))
    for i, make in enumerate(SOUNDS, start=1):
        write_wave(os.path.join(outdir, "raus%d.wav" % i), finish(make()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
