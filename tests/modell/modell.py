"""Independent Python model of the Kegelhatz rules for computer-only games.

It replays a game from its seats, its starting player and its list of throws
and yields the same trace lines as `kegelhatz-sim --trace`, so the engine can
be compared with it throw by throw. Only the standard library is used.
"""

HAUS, BAHN, ZIEL = 0, 1, 2          # values of a piece's `ort`
MENSCH, COMPUTER, RAUS = 0, 1, 2    # values of a player's `art`
STARTFELD = {1: 40, 2: 10, 3: 20, 4: 30}


def naechstes_feld(f):
    """The track field after f; after 40 (and after 0, the house) comes 1."""
    return f % 40 + 1


class Figur:
    def __init__(self):
        self.ort = HAUS
        self.pos = 0
        self.neu = 0
        self.weg = 0
        self.wert = 0
        self.beweglich = 0


class Spieler:
    def __init__(self, nummer, art):
        self.nummer = nummer
        self.art = art
        self.start = STARTFELD[nummer]
        self.wert = 0
        self.ziel = [0] * 5            # home slots 1..4 hold a piece number, 0 = free
        self.figur = [None] + [Figur() for _ in range(4)]


class Statistik:
    def __init__(self):
        self.platz = 0
        self.gegnerraus = 0
        self.selbstraus = 0
        self.sechser = 0


class Spiel:
    """The game state; `wurf(t)` handles one throw of the player `amzug`."""

    def __init__(self, sitze="CCCC", beginner=None):
        if len(sitze) != 4 or any(c not in "C-" for c in sitze):
            raise ValueError("seats must be four characters of C and -")
        self.spieler = [None] + [Spieler(i, COMPUTER if sitze[i - 1] == "C" else RAUS)
                                 for i in range(1, 5)]
        if beginner is None:
            beginner = next((i for i in range(1, 5) if sitze[i - 1] == "C"), None)
        if beginner is None or self.spieler[beginner].art == RAUS:
            raise ValueError("the starting player must be a playing seat")
        self.besetzt = [0] * 41        # track fields 1..40: owning player, 0 = free
        self.feldfigur = [0] * 41      # track fields 1..40: piece number, 0 = free
        self.stat = [None] + [Statistik() for _ in range(4)]
        self.amzug = beginner
        self.wuerfe = 3                # nobody is out yet: three tries for a six
        self.platzzahl = 0
        self.wurfzahl = 0
        self.anzbeweglich = 0
        self.t = 0
        self.ende = False
        # What the throw handler did, for the coverage check of the tests.
        self.ereignisse = set()

    # ---- counting tests -------------------------------------------------

    def countreserve(self, p):
        return sum(1 for k in range(1, 5) if self.spieler[p].figur[k].ort == HAUS)

    def countsave(self, p):
        return sum(1 for k in range(1, 5) if self.spieler[p].figur[k].ort == ZIEL)

    def allout(self, p):
        return self.countreserve(p) + self.countsave(p) == 4

    def lueckenlos(self, p):
        ziel = self.spieler[p].ziel
        n = sum(1 for q in range(1, 5) if ziel[q] != 0)
        return n == 0 or all(ziel[q] != 0 for q in range(5 - n, 5))

    def allsave(self, p):
        return self.countsave(p) == 4

    def gegner_auf(self, f):
        """Whether track field f is held by a player other than the mover."""
        return self.besetzt[f] not in (0, self.amzug)

    # ---- legal moves ----------------------------------------------------

    def geht_ins_ziel(self, fig, s, t):
        """Whether a track piece's move ends in the home (reaches its start field from below)."""
        return fig.ort == BAHN and fig.pos < s <= fig.pos + t

    def moveable(self, k):
        p = self.amzug
        sp = self.spieler[p]
        s, t = sp.start, self.t
        fig = sp.figur[k]
        fig.neu = 0
        unterstes = next((q for q in range(1, 5) if sp.ziel[q] != 0), 5)
        ok, ziel = False, 0
        if fig.ort == HAUS:
            ok, ziel = t == 6 and self.besetzt[s] != p, s
        elif fig.ort == BAHN:
            f = fig.pos
            if self.geht_ins_ziel(fig, s, t):
                # The start field itself counts as home slot 1.
                ziel = f + t - s + 1
                ok = ziel < unterstes
            else:
                ziel = f + t - 40 if f + t > 40 else f + t
                ok = self.besetzt[ziel] != p
        elif fig.ort == ZIEL:
            q = fig.pos
            ziel = q + t
            ok = q <= 3 and ziel <= 4 and all(sp.ziel[j] == 0 for j in range(q + 1, ziel + 1))
        if ok:
            fig.neu = ziel
        return ok

    def schlaegt(self, k):
        """Whether piece k's evaluated move knocks out another player's piece."""
        sp = self.spieler[self.amzug]
        fig = sp.figur[k]
        if fig.neu == 0 or fig.ort == ZIEL or self.geht_ins_ziel(fig, sp.start, self.t):
            return False
        return self.gegner_auf(fig.neu)

    def setmoveable(self):
        p = self.amzug
        sp = self.spieler[p]
        s, t = sp.start, self.t
        figuren = [sp.figur[k] for k in range(1, 5)]
        for k in range(1, 5):
            sp.figur[k].beweglich = 1 if self.moveable(k) else 0

        # Only the lowest house piece may come out; the others lose destination too.
        im_haus = [f for f in figuren if f.ort == HAUS]
        erste = next((f for f in im_haus if f.beweglich == 1), None)
        if erste is not None:
            for f in im_haus[im_haus.index(erste) + 1:]:
                f.beweglich = 0
                f.neu = 0

        # A six must bring a piece out when the start field is not blocked by an own piece.
        if t == 6 and self.countreserve(p) > 0 and self.besetzt[s] != p:
            for f in figuren:
                f.beweglich = 0
            im_haus[0].beweglich = 1

        # An own piece on the start field must make room while others wait in the house.
        if self.besetzt[s] == p:
            k0 = sp.figur[self.feldfigur[s]]
            if k0.beweglich != 0 and self.countreserve(p) > 0:
                for f in figuren:
                    f.beweglich = 0
                k0.beweglich = 1

        # A possible capture must be made; it looks at destinations, not at the marks above.
        schlagend = [self.schlaegt(k) for k in range(1, 5)]
        if any(schlagend):
            for k, f in enumerate(figuren, start=1):
                if f.neu != 0 and f.ort != ZIEL:
                    f.beweglich = 1 if schlagend[k - 1] else 0

        self.anzbeweglich = sum(1 for f in figuren if f.beweglich != 0)

    # ---- executing a move ----------------------------------------------

    def countsteps(self, k):
        sp = self.spieler[self.amzug]
        f, s = sp.figur[k].pos, sp.start
        return f - s if f >= s else f - s + 40

    def positionswert(self, p):
        w = 0
        for k in range(1, 5):
            fig = self.spieler[p].figur[k]
            w += -5 if fig.ort == HAUS else fig.weg if fig.ort == BAHN else 50
        return w

    def naechster_spieler(self):
        """Hands the turn on to the next player still playing and sets its throws."""
        p = self.amzug
        for i in range(1, 5):
            kandidat = (p - 1 + i) % 4 + 1
            if self.spieler[kandidat].art != RAUS:
                self.amzug = kandidat
                break
        self.wuerfe = 3 if self.allout(self.amzug) and self.lueckenlos(self.amzug) else 1

    def setzen(self, k):
        """Moves piece k of the mover; returns the finishing place or 0."""
        p = self.amzug
        sp = self.spieler[p]
        s, t = sp.start, self.t
        fig = sp.figur[k]
        if fig.ort == HAUS:
            self.besetzt[s], self.feldfigur[s] = p, k
            fig.pos, fig.ort = s, BAHN
        elif fig.ort == BAHN and self.geht_ins_ziel(fig, s, t):
            f = fig.pos
            h = f + t - s + 1
            fig.pos, fig.ort = h, ZIEL
            self.besetzt[f] = self.feldfigur[f] = 0
            sp.ziel[h] = k
        elif fig.ort == BAHN:
            f = fig.pos
            d = f + t - 40 if f + t > 40 else f + t
            # Whatever stands on d is overwritten here and knocked out by the sweep below.
            self.besetzt[d], self.feldfigur[d] = p, k
            self.besetzt[f] = self.feldfigur[f] = 0
            fig.pos = d
        else:
            q = fig.pos
            fig.pos = q + t
            sp.ziel[q + t] = k
            sp.ziel[q] = 0
        fig.weg = self.countsteps(k) if fig.ort == BAHN else 0
        sp.wert = self.positionswert(p)

        # A piece whose field no longer names its owner was knocked out; its weg stays.
        for i in range(1, 5):
            for j in range(1, 5):
                opfer = self.spieler[i].figur[j]
                if opfer.ort == BAHN and opfer.pos > 0 and self.besetzt[opfer.pos] != i:
                    opfer.pos, opfer.ort = 0, HAUS
                    self.stat[i].selbstraus += 1
                    self.stat[p].gegnerraus += 1
                    self.ereignisse.add("schlag_startfeld" if fig.pos == s and fig.weg == 0
                                        else "schlag")

        platz = 0
        if self.allsave(p):
            self.platzzahl += 1
            platz = self.platzzahl
            self.stat[p].platz = platz
            sp.art = RAUS
            self.ereignisse.add("fertig_mit_sechs" if t == 6 else "fertig")
            # "Weiterspielen?" is always answered yes: only nobody left ends the game.
            if all(self.spieler[i].art == RAUS for i in range(1, 5)):
                self.ende = True
                self.wuerfe = 1
        if self.wuerfe == 0:
            self.naechster_spieler()
        return platz

    # ---- computer opponent ----------------------------------------------

    def startfeld_wert(self, i, volle, wenig):
        """The start-field amount for player i: `wenig` when i has nothing in the house
        or has nothing on the track and a packed home, else `volle`."""
        if self.countreserve(i) == 0 or (self.allout(i) and self.lueckenlos(i)):
            return wenig
        return volle

    def bewerte(self, k):
        p, t = self.amzug, self.t
        sp = self.spieler[p]
        fig = sp.figur[k]
        neu, pos = fig.neu, fig.pos
        if not 1 <= neu <= 40:
            # Every walk below ends on field neu; a marked piece without one is a model fault.
            raise AssertionError("piece %d of player %d is marked without a destination" % (k, p))
        andere = [self.spieler[i] for i in range(1, 5)
                  if i != p and self.spieler[i].art in (MENSCH, COMPUTER)]

        r = fig.weg
        if fig.ort == HAUS and fig.weg > 0:
            self.ereignisse.add("alter_weg")
        for o in andere:
            if neu == o.start:
                strafe = self.startfeld_wert(o.nummer, 36 + (40 if t == 6 else 0), 28)
                if t == 6:
                    strafe //= 2
                r -= strafe
        for o in andere:
            if pos == o.start:
                r += self.startfeld_wert(o.nummer, 36, 28)
        # neu is compared as a plain number, whether slot or field.
        if fig.weg > 30 and neu < 5:
            r += 80
        if fig.ort == ZIEL:
            r += 24 if neu == 4 or sp.ziel[neu + 1] != 0 else 12

        voraus, f = 0, neu
        for d in range(1, 25):
            f = naechstes_feld(f)
            if self.gegner_auf(f):
                voraus += (24 - d) // 2
        if voraus > 0:
            voraus += 4
        r += voraus

        ueberholt, f = 0, pos
        while True:
            f = naechstes_feld(f)
            if self.gegner_auf(f):
                ueberholt += 1
            if f == neu:
                break
        if ueberholt > 0:
            r -= 2 * ueberholt + 20

        if self.gegner_auf(neu):
            if fig.ort == ZIEL or self.geht_ins_ziel(fig, sp.start, t):
                self.ereignisse.add("schlag_im_ziel_bewertet")
            o = self.besetzt[neu]
            r += self.spieler[o].figur[self.feldfigur[neu]].weg + self.spieler[o].wert
            # Own pieces just beyond the victim cover the landing; fields 1..5 count as one stretch.
            deckung, f = False, neu
            while True:
                f = naechstes_feld(f)
                if self.besetzt[f] == p:
                    deckung = True
                if f >= 5:
                    break
            if deckung:
                r += 40
                self.ereignisse.add("deckung_ueber_40" if neu == 40 or neu < 4 else "deckung")
        fig.wert = r

    def choosepiece(self):
        sp = self.spieler[self.amzug]
        for k in range(1, 5):
            sp.figur[k].wert = -100
        for k in range(1, 5):
            if sp.figur[k].beweglich:
                self.bewerte(k)
        best, wahl = -100, 0
        for k in range(1, 5):
            if sp.figur[k].beweglich and sp.figur[k].wert > best:
                best, wahl = sp.figur[k].wert, k
        return wahl

    # ---- turn flow -------------------------------------------------------

    def wurf(self, t):
        """Handles one throw t of the player `amzug`; returns (moved piece or 0, finishing place or 0)."""
        if self.ende:
            raise RuntimeError("the game is over")
        if not 1 <= t <= 6:
            raise ValueError("a throw is 1..6")
        p = self.amzug
        self.t = t
        self.wurfzahl += 1
        self.setmoveable()
        if t < 6:
            self.wuerfe -= 1
        else:
            self.stat[p].sechser += 1
            if self.wuerfe > 1:
                self.wuerfe = 1
            if self.wuerfe == 1 and self.countreserve(p) == 0 and self.anzbeweglich == 0:
                # "Nicht setzbar!": a useless six with nobody in the house ends the turn.
                self.wuerfe = 0
                self.ereignisse.add("nicht_setzbar")
        if self.anzbeweglich == 0:
            if self.wuerfe == 0:
                self.naechster_spieler()
            return 0, 0
        if self.anzbeweglich == 1:
            k = next(k for k in range(1, 5) if self.spieler[p].figur[k].beweglich)
        else:
            k = self.choosepiece()
            self.ereignisse.add("wahl")
        return k, self.setzen(k)

    # ---- trace ------------------------------------------------------------

    def orte(self):
        """The 16 places in trace notation, players 1..4, pieces 1..4."""
        out = []
        for i in range(1, 5):
            for k in range(1, 5):
                fig = self.spieler[i].figur[k]
                out.append("H" if fig.ort == HAUS else
                           "T%d" % fig.pos if fig.ort == BAHN else "Z%d" % fig.pos)
        return out

    def beschreibung(self):
        """A readable picture of the state, for failure messages."""
        zeilen = ["am Zug %d, Wuerfe %d" % (self.amzug, self.wuerfe)]
        orte = self.orte()
        for i in range(1, 5):
            sp = self.spieler[i]
            zeilen.append("Spieler %d (art %d, wert %d): %s  weg %s" % (
                i, sp.art, sp.wert, " ".join(orte[4 * i - 4:4 * i]),
                [sp.figur[k].weg for k in range(1, 5)]))
        return "\n".join(zeilen)


def erwartete_spur(sitze, beginner, wuerfe, vorher=None):
    """The trace lines the simulator should print for these throws.

    `vorher`, when given, is a list that receives the state description before
    each throw, so a failure can show the board the throw was made on.
    """
    spiel = Spiel(sitze, beginner)
    zeilen = []
    for t in wuerfe:
        if spiel.ende:
            break
        if vorher is not None:
            vorher.append(spiel.beschreibung())
        werfer = spiel.amzug
        k, platz = spiel.wurf(t)
        zeilen.append(" ".join(["%d %d %d %d" % (spiel.wurfzahl, werfer, t, k)] + spiel.orte()))
        if platz:
            zeilen.append("platz %d %d" % (werfer, platz))
        if vorher is not None:
            # Extra lines after the throw line still belong to that throw's board.
            vorher.extend([vorher[-1]] * (len(zeilen) - len(vorher)))
    if spiel.ende:
        zeilen.append("ende")
        for i in range(1, 5):
            s = spiel.stat[i]
            zeilen.append("stat %d %d %d %d %d" % (i, s.platz, s.gegnerraus, s.selbstraus, s.sechser))
        zeilen.append("wurfzahl %d" % spiel.wurfzahl)
    return zeilen, spiel
