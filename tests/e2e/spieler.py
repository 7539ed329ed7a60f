#!/usr/bin/env python3
"""The built program played from outside, as a person would.

Runs under umgebung.py --x, with or without --wm (DISPLAY set). Starts the
program, finds its windows by title, measures their frames (xwininfo and the
window manager's _NET_FRAME_EXTENTS), clicks screen coordinates taken from
the windows' fixed layout with xdotool and reads the screen back with
ImageMagick's import:
red alone as a human ("------" for the others), "ok", the game window with the
starting player's announcement centred over it, answered with Return,
"würfeln" until the game asks to choose a piece, a click on one of red's pieces where the board shows it, the piece
seen on its new place with its trail behind it, "Spielende", the statistics
window or the start window, "Ende", and the program gone with exit code 0.
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import xanzeige  # noqa: E402

START_TITLE = "Kegelhatz  *  Version 3.1"
GAME_TITLE = "Kegelhatz.  *    Version 3.1"
STAT_TITLE = "Statistik zu - Kegelhatz"
# The desktop entry's name, which every window carries as its class.
APP_ID = "de.kegelhatz.kegelhatz"
# Where the windows' frames stand (with no window manager there is no frame,
# and the client area stands there).
START_AT = (235, 342)
GAME_AT = (222, 107)
BOARD = (7, 7)
SAND = (242, 217, 140)
# Client coordinates of the controls (left, top, width, height).
OK = (228, 139, 177, 25)
ENDE = (63, 139, 81, 25)
WUERFELN = (416, 189, 105, 45)
SPIELENDE = (416, 381, 105, 25)
WEITER = (283, 140, 129, 29)
DIE = (456, 272, 64, 45)
RED_HOUSE = [(9, 0), (10, 0), (9, 1), (10, 1)]


class Fehler(Exception):
    pass


def mitte(r):
    return (r[0] + r[2] // 2, r[1] + r[3] // 2)


def auf_schirm(fenster, p):
    return (fenster[0] + p[0], fenster[1] + p[1])


def zelle(spiel, spalte, zeile):
    """Top-left screen point of a board cell; spiel: the game window's client origin."""
    return auf_schirm(spiel, (BOARD[0] + 36 * spalte, BOARD[1] + 36 * zeile))


class Bild:
    """RGB pixels, row by row."""

    def __init__(self, breite, hoehe, daten):
        self.breite, self.hoehe, self.daten = breite, hoehe, daten

    def pixel(self, x, y):
        i = 3 * (y * self.breite + x)
        return tuple(self.daten[i:i + 3])

    def zeile(self, x, y, n):
        i = 3 * (y * self.breite + x)
        return self.daten[i:i + 3 * n]

    def zeigt(self, ort, b):
        """The image b is shown exactly with its top-left corner at ort."""
        x, y = ort
        return all(self.zeile(x, y + j, b.breite) == b.zeile(0, j, b.breite) for j in range(b.hoehe))

    def zeigt_innen(self, ort, b, rand):
        """The image b is shown at ort, judged by its inside: `rand` pixels
        at each edge are left out."""
        x, y = ort
        n = b.breite - 2 * rand
        return all(self.zeile(x + rand, y + j, n) == b.zeile(rand, j, n) for j in range(rand, b.hoehe - rand))

    def gleich(self, anderes, ort, groesse):
        x, y = ort
        return all(self.zeile(x, y + j, groesse[0]) == anderes.zeile(x, y + j, groesse[0])
                   for j in range(groesse[1]))


def lies_bmp(pfad):
    with open(pfad, "rb") as f:
        d = f.read()
    if d[:2] != b"BM":
        raise Fehler("%s ist kein BMP" % pfad)
    start = struct.unpack_from("<I", d, 10)[0]
    breite, hoehe = struct.unpack_from("<ii", d, 18)
    bits = struct.unpack_from("<H", d, 28)[0]
    if bits != 24:
        raise Fehler("%s: %d Bit je Bildpunkt" % (pfad, bits))
    schritt = (breite * 3 + 3) & ~3
    zeilen = []
    for j in range(abs(hoehe)):
        quelle = (abs(hoehe) - 1 - j) if hoehe > 0 else j
        z = d[start + quelle * schritt:start + quelle * schritt + breite * 3]
        rgb = bytearray(len(z))
        rgb[0::3], rgb[1::3], rgb[2::3] = z[2::3], z[1::3], z[0::3]
        zeilen.append(bytes(rgb))
    return Bild(breite, abs(hoehe), b"".join(zeilen))


class Sitzung:
    def __init__(self, programm, ordner):
        self.env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.log = open(os.path.join(ordner, "programm.log"), "w+")
        self.proc = subprocess.Popen([programm], cwd=ordner, env=self.env,
                                     stdout=self.log, stderr=subprocess.STDOUT)

    def xdo(self, *args):
        r = subprocess.run(["xdotool", *args], capture_output=True, text=True, env=self.env, timeout=20)
        return r.stdout

    def fenster(self):
        """Titles of the visible top-level windows, by window id."""
        ids = self.xdo("search", "--onlyvisible", "--name", ".").split()
        return {w: self.xdo("getwindowname", w).rstrip("\n") for w in ids}

    def warte(self, bedingung, was, sekunden=15):
        ende = time.monotonic() + sekunden
        while time.monotonic() < ende:
            if self.proc.poll() is not None:
                raise Fehler("das Programm endete (%d), während es auf %s wartete" % (self.proc.returncode, was))
            ergebnis = bedingung()
            if ergebnis:
                return ergebnis
            time.sleep(0.05)
        raise Fehler("%s kam nicht binnen %d s; sichtbar: %s" % (was, sekunden, list(self.fenster().values())))

    def warte_fenster(self, titel, sekunden=15):
        def da():
            ids = [w for w, t in self.fenster().items() if t == titel]
            return ids[0] if ids else None
        return self.warte(da, "das Fenster %r" % titel, sekunden)

    def lage(self, fenster):
        """(client area, frame) of a window as (x, y, w, h) on the screen: the
        client from the X server, the frame from the widths the window manager
        announces, none without one."""
        info = subprocess.run(["xwininfo", "-id", fenster], capture_output=True, text=True,
                              env=self.env, timeout=20).stdout
        werte = dict(z.strip().split(":", 1) for z in info.splitlines() if ":" in z)
        innen = tuple(int(werte[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                               "Width", "Height"))
        ext = subprocess.run(["xprop", "-id", fenster, "_NET_FRAME_EXTENTS"], capture_output=True,
                             text=True, env=self.env, timeout=20).stdout
        _, gleich, zahlen = ext.partition("=")
        links, rechts, oben, unten = (int(z) for z in zahlen.split(",")) if gleich else (0, 0, 0, 0)
        rahmen = (innen[0] - links, innen[1] - oben, innen[2] + links + rechts, innen[3] + oben + unten)
        return innen, rahmen

    def ort(self, fenster):
        """The client area's top-left point on the screen."""
        return self.lage(fenster)[0][:2]

    def rahmen_ort(self, fenster):
        return self.lage(fenster)[1][:2]

    def mit_fenstermanager(self):
        r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                           text=True, env=self.env, timeout=20)
        return "window id" in r.stdout

    def aktiv(self):
        """The window with the focus, by id."""
        return self.xdo("getwindowfocus").strip()

    def symbole(self, fenster):
        """The window's icons from _NET_WM_ICON: {(w, h): [ARGB, ...]}."""
        r = subprocess.run(["xprop", "-id", fenster, "-notype", "32c", "_NET_WM_ICON"],
                           capture_output=True, text=True, env=self.env, timeout=20)
        _, _, werte = r.stdout.partition("=")
        zahlen = [int(z) for z in werte.replace(",", " ").split() if z.isdigit()]
        symbole, i = {}, 0
        while i + 2 <= len(zahlen):
            b, h = zahlen[i], zahlen[i + 1]
            symbole[(b, h)] = zahlen[i + 2:i + 2 + b * h]
            i += 2 + b * h
        return symbole

    def eigenschaft(self, fenster, name):
        """A window property as xprop shows it after "=", None when unset."""
        r = subprocess.run(["xprop", "-id", fenster, name], capture_output=True, text=True,
                           env=self.env, timeout=20)
        _, gleich, wert = r.stdout.partition("=")
        return wert.strip() if gleich else None

    def transient_fuer(self, fenster):
        """The window a dialog belongs to (WM_TRANSIENT_FOR), None if none."""
        r = subprocess.run(["xprop", "-id", fenster, "WM_TRANSIENT_FOR"], capture_output=True,
                           text=True, env=self.env, timeout=20)
        _, raute, wert = r.stdout.partition("window id #")
        return int(wert.strip(), 16) if raute else None

    def pruefe_klasse(self, fenster, was):
        """Desktops match a window to its launcher by WM_CLASS."""
        klasse = self.eigenschaft(fenster, "WM_CLASS")
        if klasse != '"%s", "%s"' % (APP_ID, APP_ID):
            raise Fehler("WM_CLASS %s: %s" % (was, klasse))

    def klicke(self, p):
        self.xdo("mousemove", str(p[0]), str(p[1]), "click", "1")

    def schirm(self):
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                             capture_output=True, env=self.env, timeout=20).stdout
        # "P6 <w> <h> 255", one whitespace byte, then the pixels.
        kopf = ppm.split(maxsplit=4)[:4]
        if len(kopf) < 4 or kopf[0] != b"P6" or kopf[3] != b"255":
            raise Fehler("import lieferte kein PPM mit 8 Bit: %r" % ppm[:20])
        breite, hoehe = int(kopf[1]), int(kopf[2])
        return Bild(breite, hoehe, ppm[len(ppm) - 3 * breite * hoehe:])

    def ruhiger_schirm(self):
        """A screen that no longer changes: the last click has been handled."""
        time.sleep(0.2)
        vorher = self.schirm()
        for _ in range(40):
            time.sleep(0.1)
            jetzt = self.schirm()
            if jetzt.daten == vorher.daten:
                return jetzt
            vorher = jetzt
        raise Fehler("der Bildschirm kam nicht zur Ruhe")

    def speichere(self, ordner, name):
        os.makedirs(ordner, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(ordner, name)], env=self.env, timeout=20)



def knopf_aktiv(s, spiel):
    """ "würfeln" shows its caption in black only while it is enabled."""
    x0, y0 = auf_schirm(spiel, (WUERFELN[0] + 10, WUERFELN[1] + 10))
    for y in range(y0, y0 + WUERFELN[3] - 20):
        for x in range(x0, x0 + WUERFELN[2] - 20):
            if sum(s.pixel(x, y)) < 60:
                return True
    return False


def rote_figuren(s, rot, spiel):
    """Red's pieces on the board, found by the inside of their cells: the
    keyboard cursor's frame around a piece reaches 3 pixels into the cells
    beside it."""
    return {(c, r) for c in range(11) for r in range(11) if s.zeigt_innen(zelle(spiel, c, r), rot, 3)}


def zentriert(stat, start):
    """The statistics frame centred over the start frame by the rule, within 1 px."""
    soll = (start[0] + start[2] // 2 - stat[2] // 2, start[1] + start[3] // 2 - stat[3] // 2)
    return abs(stat[0] - soll[0]) <= 1 and abs(stat[1] - soll[1]) <= 1


def brett_bereit(sitzung, spiel_fenster, rot):
    """Waits for a new game's board and checks red's full house; gives the
    game window's place and the settled screen."""
    spiel = sitzung.ort(spiel_fenster)
    # The window is mapped before it is painted: wait for the board.
    mitte_brett = auf_schirm(zelle(spiel, 5, 5), (18, 18))
    sitzung.warte(lambda: sitzung.schirm().pixel(*mitte_brett) == SAND, "Sand im Mittelfeld")
    s = sitzung.ruhiger_schirm()
    for c, r in RED_HOUSE:
        if not s.zeigt(zelle(spiel, c, r), rot):
            raise Fehler("Rots Haus (%d,%d) zeigt keine Figur" % (c, r))
    return spiel, s


def spiele(sitzung, bilder, ausgabe):
    rot, spur, leer_rot = bilder["f_rot.bmp"], bilder["f_rothell.bmp"], bilder["f_zielrot.bmp"]

    start = sitzung.warte_fenster(START_TITLE)
    sitzung.pruefe_klasse(start, "des Startfensters")
    # The window manager may announce the frame a moment after the window
    # shows.
    sitzung.warte(lambda: sitzung.rahmen_ort(start) == START_AT,
                  "der Rahmen des Startfensters bei %s" % (START_AT,))
    start_innen, start_rahmen = sitzung.lage(start)
    start_ort = start_innen[:2]
    # The icon comes just after the window's first picture: the red piece,
    # in the four sizes. Qt 6.8 gives the window a 48-pixel icon of its own
    # until then.
    groessen = [(16, 16), (32, 32), (48, 48), (64, 64)]
    symbole = sitzung.warte(lambda: (lambda s: s if sorted(s) == groessen else None)(sitzung.symbole(start)),
                            "das Fenstersymbol in den Größen %s" % groessen)
    kanal = lambda argb, n: (argb >> (16 - 8 * n)) & 0xFF
    deckend = [p for p in symbole[(32, 32)] if p >> 24 == 0xFF]
    r, g, b = (sum(kanal(p, n) for p in deckend) for n in range(3))
    if not deckend or r < 2 * max(g, b):
        raise Fehler("das Fenstersymbol ist nicht die rote Figur (R %d, G %d, B %d)" % (r, g, b))
    # Yellow, green and blue do not play: the third item of their groups.
    for oben in (49, 75, 102):
        sitzung.klicke(auf_schirm(start_ort, (206 + 211 * 5 // 6, oben + 15)))
    sitzung.klicke(auf_schirm(start_ort, mitte(OK)))

    # The game window takes the start window's place, and the starting
    # player is announced in a box that belongs to it, centred over it.
    box = sitzung.warte(lambda: next((w for w, t in sitzung.fenster().items()
                                      if t not in (START_TITLE, GAME_TITLE, STAT_TITLE)), None),
                        "die Ansage des Startspielers")
    spiel_fenster = sitzung.warte_fenster(GAME_TITLE)
    if START_TITLE in sitzung.fenster().values():
        raise Fehler("das Startfenster ist neben der Ansage noch sichtbar")
    eltern = sitzung.transient_fuer(box)
    if eltern != int(spiel_fenster):
        raise Fehler("die Ansage gehört nicht zum Spielfenster %s: WM_TRANSIENT_FOR %s"
                     % (spiel_fenster, eltern))
    sitzung.warte(lambda: sitzung.rahmen_ort(spiel_fenster) == GAME_AT,
                  "der Rahmen des Spielfensters bei %s" % (GAME_AT,))
    # Centred across and within the window from top to bottom, as Qt centres
    # a dialog: it allows for a frame it has to estimate (10 px across, 40 for
    # the title bar) while the window manager has not yet framed the game
    # window.
    b = sitzung.lage(box)[1]
    f = sitzung.lage(spiel_fenster)[1]
    if abs((b[0] + b[2] // 2) - (f[0] + f[2] // 2)) > 12 or b[1] < f[1] or b[1] + b[3] > f[1] + f[3]:
        raise Fehler("die Ansage %s steht nicht mittig über dem Spielfenster %s" % (b, f))
    sitzung.pruefe_klasse(box, "der Ansage")
    sitzung.pruefe_klasse(spiel_fenster, "des Spielfensters")
    sitzung.xdo("windowfocus", "--sync", box)
    sitzung.xdo("key", "Return")
    sitzung.warte(lambda: box not in sitzung.fenster(), "das Ende der Ansage")
    spiel, s = brett_bereit(sitzung, spiel_fenster, rot)
    # The others do not play: their houses show empty slots.
    for c, r, datei in ((9, 10, "f_zielgelb.bmp"), (0, 10, "f_zielgruen.bmp"), (0, 0, "f_zielblau.bmp")):
        if not s.zeigt(zelle(spiel, c, r), bilder[datei]):
            raise Fehler("Haus (%d,%d) zeigt nicht %s" % (c, r, datei))

    # Throw until red has two pieces out and is asked which one to move.
    for wurf in range(1, 301):
        sitzung.klicke(auf_schirm(spiel, mitte(WUERFELN)))
        s = sitzung.ruhiger_schirm()
        if wurf == 1:
            die = auf_schirm(spiel, DIE[:2])
            if not any(s.zeigt(die, bilder["w%d.bmp" % n]) for n in range(1, 7)):
                raise Fehler("nach dem ersten Wurf zeigt DrawGrid3 kein Würfelbild")
        if not knopf_aktiv(s, spiel):
            break
    else:
        raise Fehler("in 300 Würfen kam keine Wahl zwischen zwei Figuren")
    print("Wahl nach %d Würfen" % wurf)

    vorher = rote_figuren(s, rot, spiel)
    kandidaten = sorted(vorher - set(RED_HOUSE))
    if len(kandidaten) < 2:
        raise Fehler("zur Wahl stehen %s" % kandidaten)
    for c, r in kandidaten:
        sitzung.klicke(auf_schirm(zelle(spiel, c, r), (18, 18)))
        # A move always changes the board; a piece that may not move
        # changes nothing.
        try:
            sitzung.warte(lambda: sitzung.schirm().daten != s.daten, "ein Zug", 2)
        except Fehler:
            continue
        nachher_schirm = sitzung.ruhiger_schirm()
        if knopf_aktiv(nachher_schirm, spiel):
            break
    else:
        raise Fehler("kein Klick auf %s hat gezogen" % kandidaten)
    nachher = rote_figuren(nachher_schirm, rot, spiel)
    if (c, r) in nachher or len(nachher - vorher) != 1:
        raise Fehler("die Figur auf (%d,%d) ist nicht gezogen: vorher %s, nachher %s"
                     % (c, r, sorted(vorher), sorted(nachher)))
    if not nachher_schirm.zeigt(zelle(spiel, c, r), spur):
        raise Fehler("das verlassene Feld (%d,%d) zeigt keine Spur" % (c, r))
    print("Figur von %s nach %s gezogen" % ((c, r), sorted(nachher - vorher)[0]))
    sitzung.speichere(ausgabe, "spieler_zug.png")

    # A piece has moved, so the game ends in the statistics window unless
    # red's position value happens to be a multiple of 256.
    sitzung.klicke(auf_schirm(spiel, mitte(SPIELENDE)))
    danach = sitzung.warte(lambda: next((t for t in sitzung.fenster().values()
                                         if t in (START_TITLE, STAT_TITLE)), None),
                           "das Fenster nach \"Spielende\"")
    if danach == STAT_TITLE:
        stat = sitzung.warte_fenster(STAT_TITLE)
        sitzung.pruefe_klasse(stat, "des Statistikfensters")
        # Its frame centred over the start window's, where that stood.
        sitzung.warte(lambda: zentriert(sitzung.lage(stat)[1], start_rahmen),
                      "das Statistikfenster über dem Startfenster %s (ist %s)"
                      % (start_rahmen, sitzung.lage(stat)[1]))
        sitzung.speichere(ausgabe, "spieler_statistik.png")
        if sitzung.mit_fenstermanager():
            # Moved away by the player, it comes back when it is activated
            # again.
            sitzung.xdo("windowmove", stat, "40", "30")
            sitzung.warte(lambda: sitzung.ort(stat) == (40, 30), "das verschobene Statistikfenster")
            sitzung.xdo("windowminimize", stat)
            sitzung.warte(lambda: sitzung.aktiv() != stat, "das verkleinerte Statistikfenster")
            sitzung.xdo("windowactivate", stat)
            sitzung.warte(lambda: zentriert(sitzung.lage(stat)[1], start_rahmen),
                          "das Statistikfenster wieder über dem Startfenster")
        sitzung.klicke(auf_schirm(sitzung.ort(stat), mitte(WEITER)))
    start = sitzung.warte_fenster(START_TITLE)
    sitzung.warte(lambda: sitzung.rahmen_ort(start) == START_AT, "das Startfenster an seinem Platz")
    sitzung.klicke(auf_schirm(sitzung.ort(start), mitte(ENDE)))
    fehler = xanzeige.nach_ende(sitzung.proc)
    if fehler:
        raise Fehler(fehler)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--programm", required=True)
    ap.add_argument("--bilder", required=True, help="Ordner für das Bildschirmfoto")
    a = ap.parse_args()
    a.programm = os.path.abspath(a.programm)
    if not os.environ.get("DISPLAY"):
        print("FEHLER: kein DISPLAY; über umgebung.py --x starten")
        return 1
    for prog in ("xdotool", "import"):
        if not shutil.which(prog):
            print("FEHLER: %s fehlt (./setup.sh --tests installiert es)" % prog)
            return 1
    assets = os.path.join(os.path.dirname(os.path.abspath(a.programm)), "assets")
    bilder = {n: lies_bmp(os.path.join(assets, n)) for n in os.listdir(assets) if n.endswith(".bmp")}

    ordner = tempfile.mkdtemp(prefix="kegel-spieler-")
    sitzung = Sitzung(a.programm, ordner)
    ok = False
    try:
        spiele(sitzung, bilder, a.bilder)
        ok = True
    except Fehler as e:
        print("FEHLER: %s" % e)
        sitzung.speichere(a.bilder, "spieler_fehler.png")
    finally:
        xanzeige.schliesse(sitzung.proc, sitzung.log, None if ok else "Ausgabe des Programms", ordner)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
