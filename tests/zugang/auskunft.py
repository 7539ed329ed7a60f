#!/usr/bin/env python3
"""The board asked through Orca, the screen reader, in set positions.

Runs under `umgebung.py --ton` as the Orca game test does (vorleser.py
starts speech-dispatcher and Orca on their defaults). The program is the
probe (the real windows, the game's records on standard input and output);
a game is begun by keys from the start window, then the probe sets up each
position from a line of the notation, and the test presses, with the focus
on different controls, the keys that ask the board:
- M my pieces, A the other players' pieces, G the danger, U the overview,
  S the start fields: what Orca says must be the answer worked out here from
  the position line with the rule model (tests/modell/lage_modell.py: fields
  to go, hits of every seat's next throw, the nearest pieces behind and
  ahead), worded as the keys' answers are worded;
- on the board Orca's "read all" (keypad plus) twice: both times from the
  top, with every seat's pieces as the position line has them;
- flat review (keypad 8, then the next lines with keypad 9) in the game
  window: keypad 8 reads the board's line with whose turn it is, and the
  board's lines are found there;
- at the end a throw, then W: the throw's announcement is heard again; and
  "halb" chosen by key while "würfeln" waits for the computer: that it
  waits is heard.
As in the game test, the run fails when the voice (speech-dispatcher's log
after its symbol tables) spoke a punctuation mark as a word. It stops by
itself; Orca, speech-dispatcher and the program are ended in every case.
"""

import argparse
import os
import re
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)
sys.path.insert(0, os.path.join(HIER, "..", "modell"))
sys.path.insert(0, os.path.join(HIER, "..", "..", "tools"))
import gehoert  # noqa: E402
import lage_modell  # noqa: E402
import stimme  # noqa: E402
from gehoert import Fehler  # noqa: E402

# Orca's log line for each stretch its read-all takes up:
#   DEFAULT SAY ALL: [canvas | Spielbrett] 'Am Zug ist GELB.\n' (0-17, current: 0)
SPRACHE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\[|\{|voice=|None|$)", re.S | re.M)
# (Orca 48 writes "DEFAULT: SAY ALL: <Atspi.Accessible object …> '…'".)
SAGALLES = re.compile(r"DEFAULT:? SAY ALL: (?:\[canvas \| Spielbrett\]|<Atspi\.Accessible[^>]*>) "
                      r"'(.*?)'\s*\((\d+)-(\d+), current", re.S)

# (why, position line, the control that has the focus while asking)
STELLUNGEN = [
    ("Rot am Zug, Kegel 2 bedroht, einer im Ziel",
     "M:12,25,H,Z4/C:24,H,H,H/-/- 1 1 3", "Form1/wuerfeln"),
    ("Gelb (Computer) am Zug: gefragt wird für Rot; Rot auf Grüns Startfeld, "
     "ein Schlag möglich",
     "M:20,5,H,H/C:2,8,30,H/C:H,H,H,H/- 2 1 0", "auto/item0"),
    ("Rot fertig, Gelb ein Mensch am Zug, Blau spielt nicht",
     "F1:Z1,Z2,Z3,Z4/M:15,Z3,H,H/C:14,H,H,H/- 2 1 6", "Form1/wuerfeln"),
]


def aufzaehlung(teile):
    teile = [str(t) for t in teile]
    return teile[0] if len(teile) == 1 else ", ".join(teile[:-1]) + " und " + teile[-1]


class Befragung:
    """What the keys must answer in one position, from the position line
    and the model alone."""

    def __init__(self, zeile, namen):
        self.sitze, self.zug, self.wurf = lage_modell.aus_zeile(zeile)
        self.spiel = lage_modell.modellspiel(self.sitze, self.zug)
        self.namen = namen

    def art(self, p):
        return self.sitze[p - 1][0]

    def im_spiel(self, p):
        return self.art(p) != "-"

    def fertig(self, p):
        return self.art(p).startswith("F")

    def ich(self):
        """The human to move, else the next human after the seat to move."""
        for i in range(4):
            p = (self.zug - 1 + i) % 4 + 1
            if self.art(p) == "M":
                return p
        return self.zug

    def figur(self, p, k):
        return self.spiel.spieler[p].figur[k]

    def kegel(self, p, haus_als_zahl):
        teile = []
        for k in range(1, 5):
            f = self.figur(p, k)
            if f.ort == lage_modell.BAHN:
                teile.append("Kegel %d auf Feld %d, noch %d" % (k, f.pos, lage_modell.rest(self.spiel, p, k)))
            elif f.ort == lage_modell.ZIEL:
                teile.append("Kegel %d im Ziel auf Platz %d" % (k, f.pos))
        haus = [k for k in range(1, 5) if self.figur(p, k).ort == lage_modell.HAUS]
        if len(haus) == 4:
            teile.append("Alle im Haus")
        elif haus:
            teile.append("%d im Haus" % len(haus) if haus_als_zahl else "Kegel %s im Haus" % aufzaehlung(haus))
        return ". ".join(teile) + "."

    def meine(self):
        p = self.ich()
        if all(self.figur(p, k).ort == lage_modell.ZIEL for k in range(1, 5)):
            return "%s. Alle im Ziel." % self.namen[p]
        return "%s. %s" % (self.namen[p], self.kegel(p, False))

    def andere(self):
        saetze = []
        for p in range(1, 5):
            if p == self.ich() or not self.im_spiel(p):
                continue
            if self.fertig(p):
                saetze.append("%s fertig, Platz %s." % (self.namen[p], self.art(p)[1:]))
            else:
                saetze.append("%s. %s" % (self.namen[p], self.kegel(p, True)))
        return " ".join(saetze) or "Keine Gegner."

    def gefahr(self):
        p = self.ich()
        alle = [t for q in range(1, 5) if q != p for t in lage_modell.treffer(self.spiel, q)]
        saetze = []
        for k in range(1, 5):
            f = self.figur(p, k)
            if f.ort != lage_modell.BAHN:
                continue
            wer = []
            for q in range(1, 5):
                gegen = [t for t in alle if t[0] == q and t[4] == p and t[5] == k]
                if gegen:
                    t = min(gegen, key=lambda t: 2 * t[3] + (t[2] == 0))
                    wer.append("%s aus dem Haus" % self.namen[q] if t[2] == 0
                               else "%s %d dahinter" % (self.namen[q], t[3]))
            if wer:
                saetze.append("Kegel %d auf Feld %d bedroht von %s." % (k, f.pos, aufzaehlung(wer)))
                continue
            hinten, vorn = lage_modell.abstand(self.spiel, p, k)
            teile = []
            if hinten:
                teile.append("Gegner %d dahinter" % hinten)
            if vorn:
                teile.append("%s%d voraus" % ("" if hinten else "Gegner ", vorn))
            saetze.append("Kegel %d auf Feld %d sicher%s." % (k, f.pos, "".join(", " + t for t in teile)))
        if not saetze:
            saetze.append("Kein Kegel auf der Bahn.")
        eigene = lage_modell.treffer(self.spiel, p)
        if eigene:
            saetze.append("Schlagen " + ", ".join(
                "mit %d Kegel %d %s auf Feld %d, wirft %s raus"
                % (t[3], t[1], "aus dem Haus" if t[2] == 0 else "von Feld %d" % t[2],
                   self.figur(t[4], t[5]).pos, self.namen[t[4]])
                for t in eigene) + ".")
        else:
            saetze.append("Kein Schlag möglich.")
        return " ".join(saetze)

    def ueberblick(self):
        saetze = ["Platz %s %s." % (self.art(p)[1:], self.namen[p])
                  for p in sorted((p for p in range(1, 5) if self.fertig(p)), key=lambda p: self.art(p))]
        im_ziel = ["%s %d" % (self.namen[p], sum(1 for k in range(1, 5) if self.figur(p, k).ort == lage_modell.ZIEL))
                   for p in range(1, 5) if self.art(p) in ("M", "C")]
        if im_ziel:
            saetze.append("Im Ziel %s." % ", ".join(im_ziel))
        saetze.append("Am Zug ist %s." % self.namen[self.zug])
        if 1 <= self.wurf <= 6:
            saetze.append("Wurf %d." % self.wurf)
        return " ".join(saetze)

    def startfelder(self):
        """Mine first, then in the order of play the seats still playing."""
        von = self.ich()
        folge = [(von - 1 + i) % 4 + 1 for i in range(4)]
        teile = ["%s %d" % (self.namen[p], 40 if p == 1 else (p - 1) * 10)
                 for p in folge if self.im_spiel(p) and not self.fertig(p)]
        return "%s %s." % ("Startfeld" if len(teile) == 1 else "Startfelder", ", ".join(teile))


class Auskunft(gehoert.Partie):
    def beginne(self):
        """A game begun as a player begins it: red a human, yellow the
        computer, from the start window."""
        self.einrichten()
        self.warte(lambda: self.prog.zustand()["meldung"], "die Ansage des Beginners")
        self.fenster_fokus("Kegelhatz")
        self.taste("Return")
        self.fenster_fokus(gehoert.SPIEL_TITEL)
        self.warte(lambda: self.prog.zustand()["fokus"] == "wuerfeln", "der Fokus auf \"würfeln\"")

    def stelle(self, zeile):
        antwort = self.prog.frage("stellung " + zeile)
        if "fehler" in antwort:
            raise Fehler("die Stellung %r: %s" % (zeile, antwort["fehler"]))
        self.warte(lambda: self.prog.zustand()["tipsetzen"] == "", "die neue Stellung")
        return self.prog.zustand()

    def frage(self, taste, soll, was):
        # What is new since now, so an answer heard before cannot count.
        self.gehoert_bis = len(self.orca.gesagt())
        self.taste(taste)
        self.hoere(lambda zeile: soll in zeile, "%s (%s)" % (was, soll))

    def ganz_gehoert(self, text, was):
        """The voice, left to finish as a blind player waits for it, spoke
        `text` to its end (the last message that holds it)."""
        self.orca.stimme_still()
        soll = gehoert.ohne_satzzeichen(text)
        for a in reversed(stimme.lies(self.orca.stimmlog)):
            if soll in gehoert.ohne_satzzeichen(a.vorher):
                if a.geschnitten or a.gespielt == 0:
                    raise Fehler("die Stimme sprach %s nicht zu Ende: %r" % (was, a.text))
                return
        raise Fehler("die Stimme bekam %s nicht (%r)" % (was, text))

    def wiederholen(self):
        """W says the last announcement of play again: a throw is made and
        heard, then W, and its words are heard once more."""
        vorher = self.prog.zustand()["ansage"]
        self.fokus("Form1/wuerfeln")
        self.taste("space")

        def angesagt():
            a = self.prog.zustand()["ansage"]
            return a if a not in ("", vorher) else None
        zeile = self.warte(angesagt, "die Ansage des Wurfs")
        self.hoere(zeile, "den Wurf")
        self.taste("w")
        self.hoere(zeile, "den Wurf noch einmal", neu=True)
        self.ganz_gehoert(zeile, "den Wurf noch einmal")
        return zeile

    def warten(self):
        """"halb" chosen by key while "würfeln" waits for the computer: that
        it waits is heard, and nothing is thrown by itself."""
        z = self.stelle("M:H,H,H,H/C:5,H,H,H/-/- 2 1 0")
        self.fokus("auto/item0")
        self.taste("Down")
        soll = "%s wartet, würfeln drücken" % gehoert.name(z, 2)
        self.hoere(soll, "dass der Computer wartet")
        self.ganz_gehoert(soll, "dass der Computer wartet")
        if self.prog.zustand()["wurfzahl"] != 0:
            raise Fehler("nach dem Umstellen auf \"halb\" wurde von selbst gewürfelt")
        return soll

    def vorgelesen(self, ab):
        """The stretches of the board's text that Orca's read-all has taken
        up since byte `ab` of its log, as (start, text). (Read-all speaks
        past the log's speech lines, so its own lines are read.)"""
        with open(self.orca.log, encoding="utf-8", errors="replace") as f:
            f.seek(ab)
            log = f.read()
        return [(int(m.group(2)), m.group(1)) for m in SAGALLES.finditer(log)]

    def vorlesen(self, befragung):
        """Read all on the board, twice: each time from the top, and on to
        every seat's pieces on the track."""
        self.fokus("Form1/DrawGrid1")
        teile = []
        for p in range(1, 5):
            for k in range(1, 5):
                f = befragung.figur(p, k)
                if befragung.im_spiel(p) and f.ort == lage_modell.BAHN:
                    teile.append("Kegel %d auf Feld %d" % (k, f.pos))
        for runde in (1, 2):
            self.orca.ruhig()
            ab = os.path.getsize(self.orca.log)
            self.taste("KP_Add")

            def ganz():
                gelesen = self.vorgelesen(ab)
                text = "".join(t for _, t in gelesen)
                return gelesen if all(t in text for t in teile) else None
            try:
                gelesen = self.warte(ganz, "das ganze Brett beim %d. Vorlesen" % runde, 60)
            except Fehler:
                raise Fehler("beim %d. Vorlesen fehlt etwas von %s; gelesen: %r" % (runde, teile, self.vorgelesen(ab)))
            if gelesen[0][0] != 0:
                raise Fehler("das %d. Vorlesen begann bei Zeichen %d, nicht oben: %r" % (runde, gelesen[0][0], gelesen))

    def flach(self, befragung):
        """Flat review from the focused board finds its lines: the current
        line, then line by line on to the asking seat's pieces."""
        p = befragung.ich()
        k = next(k for k in range(1, 5) if befragung.figur(p, k).ort == lage_modell.BAHN)
        soll = "Kegel %d auf Feld %d" % (k, befragung.figur(p, k).pos)
        ab = os.path.getsize(self.orca.log)

        def gesprochen():
            # A line of the board's text ends in its line break, which
            # Orca's log writes as it is: the speech lines read here.
            with open(self.orca.log, encoding="utf-8", errors="replace") as f:
                f.seek(ab)
                return any(soll in m.group(1) for m in SPRACHE.finditer(f.read()))
        self.taste("KP_Up")
        # Keypad 8 reads the line the focus is on: the board's first, whose
        # head says whose turn it is, not an empty line of the window.
        kopf = "Am Zug ist %s" % befragung.namen[befragung.zug]

        def erste():
            with open(self.orca.log, encoding="utf-8", errors="replace") as f:
                f.seek(ab)
                gesagt = [m.group(1) for m in SPRACHE.finditer(f.read())]
            return gesagt[0] if gesagt else None
        zeile = self.warte(erste, "Orcas Zeile zur Taste 8 des Ziffernblocks", 10)
        if not zeile.startswith(kopf):
            raise Fehler("die flache Ansicht begann nicht mit der Zeile des Bretts %r, sondern mit %r"
                         % (kopf, zeile))
        # The window's lines from top to bottom, the board's among them.
        for _ in range(20):
            if gesprochen():
                break
            self.taste("KP_Page_Up")
        self.warte(gesprochen, "%r in der flachen Ansicht" % soll, 10)
        # Back to following the focus.
        self.taste("KP_Subtract")


def befragen(prog, orca, env):
    """The question keys in each set position, then read-all and flat review."""
    partie = Auskunft(prog, orca, env)
    partie.beginne()
    gefragt = 0
    for warum, zeile, fokus in STELLUNGEN:
        print("Stellung: %s (%s)" % (zeile, warum))
        z = partie.stelle(zeile)
        namen = {p: gehoert.name(z, p) for p in range(1, 5)}
        b = Befragung(zeile, namen)
        partie.fokus(fokus)
        for taste, soll, was in (("m", b.meine(), "meine Kegel"), ("a", b.andere(), "die anderen"),
                                 ("g", b.gefahr(), "die Gefahr"), ("u", b.ueberblick(), "den Überblick"),
                                 ("s", b.startfelder(), "die Startfelder")):
            partie.frage(taste, soll, was)
            print("  %s: %s" % (taste, soll))
            gefragt += 1
        # The keys asked nothing of the game: the position is as set.
        if partie.prog.zustand()["wurfzahl"] != 0:
            raise Fehler("eine Frage hat gewürfelt")
    partie.vorlesen(b)
    partie.flach(b)
    # Last: the throw changes the position.
    print("W: %s" % partie.wiederholen())
    print("halb: %s" % partie.warten())
    print("%d Fragen in %d Stellungen richtig beantwortet; das Brett zweimal ganz vorgelesen, "
          "in der flachen Ansicht gefunden; die letzte Ansage mit W noch einmal gehört, das Warten auf "
          "\"würfeln\" nach dem Umstellen" % (gefragt, len(STELLUNGEN)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--probe", required=True)
    ap.add_argument("--assets", required=True)
    a = ap.parse_args()
    return gehoert.mit_orca("kegel-auskunft-", a.probe, a.assets, 1, befragen)


if __name__ == "__main__":
    sys.exit(main())
