"""The facts a player is told about a position, worked out with the rule model.

For a position (a line of the notation, read by `aus_zeile`), the fields
each piece still has to go, the nearest other pieces behind and ahead, every
hit each seat's next throw can make and what each possible move of the seat
to move leads to, by the model's own move rules (modell.py: marks,
compulsory capture, the lowest piece out of the house, the move itself with
its knock-out). The model test compares the engine's facts with these; the
Orca test compares what is spoken with them.
"""

import copy

from modell import BAHN, COMPUTER, HAUS, MENSCH, RAUS, ZIEL, Spiel


def aus_zeile(zeile):
    """(seats, turn, throw) of a line of the notation: each seat (kind,
    places) as written, places None for a seat nobody plays."""
    sitzteil, zug, _, wurf = zeile.split(" ")
    sitze = []
    for s in sitzteil.split("/"):
        if s == "-":
            sitze.append(("-", None))
            continue
        art, kegel = s.split(":")
        sitze.append((art, kegel.split("=")[0].split(",")))
    return sitze, int(zug), int(wurf)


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
    # Only pieces on the same way: one behind whose way passes mine before
    # its home (its way ends on the field before its start), one ahead that
    # my way reaches before mine.
    weg = lambda f: (f - spiel.spieler[spiel.besetzt[f]].start) % 40  # noqa: E731
    hinten = next((d for d in range(1, 40) if fremd((fig.pos - d - 1) % 40 + 1)
                   and weg((fig.pos - d - 1) % 40 + 1) + d < 40), 0)
    vorn = next((d for d in range(1, 40) if fremd((fig.pos + d - 1) % 40 + 1) and fig.weg + d < 40), 0)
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


def gefahren(spiel, p, k):
    """[seat, distance] of every hit on piece k of seat p, one for each piece
    that can make it, the nearest first: the lowest throw, a piece on the
    track before one from the house, the lower seat first; distance 0 from
    the house."""
    alle = [t for q in range(1, 5) if q != p for t in treffer(spiel, q) if t[4] == p and t[5] == k]
    alle.sort(key=lambda t: (2 * t[3] + (t[2] == 0), t[0]))
    return [[t[0], 0 if t[2] == 0 else t[3]] for t in alle]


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
            vorher = gefahren(spiel, p, k) if fig.ort == BAHN else []
            danach = copy.deepcopy(probe)
            danach.setzen(k)
            for i in range(1, 5):
                danach.spieler[i].art = spiel.spieler[i].art
            wo = gefahren(danach, p, k) if nach <= 40 else []
            alle.append([t, k, nach, int(schlaegt), wo, int(bool(vorher) and not wo),
                         int(von <= 40 and nach > 40), int(von == sp.start and danach.countreserve(p) > 0)])
    return alle


def fakten(spiel):
    return {
        "rest": [[rest(spiel, p, k) for k in range(1, 5)] for p in range(1, 5)],
        "abstand": [[abstand(spiel, p, k) for k in range(1, 5)] for p in range(1, 5)],
        "treffer": [t for q in range(1, 5) for t in treffer(spiel, q)],
        "folgen": folgen(spiel),
    }
