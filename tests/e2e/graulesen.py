#!/usr/bin/env python3
"""The labels in a seat's colour, read from the screen in grey.

Runs under umgebung.py --x --wm --gross. Plays the real program as
spieler.py does, at the scale factor given (QT_SCALE_FACTOR), with the four
seats as computers thrown by the button, and reads with tesseract (German)
every label in a seat's colour: the start window's "ROT :" to "BLAU :", the
game window's names of whose turn it is and of who threw (until every seat
has been seen in both) and the statistics window's "ROT :" to "BLAU :".

Each label is cut from a screenshot by its place in the window's fixed
layout, turned into grey (the CIE luminance) and reduced to what a reader
can see in it: a pixel counts as ink when its contrast with the label's
background (the commonest grey of the cut's edge) is at least 3:1, the least contrast
the Web Content Accessibility Guidelines allow for large text and for
graphics. Tesseract then reads that ink, enlarged. A label whose colour is
as light as the window's grey leaves no ink and is not read. The colour
screenshot tells which seat a name label shows (the colour of its letters),
so the test knows the name to expect.

The screenshots in grey go to --bilder.
"""

import argparse
import collections
import os
import shutil
import subprocess
import sys
import tempfile
import time

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)
sys.path.insert(0, os.path.join(HIER, "..", "..", "tools"))
import spieler  # noqa: E402
import xanzeige  # noqa: E402
from spieler import Fehler, mitte  # noqa: E402

# The seats' words as the start and statistics windows label them, the
# default names, and the colours the game window shows the names in.
SITZE = ("ROT", "GELB", "GRÜN", "BLAU")
NAMENFARBE = {"ROT": (255, 0, 0), "GELB": (255, 255, 0), "GRÜN": (0, 128, 0), "BLAU": (0, 0, 255)}

# Where the labels stand in their windows (client coordinates, left, top,
# right, bottom), with room for their text and nothing else: the start
# window's name fields begin at 63, the statistics table at 60.
START_LABELS = [(1, t - 3, 62, t + 19) for t in (31, 58, 85, 112)]
STAT_LABELS = [(1, t - 3, 59, t + 19) for t in (35, 60, 85, 111)]
AM_ZUG = (416, 162, 526, 188)  # "aktiverspieler", below the piece's frame
GEWORFEN = (416, 247, 526, 271)  # "next", below the line, above the die
KOM = [(206 + 211 * 3 // 6, oben + 15) for oben in (22, 49, 75, 102)]

KONTRAST = 3.0
# What the labels are made of: the seats' words and the colon.
ZEICHEN = "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ:"


def linear(v):
    v /= 255.0
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


LINEAR = [linear(v) for v in range(256)]


def leuchtdichte(rgb):
    return 0.2126 * LINEAR[rgb[0]] + 0.7152 * LINEAR[rgb[1]] + 0.0722 * LINEAR[rgb[2]]


class Ausschnitt:
    """A rectangle of the screen: its colours, its greys, its ink."""

    def __init__(self, schirm, x0, y0, x1, y1):
        self.breite, self.hoehe = x1 - x0, y1 - y0
        self.farben = [schirm.pixel(x, y) for y in range(y0, y1) for x in range(x0, x1)]
        self.y = [leuchtdichte(p) for p in self.farben]

    def tinte_pgm(self):
        """The ink, black on white. Letters on a plate of their own (most of
        the ink's box is ink) are read as the plate shows them: light on
        dark, that is the box's non-ink."""
        b, h = self.breite, self.hoehe
        # The background is what surrounds the label: the commonest grey of
        # the cut's edge (a plate may cover most of the cut).
        kante = [self.y[i] for i in range(b * h) if i % b in (0, b - 1) or i // b in (0, h - 1)]
        grund = collections.Counter(kante).most_common(1)[0][0]

        def tinte(y):
            hell, dunkel = max(y, grund), min(y, grund)
            return (hell + 0.05) / (dunkel + 0.05) >= KONTRAST

        maske = [tinte(y) for y in self.y]
        punkte = [(i % b, i // b) for i, m in enumerate(maske) if m]
        if punkte:
            x0, x1 = min(p[0] for p in punkte), max(p[0] for p in punkte) + 1
            y0, y1 = min(p[1] for p in punkte), max(p[1] for p in punkte) + 1
            if len(punkte) > 0.5 * (x1 - x0) * (y1 - y0):
                b, h = x1 - x0, y1 - y0
                box = [maske[y * self.breite + x] for y in range(y0, y1) for x in range(x0, x1)]
                # The letters are what the plate leaves light, but for
                # what lies outside its rounded corners.
                aussen = set()
                todo = [i for i in (0, b - 1, b * (h - 1), b * h - 1) if not box[i]]
                while todo:
                    i = todo.pop()
                    if i in aussen:
                        continue
                    aussen.add(i)
                    x, y = i % b, i // b
                    for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                        j = ny * b + nx
                        if 0 <= nx < b and 0 <= ny < h and not box[j] and j not in aussen:
                            todo.append(j)
                maske = [not m and i not in aussen for i, m in enumerate(box)]
        # Tesseract wants a margin round the letters.
        rand, weiss = 3, bytes([255])
        zeilen = [weiss * rand + bytes(0 if m else 255 for m in maske[y * b:(y + 1) * b]) + weiss * rand
                  for y in range(h)]
        leer = weiss * (b + 2 * rand)
        return (b"P5 %d %d 255\n" % (b + 2 * rand, h + 2 * rand)) + leer * rand + b"".join(zeilen) + leer * rand

    def sitz(self):
        """The seat whose name colour most letters show, None without any."""
        zahl = collections.Counter()
        for p in self.farben:
            for s, f in NAMENFARBE.items():
                if sum((a - b) ** 2 for a, b in zip(p, f)) < 40 ** 2:
                    zahl[s] += 1
        return zahl.most_common(1)[0][0] if zahl and zahl.most_common(1)[0][1] >= 8 else None


class Leser:
    def __init__(self, faktor, ordner, bilder):
        self.faktor, self.ordner, self.bilder = faktor, ordner, bilder
        self.zahl = 0

    def lies(self, ausschnitt, was):
        """What tesseract reads in the cut's ink, without blanks."""
        self.zahl += 1
        stamm = os.path.join(self.ordner, "label%02d" % self.zahl)
        with open(stamm + ".pgm", "wb") as f:
            f.write(ausschnitt.tinte_pgm())
        # Some 70 pixels high for tesseract, whatever the scale factor.
        prozent = int(round(100 * 70 / ausschnitt.hoehe))
        subprocess.run(["convert", stamm + ".pgm", "-filter", "Triangle", "-resize", "%d%%" % prozent,
                        stamm + ".png"], check=True, timeout=30)
        shutil.copy(stamm + ".png", os.path.join(self.bilder, "tinte_%s.png" % was))
        # One line of text (--psm 7), of the letters a label can have.
        r = subprocess.run(["tesseract", stamm + ".png", "stdout", "-l", "deu", "--psm", "7",
                            "-c", "tessedit_char_whitelist=" + ZEICHEN],
                           capture_output=True, text=True, timeout=60)
        return "".join(r.stdout.split())


def ausschnitt(schirm, ort, faktor, rechteck):
    x0, y0, x1, y1 = (int(round(v * faktor)) for v in rechteck)
    return Ausschnitt(schirm, ort[0] + x0, ort[1] + y0, ort[0] + x1, ort[1] + y1)


def klick(sitzung, ort, faktor, p):
    sitzung.klicke((ort[0] + int(p[0] * faktor), ort[1] + int(p[1] * faktor)))


def speichere_grau(sitzung, bilder, name):
    """The screen as it is (farbe_NAME) and in grey (grau_NAME)."""
    sitzung.speichere(bilder, "farbe_" + name)
    subprocess.run(["convert", os.path.join(bilder, "farbe_" + name), "-colorspace", "LinearGray",
                    "-colorspace", "sRGB", "-type", "Grayscale", os.path.join(bilder, "grau_" + name)],
                   check=True, timeout=30)


def pruefe_sitzlabels(sitzung, leser, fenster, labels, wo, fehler):
    ort = sitzung.ort(fenster)
    schirm = sitzung.ruhiger_schirm()
    for sitz, rechteck in zip(SITZE, labels):
        gelesen = leser.lies(ausschnitt(schirm, ort, leser.faktor, rechteck), "%s_%s" % (wo, sitz))
        soll = sitz + ":"
        print("%s: %r gelesen, %r erwartet" % (wo, gelesen, soll))
        if gelesen != soll:
            fehler.append("%s: „%s :“ als %r gelesen" % (wo, sitz, gelesen))


def spiele_ein_spiel(sitzung, leser, bilder, start, offen, fehler):
    """Four computers, thrown by the button until every seat has been seen
    as the one to move and as the one who threw (names in `offen` still to
    be read), and for at least 30 throws; then "Spielende"."""
    f = leser.faktor
    ort = sitzung.ort(start)
    for p in KOM:
        klick(sitzung, ort, f, p)
    klick(sitzung, ort, f, mitte(spieler.OK))
    box = sitzung.warte(lambda: next((w for w, t in sitzung.fenster().items()
                                      if t not in (spieler.START_TITLE, spieler.GAME_TITLE,
                                                   spieler.STAT_TITLE)), None),
                        "die Ansage des Startspielers")
    spiel_fenster = sitzung.warte_fenster(spieler.GAME_TITLE)
    sitzung.xdo("windowfocus", "--sync", box)
    sitzung.xdo("key", "Return")
    sitzung.warte(lambda: box not in sitzung.fenster(), "das Ende der Ansage")
    spiel = sitzung.ort(spiel_fenster)
    for wurf in range(1, 81):
        klick(sitzung, spiel, f, mitte(spieler.WUERFELN))
        schirm = sitzung.ruhiger_schirm()
        if len(sitzung.fenster()) > 1:
            raise Fehler("nach dem %d. Wurf ist ein Kasten offen: %s" % (wurf, list(sitzung.fenster().values())))
        for was, rechteck in (("am Zug", AM_ZUG), ("geworfen", GEWORFEN)):
            a = ausschnitt(schirm, spiel, f, rechteck)
            sitz = a.sitz()
            if sitz is None or (was, sitz) not in offen:
                continue
            offen.discard((was, sitz))
            gelesen = leser.lies(a, "Spielfenster_%s_%s" % (was.replace(" ", "_"), sitz))
            print("Spielfenster, %s: %r gelesen, %r erwartet" % (was, gelesen, sitz))
            if gelesen != sitz:
                fehler.append("Spielfenster, %s: „%s“ als %r gelesen" % (was, sitz, gelesen))
            if sitz == "GELB" and was == "am Zug":
                speichere_grau(sitzung, bilder, "spiel.png")
        if not offen and wurf >= 30:
            break
    else:
        raise Fehler("in 80 Würfen nicht gesehen: %s" % sorted(offen))
    klick(sitzung, spiel, f, mitte(spieler.SPIELENDE))


def spiele(sitzung, leser, bilder):
    f = leser.faktor
    fehler = []
    start = sitzung.warte_fenster(spieler.START_TITLE)
    sitzung.warte(lambda: sitzung.ort(start)[0] > 0, "das Startfenster an seinem Platz")
    time.sleep(0.5)
    speichere_grau(sitzung, bilder, "start.png")
    pruefe_sitzlabels(sitzung, leser, start, START_LABELS, "Startfenster", fehler)

    # The names are read in the first game. A game without progress (no
    # piece out of its house, or the seats' position values adding up to a
    # multiple of 256) ends in the start window rather than the statistics:
    # another game is played then.
    offen = {("am Zug", s) for s in SITZE} | {("geworfen", s) for s in SITZE}
    for spielzahl in range(1, 4):
        spiele_ein_spiel(sitzung, leser, bilder, start, offen, fehler)
        danach = sitzung.warte(lambda: next((t for t in sitzung.fenster().values()
                                             if t in (spieler.START_TITLE, spieler.STAT_TITLE)), None),
                               "das Fenster nach \"Spielende\"")
        if danach == spieler.STAT_TITLE:
            break
        print("Spiel %d ohne Fortschritt: noch eines" % spielzahl)
        start = sitzung.warte_fenster(spieler.START_TITLE)
        time.sleep(0.3)
    else:
        raise Fehler("drei Spiele ohne Statistik")
    stat = sitzung.warte_fenster(spieler.STAT_TITLE)
    time.sleep(0.5)
    speichere_grau(sitzung, bilder, "statistik.png")
    pruefe_sitzlabels(sitzung, leser, stat, STAT_LABELS, "Statistikfenster", fehler)
    klick(sitzung, sitzung.ort(stat), f, mitte(spieler.WEITER))
    start = sitzung.warte_fenster(spieler.START_TITLE)
    time.sleep(0.3)
    klick(sitzung, sitzung.ort(start), f, mitte(spieler.ENDE))
    ende = xanzeige.nach_ende(sitzung.proc)
    if ende:
        fehler.append(ende)
    return fehler


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--programm", required=True)
    ap.add_argument("--bilder", required=True, help="Ordner für die Bildschirmfotos in Grau")
    ap.add_argument("--faktor", default="1", help="QT_SCALE_FACTOR")
    a = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        print("FEHLER: kein DISPLAY; über umgebung.py --x --wm --gross starten")
        return 1
    for prog in ("xdotool", "import", "convert", "tesseract"):
        if not shutil.which(prog):
            print("FEHLER: %s fehlt (./setup.sh --tests installiert es)" % prog)
            return 1
    sprachen = subprocess.run(["tesseract", "--list-langs"], capture_output=True, text=True).stdout.split()
    if "deu" not in sprachen:
        print("FEHLER: tesseract kennt kein Deutsch (tesseract-ocr-deu; ./setup.sh --tests)")
        return 1
    bilder = os.path.join(os.path.abspath(a.bilder), "faktor_%s" % a.faktor)
    os.makedirs(bilder, exist_ok=True)
    os.environ["QT_SCALE_FACTOR"] = a.faktor
    ordner = tempfile.mkdtemp(prefix="kegel-grau-")
    sitzung = spieler.Sitzung(os.path.abspath(a.programm), ordner)
    leser = Leser(float(a.faktor), ordner, bilder)
    ok = False
    try:
        fehler = spiele(sitzung, leser, bilder)
        for z in fehler:
            print("FEHLER: " + z)
        ok = not fehler
    except Fehler as e:
        print("FEHLER: %s" % e)
        sitzung.speichere(bilder, "graulesen_fehler.png")
    finally:
        xanzeige.schliesse(sitzung.proc, sitzung.log, None if ok else "Ausgabe des Programms", ordner)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
