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

import json
import os
import random
import subprocess
import sys
import unittest

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)

from lage_modell import aus_zeile, fakten, folgen, modellspiel, treffer  # noqa: E402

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


# ---------------------------------------------------------------------------

@unittest.skipUnless(abfrage_programm(), "kegelhatz-lage ist nicht gebaut")
class Lage(unittest.TestCase):
    def frage(self, zeilen):
        aus = subprocess.run([abfrage_programm()], input="".join(z + "\n" for z in zeilen),
                             capture_output=True, text=True, timeout=300, check=True).stdout
        return [json.loads(z) for z in aus.splitlines()]

    def pruefe(self, zeilen):
        antworten = self.frage(zeilen)
        self.assertEqual(len(antworten), len(zeilen))
        for zeile, antwort in zip(zeilen, antworten):
            with self.subTest(stellung=zeile):
                self.assertNotIn("fehler", antwort)
                sitze, zug, _ = aus_zeile(zeile)
                soll = fakten(modellspiel(sitze, zug))
                for teil in ("rest", "abstand", "treffer", "folgen"):
                    self.assertEqual(antwort[teil], soll[teil], "%s in %s" % (teil, zeile))

    def test_zufallsstellungen(self):
        rng = random.Random(24)
        faelle = []
        while len(faelle) < STELLUNGEN:
            f = zufallsstellung(rng)
            if f:
                faelle.append(f)
        self.pruefe([zeile for zeile, _, _ in faelle])
        # The random positions must bring what the facts are about.
        gesehen = {"schlag": 0, "aus dem Haus": 0, "bedroht danach": 0, "mehrere Bedroher": 0,
                   "entkommt": 0, "ins Ziel": 0, "Startfeld frei": 0}
        for zeile, sitze, zug in faelle:
            s = modellspiel(sitze, zug)
            for t in [t for q in range(1, 5) for t in treffer(s, q)]:
                gesehen["aus dem Haus"] += t[2] == 0
            for f in folgen(s):
                gesehen["schlag"] += f[3]
                gesehen["bedroht danach"] += len(f[4]) != 0
                gesehen["mehrere Bedroher"] += len(f[4]) > 1
                gesehen["entkommt"] += f[5]
                gesehen["ins Ziel"] += f[6]
                gesehen["Startfeld frei"] += f[7]
        for was, n in gesehen.items():
            self.assertGreater(n, 5, "zu selten in den Zufallsstellungen: %s" % was)

    def test_gesetzte_stellungen(self):
        faelle = [
            # Yellow's piece on red's start field while red waits in the
            # house: red's six hits it.
            "M:H,H,H,H/C:40,H,H,H/-/- 1 1 0",
            # A piece just in front of its home's entry cannot hit past it.
            "M:38,H,H,H/C:2,H,H,H/-/- 2 1 0",
            # A seat nobody plays threatens nothing; a finished one neither.
            "M:12,H,H,H/-/F1:Z1,Z2,Z3,Z4/C:8,H,H,H 1 1 0",
            # Blue on 20 turns into its home after 29: not behind red on 17.
            "M:17,H,H,H/-/-/C:20,H,H,H 1 1 0",
        ]
        self.pruefe(faelle)

    def test_jeder_bedroher_des_zielfelds(self):
        """Every piece that can hit where a move lands, the nearest first,
        from the house too, and none whose way turns home before it."""
        faelle = [
            # (why, position line, red piece 1's throw, [[seat, distance], …])
            ("Blau 3 dahinter und Gelb aus dem Haus auf sein Startfeld",
             "M:5,H,H,H/C:H,H,H,H/-/C:7,H,H,H 1 1 0", 5, [[4, 3], [2, 0]]),
            ("zwei gelbe Kegel dahinter, der nähere zuerst",
             "M:12,H,H,H/C:11,13,H,H/-/- 1 1 0", 3, [[2, 2], [2, 4]]),
            ("Blau auf 28 biegt vor 31 ins Ziel, Grün auf 29 kommt vorbei",
             "M:27,H,H,H/-/C:29,H,H,H/C:28,H,H,H 1 1 0", 4, [[3, 2]]),
        ]
        antworten = self.frage([zeile for _, zeile, _, _ in faelle])
        for (warum, zeile, wurf, soll), antwort in zip(faelle, antworten):
            with self.subTest(warum):
                sitze, zug, _ = aus_zeile(zeile)
                for quelle, alle in (("Modell", folgen(modellspiel(sitze, zug))), ("Programm", antwort["folgen"])):
                    f = next(f for f in alle if f[0] == wurf and f[1] == 1)
                    self.assertEqual(f[4], soll, quelle)

    def test_abstand_nur_auf_dem_eigenen_weg(self):
        """Behind counts a piece whose way passes mine before its home, ahead
        a piece my way reaches before mine."""
        faelle = [
            # (why, position line, red piece 1's [behind, ahead])
            ("Blau auf 20 biegt nach 29 ins Ziel: 3 voraus, nicht 37 dahinter",
             "M:17,H,H,H/-/-/C:20,H,H,H 1 1 0", [0, 3]),
            ("Blau auf 35 kommt an 5 vorbei: 10 dahinter", "M:5,H,H,H/-/-/C:35,H,H,H 1 1 0", [10, 30]),
            ("Rot auf 38 erreicht Gelb auf 3 nicht mehr, Gelb auf 3 biegt vor 38 ins Ziel",
             "M:38,H,H,H/C:3,H,H,H/-/- 1 1 0", [0, 0]),
        ]
        antworten = self.frage([zeile for _, zeile, _ in faelle])
        for (warum, zeile, soll), antwort in zip(faelle, antworten):
            with self.subTest(warum):
                sitze, zug, _ = aus_zeile(zeile)
                self.assertEqual(fakten(modellspiel(sitze, zug))["abstand"][0][0], soll)
                self.assertEqual(antwort["abstand"][0][0], soll)


if __name__ == "__main__":
    unittest.main()
