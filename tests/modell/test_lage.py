"""What a player is told about a position, checked against the rule model.

The engine's position facts (game/lage.h: the fields each piece still has to
go, every hit each seat's next throw can make, the nearest other pieces
behind and ahead, and what each possible move of the seat to move leads to)
are read from kegelhatz-lage for many random positions and worked out here
again with the model's own move rules (modell.py: marks, compulsory capture,
the lowest piece out of the house, the move itself with its knock-out).

The query program is taken from KEGELHATZ_LAGE, else from build/ below the
repository root. Run: python3 -m unittest discover -s tests/modell -p test_lage.py
"""

import copy
import json
import os
import random
import subprocess
import sys
import unittest

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)

from modell import BAHN, COMPUTER, HAUS, MENSCH, RAUS, ZIEL, Spiel  # noqa: E402

WURZEL = os.path.dirname(os.path.dirname(HIER))
STELLUNGEN = 1000


def abfrage_programm():
    pfad = os.environ.get("KEGELHATZ_LAGE")
    if pfad:
        return pfad
    pfad = os.path.join(WURZEL, "build", "tests", "engine", "kegelhatz-lage")
    return pfad if os.path.exists(pfad) else None


# ---------------------------------------------------------------------------
# Random positions, as a line of the notation and as the model's game

def zufallsstellung(rng):
    """(line, seats) for a random position: each seat None (nobody), "F"
    (finished) or a list of four places ("H", "H7", "12", "Z3") of a human
    or computer seat; at least one seat throws."""
    belegt = set()
    sitze = []
    fertig = 0
    for p in range(1, 5):
        wahl = rng.random()
        if wahl < 0.1:
            sitze.append(("-", None))
            continue
        if wahl < 0.17 and fertig < 2:
            fertig += 1
            sitze.append(("F%d" % fertig, ["Z1", "Z2", "Z3", "Z4"]))
            continue
        slots = set()
        orte = []
        for k in range(4):
            r = rng.random()
            frei = [f for f in range(1, 41) if f not in belegt]
            if r < 0.55 and frei:
                f = rng.choice(frei)
                belegt.add(f)
                orte.append(str(f))
            elif r < 0.7 and len(slots) < 3:
                q = rng.choice([q for q in range(1, 5) if q not in slots])
                slots.add(q)
                orte.append("Z%d" % q)
            else:
                orte.append("H%d" % rng.randrange(40) if rng.random() < 0.3 else "H")
        sitze.append((rng.choice("MC"), orte))
    spielend = [p for p in range(1, 5) if sitze[p - 1][0] in "MC"]
    if not spielend:
        return None
    zug = rng.choice(spielend)
    teile = [a if orte is None else "%s:%s" % (a, ",".join(orte)) for a, orte in sitze]
    return "%s %d 1 %d" % ("/".join(teile), zug, rng.randrange(7)), sitze, zug


def modellspiel(sitze, zug):
    spiel = Spiel("CCCC", 1)
    for p, (art, orte) in enumerate(sitze, start=1):
        sp = spiel.spieler[p]
        sp.art = MENSCH if art == "M" else COMPUTER if art == "C" else RAUS
        for k, ort in enumerate(orte or [], start=1):
            fig = sp.figur[k]
            if ort.startswith("Z"):
                fig.ort, fig.pos = ZIEL, int(ort[1:])
                sp.ziel[fig.pos] = k
            elif not ort.startswith("H"):
                f = int(ort)
                fig.ort, fig.pos, fig.weg = BAHN, f, (f - sp.start) % 40
                spiel.besetzt[f], spiel.feldfigur[f] = p, k
    spiel.amzug = zug
    return spiel


# ---------------------------------------------------------------------------
# The facts by the model's rules

def platz_von(fig):
    return 0 if fig.ort == HAUS else fig.pos if fig.ort == BAHN else 40 + fig.pos


def rest(spiel, p, k):
    fig = spiel.spieler[p].figur[k]
    return 0 if fig.ort == ZIEL else 40 if fig.ort == HAUS else 40 - (fig.pos - spiel.spieler[p].start) % 40


def abstand(spiel, p, k):
    fig = spiel.spieler[p].figur[k]
    if fig.ort != BAHN:
        return [0, 0]
    fremd = lambda f: spiel.besetzt[f] not in (0, p)  # noqa: E731
    hinten = next((d for d in range(1, 40) if fremd((fig.pos - d - 1) % 40 + 1)), 0)
    vorn = next((d for d in range(1, 40) if fremd((fig.pos + d - 1) % 40 + 1)), 0)
    return [hinten, vorn]


def treffer(spiel, q):
    """Every hit seat q can make with its next throw, as the marks of each
    throw give them: a capture is compulsory, so each is marked."""
    if spiel.spieler[q].art == RAUS:
        return []
    probe = copy.deepcopy(spiel)
    probe.amzug = q
    alle = []
    for t in range(1, 7):
        probe.t = t
        probe.setmoveable()
        for k in range(1, 5):
            fig = probe.spieler[q].figur[k]
            if fig.beweglich and probe.schlaegt(k):
                alle.append([q, k, platz_von(fig), t, probe.besetzt[fig.neu], probe.feldfigur[fig.neu]])
    return alle


def naechste_gefahr(spiel, p, k):
    """(seat, distance) of the nearest hit on piece k of seat p: the lowest
    throw, a piece on the track before one from the house, the lower seat
    first; distance 0 from the house. (0, 0) when none."""
    alle = [t for q in range(1, 5) if q != p for t in treffer(spiel, q) if t[4] == p and t[5] == k]
    if not alle:
        return 0, 0
    t = min(alle, key=lambda t: (2 * t[3] + (t[2] == 0), t[0]))
    return t[0], 0 if t[2] == 0 else t[3]


def folgen(spiel):
    p = spiel.amzug
    sp = spiel.spieler[p]
    alle = []
    for t in range(1, 7):
        probe = copy.deepcopy(spiel)
        probe.t = t
        probe.setmoveable()
        for k in range(1, 5):
            fig = probe.spieler[p].figur[k]
            if fig.neu == 0:
                continue
            von = platz_von(fig)
            nach = 40 + fig.neu if fig.ort == ZIEL or probe.geht_ins_ziel(fig, sp.start, t) else fig.neu
            schlaegt = nach <= 40 and spiel.besetzt[nach] not in (0, p)
            vorher = naechste_gefahr(spiel, p, k)[0] if fig.ort == BAHN else 0
            danach = copy.deepcopy(probe)
            danach.setzen(k)
            for i in range(1, 5):
                danach.spieler[i].art = spiel.spieler[i].art
            wer, weit = naechste_gefahr(danach, p, k) if nach <= 40 else (0, 0)
            alle.append([t, k, nach, int(schlaegt), wer, weit, int(vorher != 0 and wer == 0),
                         int(von <= 40 and nach > 40), int(von == sp.start and danach.countreserve(p) > 0)])
    return alle


def erwartet(spiel):
    return {
        "rest": [[rest(spiel, p, k) for k in range(1, 5)] for p in range(1, 5)],
        "abstand": [[abstand(spiel, p, k) for k in range(1, 5)] for p in range(1, 5)],
        "treffer": [t for q in range(1, 5) for t in treffer(spiel, q)],
        "folgen": folgen(spiel),
    }


# ---------------------------------------------------------------------------

@unittest.skipUnless(abfrage_programm(), "kegelhatz-lage ist nicht gebaut")
class Lage(unittest.TestCase):
    def frage(self, zeilen):
        aus = subprocess.run([abfrage_programm()], input="".join(z + "\n" for z in zeilen),
                             capture_output=True, text=True, timeout=300, check=True).stdout
        return [json.loads(z) for z in aus.splitlines()]

    def pruefe(self, faelle):
        antworten = self.frage([z for z, _, _ in faelle])
        self.assertEqual(len(antworten), len(faelle))
        for (zeile, sitze, zug), antwort in zip(faelle, antworten):
            with self.subTest(stellung=zeile):
                self.assertNotIn("fehler", antwort)
                soll = erwartet(modellspiel(sitze, zug))
                for teil in ("rest", "abstand", "treffer", "folgen"):
                    self.assertEqual(antwort[teil], soll[teil], "%s in %s" % (teil, zeile))

    def test_zufallsstellungen(self):
        rng = random.Random(24)
        faelle = []
        while len(faelle) < STELLUNGEN:
            f = zufallsstellung(rng)
            if f:
                faelle.append(f)
        self.pruefe(faelle)
        # The random positions must bring what the facts are about.
        gesehen = {"schlag": 0, "aus dem Haus": 0, "bedroht danach": 0, "entkommt": 0,
                   "ins Ziel": 0, "Startfeld frei": 0}
        for zeile, sitze, zug in faelle:
            s = modellspiel(sitze, zug)
            for t in [t for q in range(1, 5) for t in treffer(s, q)]:
                gesehen["aus dem Haus"] += t[2] == 0
            for f in folgen(s):
                gesehen["schlag"] += f[3]
                gesehen["bedroht danach"] += f[4] != 0
                gesehen["entkommt"] += f[6]
                gesehen["ins Ziel"] += f[7]
                gesehen["Startfeld frei"] += f[8]
        for was, n in gesehen.items():
            self.assertGreater(n, 5, "zu selten in den Zufallsstellungen: %s" % was)

    def test_gesetzte_stellungen(self):
        # (line, seats, turn): readable boards for the cases that matter.
        faelle = [
            # Yellow's piece on red's start field while red waits in the
            # house: red's six hits it.
            ("M:H,H,H,H/C:40,H,H,H/-/- 1 1 0", [("M", ["H"] * 4), ("C", ["40", "H", "H", "H"]), ("-", None),
                                                ("-", None)], 1),
            # A piece just in front of its home's entry cannot hit past it.
            ("M:38,H,H,H/C:2,H,H,H/-/- 2 1 0", [("M", ["38", "H", "H", "H"]), ("C", ["2", "H", "H", "H"]),
                                                ("-", None), ("-", None)], 2),
            # A seat nobody plays threatens nothing; a finished one neither.
            ("M:12,H,H,H/-/F1:Z1,Z2,Z3,Z4/C:8,H,H,H 1 1 0",
             [("M", ["12", "H", "H", "H"]), ("-", None), ("F1", ["Z1", "Z2", "Z3", "Z4"]),
              ("C", ["8", "H", "H", "H"])], 1),
        ]
        self.pruefe(faelle)


if __name__ == "__main__":
    unittest.main()
