#!/usr/bin/env python3
"""A whole game as a screen reader user plays it, checked from outside.

Runs under umgebung.py (Xvfb, a D-Bus session with the accessibility bus,
Qt's accessibility on). Starts the program with seeded dice (the probe:
the real windows, plus the game's records on standard output when asked)
and then uses only key presses (xdotool key) and accessible actions (AT-SPI
doAction), never the pointer:

- walks the accessibility tree of the start, game and statistics windows
  and checks every control's role and German name;
- sets up red as a human and yellow as the computer by accessible actions,
  starts with Return, answers the message boxes, which must be alerts named
  by their text;
- sets the speed slider with "+" and "-" and reads it as a slider;
- throws with Space until the game ends, and after every throw reads the
  die, the turn and the board (description and text) through AT-SPI and compares
  them with words made here from the game's records (the description not
  while the board keeps the focus between choices);
- when red must choose, the focus is on the board; red chooses by key 1-4
  and by the board's keyboard cursor in turn: an unmarked piece's key moves
  nothing, the chosen piece lands where the board said, and
  the focus stays on the board after the move, where Space throws; the cursor is seen on a
  screenshot while the board has the keyboard focus and gone when it leaves.
"""

import argparse
import json
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import xanzeige  # noqa: E402

pyatspi = xanzeige.lade_pyatspi()
from gi.repository import GLib  # noqa: E402
# Roles by their constants: libatspi renames them between releases.
from pyatspi import (  # noqa: E402
    ROLE_ALERT, ROLE_CANVAS, ROLE_FILLER, ROLE_FRAME, ROLE_IMAGE, ROLE_INVALID, ROLE_LABEL,
    ROLE_PANEL, ROLE_PUSH_BUTTON, ROLE_RADIO_BUTTON, ROLE_SEPARATOR, ROLE_SLIDER, ROLE_TABLE,
    ROLE_TEXT, ROLE_UNKNOWN)

START_TITEL = "Kegelhatz  *  Version 3.1"
SPIEL_TITEL = "Kegelhatz.  *    Version 3.1"
STAT_TITEL = "Statistik zu - Kegelhatz"
# The windows as a screen reader names them: their titles in words, the
# punctuation a voice would read aloud left out.
START_NAME = "Kegelhatz Version 3.1"
SPIEL_NAME = "Kegelhatz Spiel"
STAT_NAME = "Statistik zu Kegelhatz"
FARBE = {1: "Rot", 2: "Gelb", 3: "Grün", 4: "Blau"}


class Fehler(Exception):
    pass


# --- the words, made here from the records ---------------------------------

# Direction marks and isolates: shown around names, never spoken.
RICHTUNGSZEICHEN = dict.fromkeys([0x200E, 0x200F, 0x061C] + list(range(0x202A, 0x202F))
                                 + list(range(0x2066, 0x206A)))


def rein(text):
    return text.translate(RICHTUNGSZEICHEN)


def rufname(z, p):
    return rein(z["spieler"][p - 1]["name"]).strip() or FARBE[p]


def dabei(z, q):
    sp = z["spieler"][q - 1]
    return sp["art"] != 2 or all(f[0] == 2 for f in sp["figuren"])


def spieler(z, p):
    """The name; the colour after it only where another seat in the game
    has the same name."""
    if not 1 <= p <= 4:
        return ""
    name = rufname(z, p)
    if name.casefold() == FARBE[p].casefold():
        return name
    if any(q != p and dabei(z, q) and rufname(z, q).casefold() == name.casefold() for q in range(1, 5)):
        return "%s %s" % (name, FARBE[p])
    return name


def wurf(z):
    return "Wurf %d" % z["augenzahl"] if z["wurfzahl"] > 0 else ""


def wurf_von(z):
    """The die names its thrower, the player `next` shows."""
    w = wurf(z)
    return w + " von " + spieler(z, z["nextspieler"]) if w and z["nextspieler"] else w


def am_zug(z):
    return "Am Zug ist " + spieler(z, z["aktiverspieler"]) if z["aktiverspieler"] else ""


def geworfen_von(z):
    return "Gewürfelt hat " + spieler(z, z["nextspieler"]) if z["nextspieler"] else ""


def figur(z, p, k):
    ort, pos, beweglich = z["spieler"][p - 1]["figuren"][k - 1]
    return ort, pos, beweglich


def schritte(z, p, pos):
    return (pos - z["spieler"][p - 1]["start"] + 40) % 40


def waehlbar(z):
    if z["ende"] or z["tipsetzen"] != "SETZEN":
        return []
    p = z["amzug"]

    def rang(k):
        ort, pos, _ = figur(z, p, k)
        return 0 if ort == 0 else 100 + schritte(z, p, pos) if ort == 1 else 200 + pos
    return sorted((k for k in range(1, 5) if figur(z, p, k)[2]), key=rang)


def ziel(z, k):
    """Where piece k of the player to move goes: ("feld", n) or ("ziel", slot)."""
    p, t = z["amzug"], z["augenzahl"]
    start = z["spieler"][p - 1]["start"]
    ort, pos, _ = figur(z, p, k)
    if ort == 0:
        return ("feld", start)
    if ort == 1:
        if pos < start <= pos + t:
            return ("ziel", pos + t - start + 1)
        return ("feld", pos + t - 40 if pos + t > 40 else pos + t)
    return ("ziel", pos + t)


def zug(z, k, feld="Feld "):
    """Piece k's move as the board lists it; with `feld` "" as an option and
    the cursor say it ("Kegel 1 von 5 auf 8")."""
    p = z["amzug"]
    ort, pos, _ = figur(z, p, k)
    art, wo = ziel(z, k)
    schlag = ""
    if art == "feld":
        b = z["feld"][wo - 1][0]
        if b and b != p:
            schlag = ", wirft %s raus" % spieler(z, b)
    if ort == 0:
        return "Kegel %d aus dem Haus auf %s%d%s" % (k, feld, wo, schlag)
    if ort == 1 and art == "ziel":
        return "Kegel %d von %s%d ins Ziel auf Platz %d" % (k, feld, pos, wo)
    if ort == 1:
        return "Kegel %d von %s%d auf %s%d%s" % (k, feld, pos, feld, wo, schlag)
    return "Kegel %d im Ziel von Platz %d auf Platz %d" % (k, pos, wo)


def aufzaehlung(teile):
    return teile[0] if len(teile) == 1 else ", ".join(teile[:-1]) + " und " + teile[-1]


def stellung(z, p):
    sp = z["spieler"][p - 1]
    haus = [str(k) for k in range(1, 5) if figur(z, p, k)[0] == 0]
    bahn = sorted((k for k in range(1, 5) if figur(z, p, k)[0] == 1),
                  key=lambda k: schritte(z, p, figur(z, p, k)[1]))
    belegt = [str(q) for q in range(1, 5) if sp["ziel"][q - 1]]
    wer = spieler(z, p) + ". "
    if len(belegt) == 4:
        return wer + "Alle Kegel im Ziel."
    teile = ["Keiner im Haus" if not haus else "Im Haus Kegel %s" % aufzaehlung(haus)]
    teile.append(", ".join("Kegel %d auf Feld %d" % (k, figur(z, p, k)[1]) for k in bahn)
                 or "Keiner auf der Bahn")
    teile.append("Im Ziel auf Platz %s" % aufzaehlung(belegt) if belegt else "Ziel leer")
    return wer + ". ".join(teile) + "."


def kopf(z):
    """The board's description: whose turn and the throw with its thrower."""
    if am_zug(z) and wurf(z):
        # Once the turn has passed, the throw still names its thrower.
        eigener = z["nextspieler"] in (0, z["aktiverspieler"])
        return am_zug(z) + (", " + wurf(z) if eigener else ". " + wurf_von(z)) + "."
    teile = [t for t in (am_zug(z), wurf(z)) if t]
    return teile[0] + "." if teile else ""


def brett(z):
    """The board's text: the head, the choice, every player's pieces."""
    zeilen = [stellung(z, p) for p in range(1, 5) if dabei(z, p)]
    if not zeilen:
        return "Kein Spiel."
    vorne = [kopf(z)] if kopf(z) else []
    wahl = waehlbar(z)
    if wahl:
        vorne.append("Wähle einen Kegel.")
        # In the order of the keys, as the choice is said.
        vorne += [zug(z, k) + "." for k in sorted(wahl)]
    return "\n".join(vorne + zeilen)


# --- the program, its records and its accessibility tree -------------------

class Programm:
    def __init__(self, probe, assets, saat, ordner):
        self.log = open(os.path.join(ordner, "programm.log"), "w+")
        self.proc = subprocess.Popen([probe, str(saat)], cwd=assets, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=self.log)
        self.desktop = pyatspi.Registry.getDesktop(0)
        self.app = None

    def zustand(self):
        if self.proc.poll() is not None:
            raise Fehler("das Programm endete mit %d" % self.proc.returncode)
        self.proc.stdin.write(b"zustand\n")
        self.proc.stdin.flush()
        bereit, _, _ = select.select([self.proc.stdout], [], [], 20)
        if not bereit:
            raise Fehler("das Programm antwortet nicht")
        return json.loads(self.proc.stdout.readline())

    def warte_zustand(self, bedingung, was, sekunden=15):
        """The game's records once they satisfy the condition."""
        def erfuellt():
            z = self.zustand()
            return z if bedingung(z) else None
        return self.warte(erfuellt, was, sekunden)

    def warte(self, bedingung, was, sekunden=15):
        ende = time.monotonic() + sekunden
        letzter = None
        while time.monotonic() < ende:
            pumpe()
            try:
                letzter = bedingung()
            except (GLib.Error, RuntimeError):
                letzter = None
            if letzter:
                return letzter
            time.sleep(0.02)
        raise Fehler("%s kam nicht binnen %d s" % (was, sekunden))

    def anwendung(self):
        def finde():
            for i in range(self.desktop.childCount):
                a = self.desktop.getChildAtIndex(i)
                if a is not None and a.name == "Kegelhatz":
                    return a
            return None
        self.app = self.warte(finde, "die Anwendung im Baum der Barrierefreiheit")
        return self.app

    def fenster(self, titel):
        def finde():
            frisch(self.app)
            for i in range(self.app.childCount):
                f = self.app.getChildAtIndex(i)
                if f is not None and f.name == titel and sichtbar(f):
                    return f
            return None
        return self.warte(finde, "das Fenster %r" % titel)

    def meldung(self, text):
        """The message box showing text, an alert named by it (a finisher's
        box in the form read aloud: "ROT ist fertig, Platz 1." for "ROT ist
        1.er")."""
        platz = re.fullmatch(r"(.*) ist (\d+)\.er", text)
        name = rein("%s ist fertig, Platz %s." % platz.groups() if platz else text)

        def finde():
            frisch(self.app)
            for i in range(self.app.childCount):
                f = self.app.getChildAtIndex(i)
                if f is not None and f.getRole() == ROLE_ALERT and f.name == name:
                    return f
            return None
        return self.warte(finde, "die Meldung %r als Alarm" % text)



def pumpe():
    kontext = GLib.MainContext.default()
    while kontext.pending():
        kontext.iteration(False)


def frisch(obj):
    if hasattr(obj, "clear_cache"):
        obj.clear_cache()


def sichtbar(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def alle(obj):
    yield obj
    for i in range(obj.childCount):
        kind = obj.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind)


def finde(fenster, rolle, name=None, beschreibung=None):
    frisch(fenster)
    for o in alle(fenster):
        if o.getRole() == rolle and (name is None or o.name == name) \
                and (beschreibung is None or o.description == beschreibung):
            return o
    raise Fehler("kein %s %r im Fenster %r" % (rolle, name or beschreibung, fenster.name))


def aktion(obj):
    a = obj.queryAction()
    if a.nActions < 1:
        raise Fehler("%s %r hat keine Aktion" % (obj.getRoleName(), obj.name))
    a.doAction(0)


# The controls of each window as a screen reader finds them: role and name.
STARTFENSTER = [(ROLE_LABEL, "Name"), (ROLE_LABEL, "Mensch   Computer   kein Spieler"),
                (ROLE_LABEL, "ROT :"), (ROLE_LABEL, "GELB :"), (ROLE_LABEL, "GRÜN :"), (ROLE_LABEL, "BLAU :"),
                (ROLE_PUSH_BUTTON, "ok"), (ROLE_PUSH_BUTTON, "Ende")] + \
    [(ROLE_TEXT, "Name " + f) for f in FARBE.values()] + \
    [(ROLE_PANEL, "Spieler " + f) for f in FARBE.values()]
SPIELFENSTER = [(ROLE_CANVAS, "Spielbrett"), (ROLE_PANEL, "autom."), (ROLE_PANEL, "Ton"),
                (ROLE_RADIO_BUTTON, "aus"), (ROLE_RADIO_BUTTON, "halb"), (ROLE_RADIO_BUTTON, "voll"),
                (ROLE_RADIO_BUTTON, "an"), (ROLE_LABEL, "Am Zug ist"), (ROLE_LABEL, "eine"),
                (ROLE_PUSH_BUTTON, "würfeln"), (ROLE_PUSH_BUTTON, "Spielende"),
                (ROLE_SEPARATOR, "Rahmen des Spielbretts"), (ROLE_SEPARATOR, "Rahmen des Kegels am Zug"),
                (ROLE_SEPARATOR, "Trennlinie"), (ROLE_SEPARATOR, "Schiene des Temporeglers"),
                (ROLE_SLIDER, "Tempo 60 von 100")]
STATISTIKFENSTER = [(ROLE_TABLE, "Statistik des Spiels"), (ROLE_PUSH_BUTTON, "weiter"),
                    (ROLE_LABEL, "ROT :"), (ROLE_LABEL, "GELB :"), (ROLE_LABEL, "GRÜN :"), (ROLE_LABEL, "BLAU :")]


def pruefe_baum(fenster, erwartet):
    """The window is a frame; every control in it has a role and a German
    name, and the expected ones are there. Labels that show nothing say
    nothing, and neither does the die before the first throw."""
    frisch(fenster)
    if fenster.getRole() != ROLE_FRAME:
        raise Fehler("%r ist ein %s, kein Fenster" % (fenster.name, fenster.getRoleName()))
    stumm = {ROLE_LABEL, ROLE_IMAGE, ROLE_FILLER}
    namenlos = []
    for o in alle(fenster):
        if o is fenster:
            continue
        rolle = o.getRole()
        if rolle in (ROLE_UNKNOWN, ROLE_INVALID):
            raise Fehler("%r hat keine Rolle" % o.name)
        eltern = o.parent
        # Qt puts the corner of a table's headers first among its children,
        # also when the headers are hidden; it is no control.
        ecke = rolle == ROLE_PANEL and eltern.getRole() == ROLE_TABLE and o.getIndexInParent() == 0
        if not o.name and rolle not in stumm and not ecke and sichtbar(o):
            namenlos.append("%s in %s %r" % (o.getRoleName(), eltern.getRoleName(), eltern.name))
    if namenlos:
        raise Fehler("ohne Namen in %r: %s" % (fenster.name, namenlos))
    for rolle, name in erwartet:
        finde(fenster, rolle, name)


class Tasten:
    def __init__(self, env):
        self.env = env

    def __call__(self, *tasten):
        for t in tasten:
            subprocess.run(["xdotool", "key", "--clearmodifiers", t], env=self.env, check=True, timeout=20)

    def fokus_auf(self, titel):
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % titel.replace("*", r"\*").replace(".", r"\.")],
                             capture_output=True, text=True, env=self.env, timeout=20).stdout.split()
        if ids:
            subprocess.run(["xdotool", "windowfocus", "--sync", ids[0]], env=self.env, timeout=20)


# --- the game ----------------------------------------------------------------

class Partie:
    def __init__(self, prog, tasten, bilder):
        self.prog, self.tasten, self.bilder = prog, tasten, bilder
        self.wahlen = 0
        self.schirm_geprueft = False
        self.gelesen = 0

    def warte_ruhe(self, vorher_wurf):
        """The throw has been made and handled: the game waits for the next
        throw, for a choice, at a message box, or it is over."""
        def ruhig():
            z = self.prog.zustand()
            if z["meldung"] or "Form1" not in z["sichtbar"]:
                return z
            if z["wurfzahl"] > vorher_wurf and (z["wuerfeln"] or z["tipsetzen"] == "SETZEN"):
                return z
            return None
        return self.prog.warte(ruhig, "das Ende des Wurfs %d" % (vorher_wurf + 1))

    def pruefe_texte(self, spiel):
        """Die, turn and board as AT-SPI reports them, against the records."""
        def stimmt():
            z = self.prog.zustand()
            frisch(spiel)
            wuerfel = finde(spiel, ROLE_IMAGE, beschreibung="Würfel")
            kegel = finde(spiel, ROLE_IMAGE, beschreibung="Kegel des Spielers am Zug")
            b = finde(spiel, ROLE_CANVAS)
            text = b.queryText()
            gelesen = {
                "wurf": wuerfel.name, "kegel": kegel.name,
                "brett": b.description, "text": text.getText(0, -1),
            }
            soll = {"wurf": wurf_von(z), "kegel": am_zug(z), "brett": kopf(z), "text": brett(z)}
            if z["fokus"] == "DrawGrid1" and not waehlbar(z):
                # Between choices the focused board keeps the description it
                # was read with.
                del gelesen["brett"], soll["brett"]
            elif z["fokus"] == "DrawGrid1":
                # The choice took the focus there, its line said the turn
                # and the throw: the board is read by its name alone.
                soll["brett"] = ""
            labels = [o.name for o in alle(spiel) if o.getRole() == ROLE_LABEL]
            if am_zug(z) not in labels or (geworfen_von(z) and geworfen_von(z) not in labels):
                return None
            info = rein(z["info"].replace("\r", ""))
            if info and info not in labels:
                return None
            return (z, gelesen) if gelesen == soll else None
        try:
            z, _ = self.prog.warte(stimmt, "die Texte des Wurfs", 5)
        except Fehler:
            z = self.prog.zustand()
            wuerfel = finde(spiel, ROLE_IMAGE, beschreibung="Würfel")
            b = finde(spiel, ROLE_CANVAS)
            raise Fehler("AT-SPI liest %r / %r, die Aufzeichnung sagt %r / %r"
                         % (wuerfel.name, b.queryText().getText(0, -1), wurf_von(z), brett(z)))
        self.gelesen += 1
        return z

    def fokus(self, ziel, taste="Tab"):
        for _ in range(12):
            if self.prog.zustand()["fokus"] == ziel:
                return
            self.tasten(taste)
            time.sleep(0.05)
        raise Fehler("der Fokus kam nicht auf %s" % ziel)

    def waehle(self, spiel, z):
        wahl = waehlbar(z)
        if len(wahl) < 2:
            raise Fehler("SETZEN mit der Wahl %s" % wahl)
        # The piece furthest along: the game ends sooner.
        k = wahl[-1]
        ansage = zug(z, k, feld="")
        art, wo = ziel(z, k)
        p = z["amzug"]
        self.wahlen += 1
        # The choice has taken the keyboard focus to the board.
        self.prog.warte(lambda: self.prog.zustand()["fokus"] == "DrawGrid1", "der Fokus auf dem Brett zur Wahl")
        if self.wahlen % 2 == 1:
            # A key whose piece the throw did not mark moves nothing.
            unmarkiert = [n for n in range(1, 5) if n not in wahl]
            if unmarkiert:
                vorher = (z["feld"], z["spieler"])
                self.tasten(str(unmarkiert[0]))
                time.sleep(0.1)
                nach = self.prog.zustand()
                if (nach["feld"], nach["spieler"]) != vorher or nach["tipsetzen"] != "SETZEN":
                    raise Fehler("Taste %d (nicht markiert) hat etwas bewegt" % unmarkiert[0])
            self.tasten(str(k))
        else:
            z2 = self.prog.warte_zustand(lambda s: s["cursor"], "der Cursor auf dem Brett")
            for _ in range(len(wahl)):
                if z2["cursor"] == k:
                    break
                self.tasten("Right")
                z2 = self.prog.zustand()
            if z2["cursor"] != k:
                raise Fehler("der Cursor erreicht Kegel %d nicht" % k)
            # The cursor's option: the move, then what it leads to.
            def mit_auswahl():
                name = finde(spiel, ROLE_CANVAS).name
                return name == "Spielbrett, " + ansage or name.startswith("Spielbrett, " + ansage + ", ")
            self.prog.warte(mit_auswahl, "der Name des Bretts mit der Auswahl")
            if not self.schirm_geprueft:
                self.pruefe_cursor_auf_schirm(z, k)
            self.tasten("space")
        nach = self.prog.warte_zustand(lambda s: s["tipsetzen"] != "SETZEN" or s["meldung"],
                                       "der Zug von Kegel %d" % k)
        ort, pos, _ = figur(nach, p, k)
        if nach["gesetzt"] != k or (art == "feld" and (ort, pos) != (1, wo)) or (art == "ziel" and (ort, pos) != (2, wo)):
            raise Fehler("angesagt: %s; Kegel %d steht auf %s" % (ansage, k, (ort, pos)))
        # The focus stays on the board, where Space throws as "würfeln"
        # does: nothing is read again on the way back to the button.
        if not nach["meldung"] and "Form1" in nach["sichtbar"] and nach["fokus"] != "DrawGrid1":
            raise Fehler("nach dem Zug ist der Fokus auf %s" % nach["fokus"])

    def pruefe_cursor_auf_schirm(self, z, k):
        """Screenshots: the frame is there with the board focused, gone when
        the focus leaves, and the cell inside it is the same picture."""
        os.makedirs(self.bilder, exist_ok=True)
        # The frame shows once the keyboard has moved the focus: away and back
        # by Tab.
        self.tasten("shift+Tab")
        self.fokus("DrawGrid1")
        self.prog.warte_zustand(lambda s: s["cursorSichtbar"] and s["cursor"] == k, "der Cursor sichtbar")
        mit = os.path.join(self.bilder, "zugang_cursor.png")
        ohne = os.path.join(self.bilder, "zugang_ohne_cursor.png")
        rahmen = self.prog.zustand()
        subprocess.run(["import", "-window", "root", mit], env=self.tasten.env, check=True, timeout=20)
        self.tasten("shift+Tab")
        self.prog.warte_zustand(lambda s: not s["cursorSichtbar"], "der Cursor weg")
        time.sleep(0.2)
        subprocess.run(["import", "-window", "root", ohne], env=self.tasten.env, check=True, timeout=20)
        x, y = rahmen["cursorOrt"]
        a = pixel(mit, x, y, 42, 42, self.tasten.env)
        b = pixel(ohne, x, y, 42, 42, self.tasten.env)
        ring = [(i, j) for j in range(42) for i in range(42) if i < 2 or j < 2 or i >= 40 or j >= 40]
        if any(a[j][i] != (0, 0, 0) for i, j in ring):
            raise Fehler("mit Fokus auf dem Brett zeigt der Schirm keinen schwarzen Rahmen um die Zelle")
        if all(a[j][i] == b[j][i] for i, j in ring):
            raise Fehler("ohne Fokus ist der Rahmen noch zu sehen")
        if any(a[j][i] != b[j][i] for j in range(3, 39) for i in range(3, 39)):
            raise Fehler("der Rahmen verdeckt das Bild der Zelle")
        self.schirm_geprueft = True
        self.fokus("DrawGrid1")
        self.prog.warte_zustand(lambda s: s["cursor"] == k, "der Cursor zurück auf Kegel %d" % k)


def pixel(datei, x, y, b, h, env):
    ppm = subprocess.run(["convert", datei, "-crop", "%dx%d+%d+%d" % (b, h, x, y), "-depth", "8", "ppm:-"],
                         capture_output=True, env=env, timeout=20, check=True).stdout
    kopf = ppm.split(maxsplit=4)
    breite, hoehe = int(kopf[1]), int(kopf[2])
    daten = ppm[len(ppm) - 3 * breite * hoehe:]
    return [[tuple(daten[3 * (j * breite + i):3 * (j * breite + i) + 3]) for i in range(breite)] for j in range(hoehe)]


def spiele(prog, tasten, bilder):
    prog.anwendung()
    start = prog.fenster(START_NAME)
    pruefe_baum(start, STARTFENSTER)
    for f in FARBE.values():
        gruppe = finde(start, ROLE_PANEL, "Spieler " + f)
        arten = [gruppe.getChildAtIndex(i).name for i in range(gruppe.childCount)]
        if arten != ["Mensch", "Computer", "kein Spieler"]:
            raise Fehler("die Gruppe für %s nennt %s" % (f, arten))

    # Yellow is the computer, green and blue do not play: accessible actions.
    for farbe, art in (("Gelb", "Computer"), ("Grün", "kein Spieler"), ("Blau", "kein Spieler")):
        gruppe = finde(start, ROLE_PANEL, "Spieler " + farbe)
        knopf = finde(gruppe, ROLE_RADIO_BUTTON, art)
        aktion(knopf)
        prog.warte(lambda: finde(gruppe, ROLE_RADIO_BUTTON, art).getState().contains(pyatspi.STATE_CHECKED),
                   "%s für %s gewählt" % (art, farbe))

    tasten.fokus_auf(START_TITEL)
    prog.warte(lambda: prog.zustand()["fokus"] == "ok", "der Fokus auf \"ok\"")
    tasten("Return")

    # The starting player's announcement is an alert named by its text.
    z = prog.warte_zustand(lambda s: s["meldung"], "die Ansage")
    if not z["meldung"].endswith("und beginnt."):
        raise Fehler("Ansage %r" % z["meldung"])
    prog.meldung(z["meldung"])
    tasten.fokus_auf("Kegelhatz")
    tasten("Return")

    spiel = prog.fenster(SPIEL_NAME)
    tasten.fokus_auf(SPIEL_TITEL)
    prog.warte(lambda: prog.zustand()["fokus"] == "wuerfeln", "der Fokus auf \"würfeln\"")
    pruefe_baum(spiel, SPIELFENSTER)
    if finde(spiel, ROLE_IMAGE, beschreibung="Würfel").name != "":
        raise Fehler("der Würfel sagt vor dem ersten Wurf etwas")

    # The slider: "halb" by accessible action, then "+" and "-".
    aktion(finde(finde(spiel, ROLE_PANEL, "autom."), ROLE_RADIO_BUTTON, "halb"))
    prog.warte(lambda: sichtbar(finde(spiel, ROLE_SLIDER)), "der Regler")
    for taste, soll in (("plus", 65), ("plus", 70), ("minus", 65), ("minus", 60)):
        tasten(taste)
        prog.warte(lambda: prog.zustand()["tempo"] == soll, "Tempo %d" % soll)
        prog.warte(lambda: finde(spiel, ROLE_SLIDER).name == "Tempo %d von 100" % soll
                   and finde(spiel, ROLE_SLIDER).queryValue().currentValue == soll,
                   "der Regler liest Tempo %d" % soll)
    aktion(finde(finde(spiel, ROLE_PANEL, "autom."), ROLE_RADIO_BUTTON, "aus"))
    prog.warte(lambda: not sichtbar(finde(spiel, ROLE_SLIDER)), "der Regler verschwindet")
    partie = Partie(prog, tasten, bilder)
    partie.pruefe_texte(spiel)
    partie.fokus("wuerfeln")

    for _ in range(2000):
        z = prog.zustand()
        if "Form1" not in z["sichtbar"] and not z["meldung"]:
            break
        if z["meldung"]:
            box = prog.meldung(z["meldung"])
            if z["meldung"] == "Weiterspielen?":
                aktion(next(o for o in alle(box) if o.getRole() == ROLE_PUSH_BUTTON
                            and o.name.replace("&", "").lower() in ("nein", "no")))
            else:
                tasten.fokus_auf("Kegelhatz")
                tasten("Return")
            prog.warte(lambda: prog.zustand()["meldung"] != z["meldung"], "die Meldung geht")
            continue
        if z["tipsetzen"] == "SETZEN" and not z["wuerfeln"]:
            partie.pruefe_texte(spiel)
            partie.waehle(spiel, z)
            continue
        # Space throws on "würfeln" and on the board alike; every other
        # throw is made on the button.
        if z["fokus"] != "wuerfeln" and (z["fokus"] != "DrawGrid1" or z["wurfzahl"] % 2):
            partie.fokus("wuerfeln")
        tasten("space")
        nach = partie.warte_ruhe(z["wurfzahl"])
        if "Form1" in nach["sichtbar"]:
            partie.pruefe_texte(spiel)
    else:
        raise Fehler("nach 2000 Schritten ist das Spiel nicht vorbei")
    if partie.wahlen < 2 or not partie.schirm_geprueft:
        raise Fehler("zu wenige Wahlen im Spiel (%d)" % partie.wahlen)
    print("%d Würfe, %d Wahlen, Texte %d-mal gelesen" % (z["wurfzahl"], partie.wahlen, partie.gelesen))

    stat = prog.fenster(STAT_NAME)
    pruefe_baum(stat, STATISTIKFENSTER)
    tabelle = finde(stat, ROLE_TABLE, "Statistik des Spiels").queryTable()
    kopf = [tabelle.getAccessibleAt(0, c).name for c in range(5)]
    if kopf != ["Name", "Platz", "Gegner raus", "selbst raus", "Sechser"]:
        raise Fehler("Tabellenkopf %s" % kopf)
    tasten.fokus_auf(STAT_TITEL)
    prog.warte(lambda: prog.zustand()["fokus"] == "Button1", "der Fokus auf \"weiter\"")
    tasten("space")
    start = prog.fenster(START_NAME)
    aktion(finde(start, ROLE_PUSH_BUTTON, "Ende"))
    fehler = xanzeige.nach_ende(prog.proc)
    if fehler:
        raise Fehler(fehler)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--probe", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--bilder", required=True)
    ap.add_argument("--saat", type=int, default=7)
    a = ap.parse_args()
    for prog in ("xdotool", "import", "convert"):
        if not shutil.which(prog):
            print("FEHLER: %s fehlt (./setup.sh --tests installiert es)" % prog)
            return 1
    ordner = tempfile.mkdtemp(prefix="kegel-zugang-")
    prog = Programm(a.probe, a.assets, a.saat, ordner)
    ok = False
    try:
        spiele(prog, Tasten(dict(os.environ)), a.bilder)
        ok = True
    except Fehler as e:
        print("FEHLER: %s" % e)
        os.makedirs(a.bilder, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(a.bilder, "zugang_fehler.png")], timeout=20)
    finally:
        xanzeige.schliesse(prog.proc, prog.log, None if ok else "Ausgabe des Programms", ordner)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
