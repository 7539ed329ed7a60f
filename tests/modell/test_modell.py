"""Checks of the rule model, and the engine checked against the model throw by throw.

The simulator is taken from KEGELHATZ_SIM, else from the first of
build/, build-engine/, build-modell/ (below the repository root) that holds
kegelhatz-sim. Run: python3 -m unittest discover -s tests/modell
"""

import functools
import json
import os
import random
import re
import subprocess
import sys
import unittest

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)

from modell import BAHN, ZIEL, Spiel, erwartete_spur  # noqa: E402

WURZEL = os.path.dirname(os.path.dirname(HIER))


# ---------------------------------------------------------------------------
# Boards set up by hand

def brett(amzug, t, orte, wege=None, werte=None, sitze="CCCC"):
    """A game with the given places ("T12", "Z3"; unnamed pieces stay in the house).

    A track piece gets weg = (field - start) mod 40; `wege` overrides the weg of
    house pieces that were knocked out earlier; `werte` sets position values.
    """
    spiel = Spiel(sitze, amzug)
    for (i, k), ort in orte.items():
        sp = spiel.spieler[i]
        fig = sp.figur[k]
        nummer = int(ort[1:])
        if ort[0] == "T":
            fig.ort, fig.pos, fig.weg = BAHN, nummer, (nummer - sp.start) % 40
            spiel.besetzt[nummer], spiel.feldfigur[nummer] = i, k
        else:
            fig.ort, fig.pos = ZIEL, nummer
            sp.ziel[nummer] = k
    for (i, k), weg in (wege or {}).items():
        spiel.spieler[i].figur[k].weg = weg
    for i, wert in (werte or {}).items():
        spiel.spieler[i].wert = wert
    spiel.t = t
    return spiel


def beweglich(spiel):
    return {k for k in range(1, 5) if spiel.spieler[spiel.amzug].figur[k].beweglich}


class Bewertung(unittest.TestCase):
    """The worked rating examples: marked pieces, each rating and the choice."""

    # (case, mover, throw, seats, places, weg of house pieces, position values,
    #  expected ratings of the marked pieces, chosen piece)
    FAELLE = [
        ("ruhiges Brett", 1, 3, "CCCC", {(1, 1): "T12", (1, 2): "T20"}, {}, {},
         {1: 12, 2: 48}, 2),
        ("Sechs auf fremdes Startfeld", 1, 6, "CCCC",
         {(1, 1): "T4", (1, 2): "T25", (1, 3): "Z3", (1, 4): "Z4", (2, 1): "T14"}, {}, {2: -11},
         {1: -20, 2: 25}, 2),
        ("Schlag gegen Zug im Ziel", 1, 3, "CCCC",
         {(1, 1): "T12", (1, 2): "T16", (1, 3): "Z1", (2, 1): "T15"}, {}, {2: -10},
         {1: 25, 3: 34}, 3),
        ("Schlag auf Feld 40, Rot spielt nicht", 4, 2, "-CCC",
         {(4, 1): "T38", (4, 2): "T3", (4, 3): "Z2", (2, 1): "T40"}, {}, {2: 15},
         {1: 71, 3: 24}, 1),
        ("ins Ziel", 2, 3, "CCCC",
         {(2, 1): "T8", (2, 2): "T20", (1, 1): "T14", (1, 2): "T30", (3, 1): "T35"}, {}, {},
         {1: 102, 2: 64}, 1),
        ("Gleichstand geht an die kleinere Nummer", 1, 1, "CCCC",
         {(1, 2): "Z1", (1, 4): "Z3"}, {}, {},
         {2: 24, 4: 24}, 2),
        ("aus dem Haus", 3, 6, "CCCC",
         {(3, 2): "T30", (2, 1): "T20", (1, 1): "T36"}, {}, {2: -5, 1: 21},
         {1: -9, 2: 73}, 2),
        ("aus dem Haus mit altem Weg", 3, 6, "CCCC",
         {(3, 2): "T30", (2, 1): "T20", (1, 1): "T36"}, {(3, 1): 25}, {2: -5, 1: 21},
         {1: 16, 2: 73}, 2),
        ("tiefste Bewertung", 1, 6, "CCCC",
         {(1, 1): "T4", (2, 1): "T10", (3, 1): "T5", (3, 2): "T6", (3, 3): "T7",
          (4, 1): "T8", (4, 2): "T9"}, {}, {2: -15},
         {1: -81}, 1),
    ]

    def test_beispiele(self):
        for fall, amzug, t, sitze, orte, wege, werte, bewertung, wahl in self.FAELLE:
            with self.subTest(fall):
                spiel = brett(amzug, t, orte, wege, werte, sitze)
                spiel.setmoveable()
                self.assertEqual(beweglich(spiel), set(bewertung))
                gewaehlt = spiel.choosepiece()
                figuren = spiel.spieler[amzug].figur
                self.assertEqual({k: figuren[k].wert for k in bewertung}, bewertung)
                self.assertTrue(all(figuren[k].wert == -100 for k in range(1, 5) if k not in bewertung))
                self.assertEqual(gewaehlt, wahl)

    def test_nichts_beweglich(self):
        spiel = brett(1, 3, {})
        spiel.setmoveable()
        self.assertEqual(spiel.choosepiece(), 0)
        self.assertEqual([spiel.spieler[1].figur[k].wert for k in range(1, 5)], [-100] * 4)


class Zugrecht(unittest.TestCase):
    """Legal moves and the forced moves, in the order they apply."""

    # (case, mover, throw, places, marked pieces, expected neu of some pieces)
    FAELLE = [
        ("Sechs, alle im Haus", 1, 6, {}, {1}, {1: 40, 2: 0, 3: 0, 4: 0}),
        ("Sechs holt die kleinste Hausfigur", 1, 6, {(1, 2): "T5", (1, 4): "T15"}, {1},
         {1: 40, 2: 11, 3: 0, 4: 21}),
        ("Schlagen geht vor Herauskommen", 1, 6, {(1, 2): "T5", (2, 1): "T11"}, {2}, {1: 40, 2: 11}),
        ("Herauskommen auf Gegner schlaegt auch", 1, 6,
         {(1, 2): "T5", (1, 3): "T20", (1, 4): "Z4", (2, 1): "T40", (3, 1): "T11"}, {1, 2},
         {1: 40, 2: 11, 3: 26}),
        ("Startfeld raeumen", 1, 3, {(1, 2): "T40", (1, 3): "T20", (1, 1): "Z4"}, {2}, {2: 3, 3: 23}),
        ("Startfeld blockiert durch eigene Figur", 1, 3, {(1, 2): "T40", (1, 3): "T3", (1, 1): "Z4"},
         {3}, {2: 0, 3: 6, 4: 0}),
        ("Feld 39 ins leere Ziel mit 1", 1, 1, {(1, 1): "T39"}, {1}, {1: 1}),
        ("Feld 39 ins leere Ziel mit 4", 1, 4, {(1, 1): "T39"}, {1}, {1: 4}),
        ("Feld 39 mit 5 zu weit", 1, 5, {(1, 1): "T39"}, set(), {1: 0}),
        ("eigenes Startfeld geht auf der Bahn weiter", 1, 3, {(1, 1): "T40", (1, 2): "Z4",
                                                              (1, 3): "Z3", (1, 4): "Z2"}, {1}, {1: 3}),
        ("vor besetztem Zielfeld 2: Bahn", 3, 1, {(3, 1): "T18", (3, 2): "Z2"}, {1, 2}, {1: 19, 2: 3}),
        ("vor besetztem Zielfeld 2: Feld 1", 3, 2, {(3, 1): "T18", (3, 2): "Z2"}, {1, 2}, {1: 1, 2: 4}),
        ("vor besetztem Zielfeld 2: belegt", 3, 3, {(3, 1): "T18", (3, 2): "Z2"}, set(), {1: 0}),
        ("vor besetztem Zielfeld 2: ueberspringt", 3, 4, {(3, 1): "T18", (3, 2): "Z2"}, set(), {1: 0}),
        ("im Ziel einen weiter", 1, 1, {(1, 1): "Z1", (1, 2): "Z3"}, {1, 2}, {1: 2, 2: 4}),
        ("im Ziel auf besetztes Feld", 1, 2, {(1, 1): "Z1", (1, 2): "Z3"}, set(), {1: 0, 2: 0}),
        ("im Ziel ueberspringen", 1, 3, {(1, 1): "Z1", (1, 2): "Z3"}, set(), {1: 0}),
        # Slot 2 is also track field 2, held by red: entering the home still captures nothing.
        ("ins Ziel schlaegt nie", 2, 3, {(2, 1): "T8", (2, 2): "T20", (1, 1): "T2"}, {1, 2},
         {1: 2, 2: 23}),
        ("ins Ziel verliert gegen einen Schlag", 2, 3,
         {(2, 1): "T8", (2, 2): "T20", (1, 1): "T2", (1, 2): "T23"}, {2}, {1: 2, 2: 23}),
        ("Bahn wickelt ueber 40", 3, 6, {(3, 1): "T37", (3, 2): "Z4", (3, 3): "Z3", (3, 4): "Z2"},
         {1}, {1: 3}),
    ]

    def test_faelle(self):
        for fall, amzug, t, orte, marken, neu in self.FAELLE:
            with self.subTest(fall):
                spiel = brett(amzug, t, orte)
                spiel.setmoveable()
                self.assertEqual(beweglich(spiel), marken)
                self.assertEqual(spiel.anzbeweglich, len(marken))
                figuren = spiel.spieler[amzug].figur
                self.assertEqual({k: figuren[k].neu for k in neu}, neu)

    def test_lueckenlos(self):
        for slots, erwartet in [((), True), ((4,), True), ((3, 4), True), ((2, 3, 4), True),
                                ((3,), False), ((1,), False), ((1, 4), False)]:
            with self.subTest(slots=slots):
                spiel = brett(1, 1, {(1, k): "Z%d" % q for k, q in enumerate(slots, start=1)})
                self.assertEqual(spiel.lueckenlos(1), erwartet)


class Zugfolge(unittest.TestCase):
    """The opening of a game worked out by hand: three tries, a six, forced moves, hand-over."""

    def test_eroeffnung(self):
        leer = ["H"] * 16

        def zeile(nr, werfer, t, k, orte):
            platz = list(leer)
            for index, ort in orte.items():
                platz[index] = ort
            return " ".join(["%d %d %d %d" % (nr, werfer, t, k)] + platz)

        erwartet = [
            zeile(1, 1, 2, 0, {}),
            zeile(2, 1, 6, 1, {0: "T40"}),               # out with the second try, one more throw
            zeile(3, 1, 4, 1, {0: "T4"}),                # start field must be cleared; turn passes
            zeile(4, 2, 3, 0, {0: "T4"}),
            zeile(5, 2, 1, 0, {0: "T4"}),
            zeile(6, 2, 5, 0, {0: "T4"}),                # third miss: back to red, now one throw
            zeile(7, 1, 6, 2, {0: "T4", 1: "T40"}),      # a six must bring a piece out
            zeile(8, 1, 2, 2, {0: "T4", 1: "T2"}),
            zeile(9, 2, 6, 1, {0: "T4", 1: "T2", 4: "T10"}),
        ]
        spur, spiel = erwartete_spur("CC--", 1, [2, 6, 4, 3, 1, 5, 6, 2, 6])
        self.assertEqual(spur, erwartet)
        self.assertEqual((spiel.amzug, spiel.wuerfe), (2, 1))
        self.assertEqual([spiel.stat[i].sechser for i in (1, 2)], [2, 1])


# ---------------------------------------------------------------------------
# Engine against model

def simulator():
    pfad = os.environ.get("KEGELHATZ_SIM")
    if pfad:
        return pfad
    for ordner in ("build", "build-engine", "build-modell"):
        pfad = os.path.join(WURZEL, ordner, "kegelhatz-sim")
        if os.access(pfad, os.X_OK):
            return pfad
    raise unittest.SkipTest("kegelhatz-sim not built; set KEGELHATZ_SIM")


SITZE = ["CCCC", "C-C-", "-CCC", "CC--", "---C", "C--C", "-C-C", "CCC-"]
SEEDS_JE_SITZE = 80


def wurfskript(zufall, anteil_sechs, sonst, laenge):
    """A reproducible throw list with a chosen share of sixes, for long six streaks."""
    r = random.Random(zufall)
    return [6 if r.random() < anteil_sechs else r.choice(sonst) for _ in range(laenge)]


def spiele():
    """(seats, simulator arguments) of every compared game."""
    liste = []
    for sitze in SITZE:
        for seed in range(1, SEEDS_JE_SITZE + 1):
            liste.append((sitze, ["--seats", sitze, "--seed", str(seed)]))
    for start in range(1, 5):
        for seed in range(500, 510):
            liste.append(("CCCC", ["--start", str(start), "--seed", str(seed)]))
    skripte = [
        ("C---", 1, [6] * 80),
        ("CC--", 2, [6] * 30 + [1, 2] * 20 + [6] * 30),
        ("CCCC", 3, wurfskript(1, 0.5, [1, 2, 3, 4, 5], 3000)),
        ("C--C", 4, wurfskript(2, 0.8, [1, 2, 3, 4, 5], 3000)),
        ("-CC-", 2, wurfskript(3, 0.15, [1, 2], 3000)),
        ("CCCC", 1, wurfskript(4, 0.3, [1, 5], 3000)),
    ]
    for sitze, start, wuerfe in skripte:
        liste.append((sitze, ["--seats", sitze, "--start", str(start),
                              "--dice", ",".join(map(str, wuerfe))]))
    return liste


def kurz(befehl):
    """The command line for a message, with a long throw list shortened."""
    return " ".join(a if len(a) < 80 else a[:60] + ",..." for a in befehl)


def vergleiche(sitze, argumente):
    """Runs one game; returns (first difference as text or None, model events)."""
    befehl = [simulator(), "--trace"] + argumente
    lauf = subprocess.run(befehl, capture_output=True, text=True, timeout=60)
    zeilen = lauf.stdout.splitlines()
    kopf = "game: %s\n" % kurz(befehl)
    if lauf.returncode != 0 or not zeilen:
        return kopf + "simulator failed (%d): %s" % (lauf.returncode, lauf.stderr.strip()), set()
    schluss = re.fullmatch(r"(\d+) games, (\d+) throws, .*", zeilen[-1])
    if not schluss:
        return kopf + "last line is no summary: %r" % zeilen[-1], set()
    spur = zeilen[:-1]
    wurfzeilen = [z.split() for z in spur if re.match(r"\d+ ", z)]
    if not wurfzeilen or any(len(w) != 20 for w in wurfzeilen):
        return kopf + "trace has no or malformed throw lines", set()
    if int(schluss.group(2)) != len(wurfzeilen) or int(schluss.group(1)) != spur.count("ende"):
        return kopf + "summary %r does not fit the trace" % zeilen[-1], set()

    vorher = []
    try:
        erwartet, spiel = erwartete_spur(sitze, int(wurfzeilen[0][1]),
                                         [int(w[2]) for w in wurfzeilen], vorher)
    except Exception as fehler:  # a model fault must still name the game and the throw
        return (kopf + "model failed at throw %d: %r\nboard before that throw (model):\n%s"
                % (len(vorher), fehler, vorher[-1] if vorher else "")), set()
    for nr in range(max(len(erwartet), len(spur))):
        soll = erwartet[nr] if nr < len(erwartet) else "(nothing)"
        ist = spur[nr] if nr < len(spur) else "(nothing)"
        if soll != ist:
            brett_davor = vorher[nr] if nr < len(vorher) else spiel.beschreibung()
            return (kopf + "line %d\nexpected: %s\nactual:   %s\nboard before that throw (model):\n%s"
                    % (nr + 1, soll, ist, brett_davor)), spiel.ereignisse
    return None, spiel.ereignisse


@functools.lru_cache(maxsize=None)
def ergebnisse():
    return [(argumente, *vergleiche(sitze, argumente)) for sitze, argumente in spiele()]


class MaschineGegenModell(unittest.TestCase):

    def test_jeder_wurf_wie_im_modell(self):
        for argumente, fehler, _ in ergebnisse():
            with self.subTest(kurz(argumente)):
                if fehler:
                    self.fail(fehler)

    def test_seltene_regeln_kommen_vor(self):
        # Without these situations the comparison above would prove little about them.
        gesehen = set().union(*(e for _, _, e in ergebnisse()))
        noetig = {"wahl", "schlag", "schlag_startfeld", "fertig", "fertig_mit_sechs",
                  "nicht_setzbar", "schlag_im_ziel_bewertet", "deckung", "deckung_ueber_40",
                  "alter_weg"}
        self.assertEqual(noetig - gesehen, set())


class MassstabGegenMaschine(unittest.TestCase):
    """The straightforward implementation the simulator's speed is measured
    against plays the simulator's games: same throws, same results per seat."""

    def test_same_games_same_results(self):
        schlicht = os.environ.get("KEGELHATZ_SCHLICHT")
        if not schlicht:
            self.skipTest("bench_schlicht not built (benchmarks off); set KEGELHATZ_SCHLICHT")
        for seed in ("1", "77", "18446744073709551615"):
            with self.subTest(seed=seed):
                argumente = ["--games", "400", "--seed", seed]
                masstab = subprocess.run([schlicht, *argumente, "--sitze"], capture_output=True,
                                         text=True, check=True).stdout.splitlines()
                maschine = json.loads(subprocess.run([simulator(), *argumente, "--json", "-"],
                                                     capture_output=True, text=True, check=True).stdout)
                self.assertEqual(masstab[0].split(" games/s")[0].rsplit(",", 1)[0],
                                 "400 games, %d throws" % maschine["wuerfe"])
                erwartet = ["%d %s %d %d %d %d" % (z["sitz"], " ".join(map(str, z["plaetze"])), z["gegnerraus"],
                                                   z["selbstraus"], z["sechser"], z["wuerfe"])
                            for z in maschine["sitze"]]
                self.assertEqual(masstab[1:], erwartet)


if __name__ == "__main__":
    unittest.main()
