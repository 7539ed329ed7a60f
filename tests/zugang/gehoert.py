#!/usr/bin/env python3
"""Two whole games heard through Orca, the screen reader, as a blind player hears them.

Runs under `umgebung.py --ton` (Xvfb, a D-Bus session with the accessibility
bus, a PulseAudio null sink). Starts speech-dispatcher and Orca on its
defaults (vorleser.py), then the program with seeded dice (the probe: the
real windows, the game's records and events on standard output when asked)
and plays by keys only (xdotool key): red a human, yellow the computer,
green and blue not playing; a message box is answered with Return. The
first game is played on "aus" (red throws for both with Space, as a player
does there; "Weiterspielen?": yes, to the end), the second, right after it,
on "halb" at the fastest speed (the computer throws by itself, waiting for
the speech; "Weiterspielen?": no, which keeps the run short).

The probe's events (throws, moves, knock-outs, places, with their times:
compared from the records, not from anything the window says) are the
truth. After each step the test waits, before the next key (which would
silence Orca), until Orca has said what that step must say:
- every throw made by key, with its number: "5, 2 auf 11.", "2, noch
  2 Würfe.";
- every turn the computer plays by itself, as one utterance with each of its
  throws in order, sixes included, its thrower named once: "GELB würfelt
  6, 1 aus dem Haus auf 10. 3, auf 13.", after the human's turn
  when the turn passes to red ("Am Zug ist ROT. GELB würfelt …");
- every knock-out, whoever made it: "…, wirft ROT raus";
- every time the turn comes to red: "Am Zug ist ROT.", within 2 s of the turn
  coming (the time of the event against the time in Orca's log);
- every choice with its options ("Wähle einen Kegel. …" and each piece that
  may move with its way) and the piece the frame starts on ("Rahmen auf
  Kegel 2."); at every other choice the arrow key's line for the next
  piece, as the choice said its option;
- the finisher, once (its box, not a line beside it): "ROT ist fertig, Platz 1.";
- the statistics as the window opens, with the focus on "weiter": the
  places with names, knock-outs both ways, sixes, the throws and the share
  of sixes, counted here from the events; for the second game only that
  game's;
- nothing stale: between "ok" for the second game and the box that says
  who begins, nothing of the first game is said;
- the names in the start window read whole and once when the focus passes them;
- what the voice got (speech-dispatcher's log after its symbol tables,
  Orca on its default punctuation level, a German voice): no line of the
  program's spoken with a punctuation mark as a word ("Doppelpunkt",
  "Semikolon", "Runde Klammer auf", "Stern" …).
At the end it prints what Orca said, in short, and its figures: the median
length of an utterance of a throw with its move (without Orca's word for the
notification role), how often the focus was read, the time to hear red's
turn; and per game what the voice got: seconds spoken (as played, and as
sent with a cut line counted whole), lines, the median characters of a
line, the lines and words of spoken punctuation, the time from red's turn
coming to the voice reaching "Am Zug", the seconds of red's own turns; and
the same for the announcer's own lines alone (throws, moves, turns).
`--ganz` plays the second game to its end too (for measuring whole games);
`--nur aus` or `--nur halb` plays that one game alone, to its end, so the
two can be measured side by side.
Orca, speech-dispatcher and the program are ended in every case.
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

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)
sys.path.insert(0, os.path.join(HIER, "..", "..", "tools"))
import stimme  # noqa: E402
import vorleser  # noqa: E402
import xanzeige  # noqa: E402

START_TITEL = "Kegelhatz  *  Version 3.1"
SPIEL_TITEL = "Kegelhatz.  *    Version 3.1"
FARBE = {1: "Rot", 2: "Gelb", 3: "Grün", 4: "Blau"}
MENSCH, COMPUTER, KEINER = 0, 1, 2
# How long a line may take from the event to Orca's speech (a computer's
# turn waits for the speech before it).
FRIST = 15
# How soon red must hear that it is its turn, in seconds.
ZUG_FRIST = 2.0
# The word Orca says before a notification (Qt 6.4 announces through one).
ROLLE = "Benachrichtigung "



class Fehler(Exception):
    pass


# Whether the program says a finisher's place after the move too (--platz-angesagt).
PLATZ_ANGESAGT = False

def rufname(z, p):
    # The marks that keep a name's writing direction are not spoken.
    n = re.sub("[\u2066-\u2069]", "", z["spieler"][p - 1]["name"]).strip()
    return n or FARBE[p]


def name(z, p):
    """The player as the window names it: the name; the colour after it
    only where another seat in the game has the same name."""
    n = rufname(z, p)
    if n.casefold() == FARBE[p].casefold():
        return n
    gleich = [q for q in range(1, 5) if q != p and z["spieler"][q - 1]["art"] != KEINER
              and rufname(z, q).casefold() == n.casefold()]
    return "%s %s" % (n, FARBE[p]) if gleich else n


def ohne_rolle(zeile):
    return zeile[len(ROLLE):] if zeile.startswith(ROLLE) else zeile


# The lines are matched also in the words the program used before they were
# worded for the ear ("GELB: 5; 6, …", "Am Zug: ROT.", "Wähle einen Kegel:
# 1 …; 2 …"), so the same script measures a build from before; such a build
# fails on its punctuation, which the voice speaks as words.
WURF_KOPF = r"(?:: | würfelt )"
AM_ZUG = r"Am Zug(?:: | ist )"


# A move as the announcer words it, with "Kegel", "Feld" and the field left
# or without.
ZUG_WORTE = re.compile(r"\b(?:von (?:Feld )?\d+ (?:auf|ins Ziel)|aus dem Haus auf|im Ziel (?:von|auf)|\d (?:ins Ziel|auf \d+))\b")


def ohne_satzzeichen(text):
    return " ".join(re.sub(r"[:;,]", " ", text).split())


def uhrzeit():
    """Now in seconds of the day, the clock of Orca's and
    speech-dispatcher's logs and of the probe's events."""
    t = time.localtime()
    return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec + time.time() % 1


def wurf_gesagt(wer, t):
    """A line that says a throw made by key: "5, …" or "5." (the thrower
    named first when its turn was not just said: "GELB würfelt 5, …")."""
    muster = re.compile(r"^(?:%s%s)?%d[.,]" % (re.escape(wer), WURF_KOPF, t))
    return lambda zeile: bool(muster.match(ohne_rolle(zeile)))


def runde_wuerfe(wer, zeile):
    """The throws a computer's turn said in one utterance: its name once,
    then each throw a sentence led by its number ("GELB würfelt 6, 1 aus
    dem Haus auf 10. 3, auf 13."), maybe after the next player's turn
    ("Am Zug ist ROT. GELB würfelt …"); [] for another line."""
    zeile = ohne_rolle(zeile)
    kopf = re.match(r"(?:%s\S+(?: \S+)?\. )?%s%s" % (AM_ZUG, re.escape(wer), WURF_KOPF), zeile)
    if not kopf:
        return []
    wuerfe = []
    for satz in re.split(r"\. |; ", zeile[kopf.end():]):
        m = re.match(r"(\d)\b", satz)
        if not m:
            break
        wuerfe.append(int(m.group(1)))
    return wuerfe


class Programm:
    def __init__(self, probe, assets, saat, ordner, env):
        self.log = open(os.path.join(ordner, "programm.log"), "w+")
        self.proc = subprocess.Popen([probe, str(saat)], cwd=assets, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=self.log, env=env)

    def frage(self, was):
        if self.proc.poll() is not None:
            raise Fehler("das Programm endete mit %d" % self.proc.returncode)
        self.proc.stdin.write(was.encode() + b"\n")
        self.proc.stdin.flush()
        bereit, _, _ = select.select([self.proc.stdout], [], [], 20)
        if not bereit:
            raise Fehler("das Programm antwortet nicht")
        return json.loads(self.proc.stdout.readline())

    def zustand(self):
        return self.frage("zustand")

    def ereignisse(self):
        return self.frage("ereignisse")


class Partie:
    def __init__(self, prog, orca, env):
        self.prog, self.orca, self.env = prog, orca, env
        self.ereignisse = []
        self.wahlen = []
        # Where the spoken lines have been matched up to: what must be said
        # is said in order.
        self.gehoert_bis = 0
        self.gehoert = []
        # The game being played: its mode, its seats' kinds as it began, the
        # first of its events and of Orca's lines, the computer's throws of
        # the turn under way, the times to hear red's turn.
        self.modus = "aus"
        self.arten = {}
        self.spielbeginn = 0
        self.zeilenbeginn = 0
        self.runde = []
        self.nach_runde = []
        self.zugzeiten = []
        self.computersechser = 0
        # This game's first line of Orca's and the finishers it heard.
        self.spielzeilen = 0
        self.fertige = []
        # "Weiterspielen?" answered no on "halb" unless whole games are played.
        self.ganz = False
        self.geduldig = False
        # Each game: its mode and when it began and ended (seconds of the
        # day, the clock of the speech logs).
        self.partien = []

    # --- keys ---
    def taste(self, *tasten):
        """Keys at a player's pace: each once Orca has caught up; a patient
        player (`geduldig`) also lets the voice finish first, as a blind
        player does (a key cuts what it is saying)."""
        for t in tasten:
            if self.geduldig:
                self.orca.stimme_still()
            subprocess.run(["xdotool", "key", "--clearmodifiers", t], env=self.env, check=True, timeout=20)
            self.orca.ruhig()

    def fenster_fokus(self, titel):
        muster = "^%s$" % re.escape(titel)
        for _ in range(100):
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", muster],
                                 capture_output=True, text=True, env=self.env, timeout=20).stdout.split()
            if ids:
                subprocess.run(["xdotool", "windowfocus", "--sync", ids[0]], env=self.env, timeout=20)
                return
            time.sleep(0.1)
        raise Fehler("kein Fenster %r" % titel)

    def fokus(self, pfad, taste="Tab"):
        for _ in range(20):
            if self.prog.zustand()["fokusPfad"] == pfad:
                return
            self.taste(taste)
            time.sleep(0.05)
        raise Fehler("der Fokus kam nicht auf %s (ist %s)" % (pfad, self.prog.zustand()["fokusPfad"]))

    def warte(self, bedingung, was, sekunden=15):
        ende = time.monotonic() + sekunden
        while time.monotonic() < ende:
            r = bedingung()
            if r:
                return r
            time.sleep(0.03)
        raise Fehler("%s kam nicht binnen %d s" % (was, sekunden))

    # --- what Orca says ---
    def hoere(self, soll, was, neu=False):
        """Waits until Orca has said `soll` (a string or a test on a line)
        after what was heard before (`neu`: in a line after the last one
        heard, as what begins an utterance); the line found."""
        pruefe = soll if callable(soll) else (lambda zeile: soll in zeile)

        def gefunden():
            zeilen = self.orca.gesagt()
            von = self.gehoert_bis + 1 if neu and self.gehoert else self.gehoert_bis
            for i in range(von, len(zeilen)):
                if pruefe(zeilen[i]):
                    # A line already heard can hold more that is due.
                    if i != self.gehoert_bis or not self.gehoert:
                        self.gehoert.append(zeilen[i])
                    self.gehoert_bis = i
                    self.gefunden_bei = i
                    return zeilen[i]
            return None
        try:
            zeile = self.warte(gefunden, "Orcas Ansage %s" % was, FRIST)
        except Fehler:
            zuletzt = self.orca.gesagt()[self.gehoert_bis:][-8:]
            raise Fehler("Orca sagte nicht %s (%r); zuletzt gesagt: %s; zuletzt angesagt: %r"
                         % (was, soll, zuletzt, self.prog.zustand()["ansage"]))
        return zeile

    def runde_pruefen(self, z):
        """The computer's throws since the last look, heard in order, each
        with its number: one utterance a turn (a seat that plays alone has
        several turns in a row)."""
        erste = None
        while self.runde:
            wer = name(z, self.runde[0][0])
            rest = [t for p, t in self.runde if p == self.runde[0][0]]

            def passt(zeile):
                wuerfe = runde_wuerfe(wer, zeile)
                return bool(wuerfe) and rest[:len(wuerfe)] == wuerfe
            zeile = self.hoere(passt, "zum Zug von %s mit %s" % (wer, rest), neu=True)
            self.runde = self.runde[len(runde_wuerfe(wer, zeile)):]
            erste = self.gefunden_bei if erste is None else erste
        # Its knock-outs, in the lines of the turn.
        for soll, was in self.nach_runde:
            zeilen = self.orca.gesagt()[erste:self.gehoert_bis + 1] if erste is not None else []
            if not any(soll in zeile for zeile in zeilen):
                raise Fehler("Orca sagte nicht %s (%r) im Zug des Computers: %s" % (was, soll, zeilen))
        self.nach_runde = []

    def hole_ereignisse(self, z):
        """The events since the last look, each heard as it must be."""
        for e in self.prog.ereignisse():
            self.ereignisse.append(e)
            if e["art"] == "wurf":
                selbst = self.modus == "halb" and self.arten[e["p"]] == COMPUTER
                if self.runde and (not selbst or self.runde[0][0] != e["p"]):
                    self.runde_pruefen(z)
                if selbst:
                    self.runde.append((e["p"], e["t"]))
                    self.computersechser += e["t"] == 6
                else:
                    self.hoere(wurf_gesagt(name(z, e["p"]), e["t"]), "zum Wurf %d" % e["n"], neu=True)
            elif e["art"] == "raus" and self.runde and self.runde[0][0] == e["p"]:
                # Said in the computer's turn, once that is heard.
                self.nach_runde.append(("wirft %s raus" % name(z, e["opfer"]), "zum Rauswurf"))
            elif e["art"] == "raus":
                self.hoere("wirft %s raus" % name(z, e["opfer"]), "zum Rauswurf")
            elif e["art"] == "amzug" and e["n"] > 0:
                self.runde_pruefen(z)
                if self.arten[e["p"]] == MENSCH:
                    muster = re.compile(AM_ZUG + re.escape(name(z, e["p"])) + r"\.")
                    self.hoere(lambda zeile: bool(muster.search(zeile)), "zum Zug von %s" % name(z, e["p"]))
                    gesprochen = self.orca.zeiten[self.gefunden_bei]
                    if gesprochen is not None:
                        self.zugzeiten.append(gesprochen - e["zeit"] / 1000.0)
            elif e["art"] == "platz" and e["platz"]:
                self.runde_pruefen(z)
                fertig = "%s ist fertig, Platz %d." % (name(z, e["p"]), e["platz"])
                self.hoere(fertig, "zum Platz")
                self.fertige.append(fertig)

    # --- the choice ---
    def waehle(self, z):
        p = z["amzug"]
        figuren = z["spieler"][p - 1]["figuren"]
        start = z["spieler"][p - 1]["start"]
        markiert = [k for k in range(1, 5) if figuren[k - 1][2]]
        if len(markiert) < 2:
            raise Fehler("SETZEN mit der Wahl %s" % markiert)

        def weg(k):
            o, pos, _ = figuren[k - 1]
            return -1 if o == 0 else (pos - start + 40) % 40 if o == 1 else 100 + pos
        self.hole_ereignisse(z)
        # "Wähle einen Kegel. 2 von 5 auf 7. 1 aus dem Haus auf 40.
        # 3 im Ziel …": one option for each marked piece, each a sentence led
        # by its number.
        def mit_allen(zeile):
            m = re.search(r"Wähle einen Kegel[.:]", zeile)
            if not m:
                return False
            rest = zeile[m.end():]
            if m.group(0).endswith(":"):
                rest = rest.split(".", 1)[0]
            genannt = [int(m.group(1)) for m in re.finditer(r"(?:^|[.;])\s*(\d) (?:von|aus|im)\b", rest)]
            return sorted(genannt) == sorted(markiert)
        zeile = self.hoere(mit_allen, "zur Wahl zwischen den Kegeln %s" % markiert)
        # It ends on the piece the frame starts on, the first along the way.
        reihe = sorted(markiert, key=weg)
        if "Rahmen auf Kegel %d." % reihe[0] not in zeile:
            raise Fehler("die Wahl nennt nicht den Rahmen auf Kegel %d: %r" % (reihe[0], zeile))
        if len(self.wahlen) % 2 == 1:
            # Every other choice: the arrow key says the next piece's option
            # as the choice said it.
            optionen = {int(m.group(1)): m.group(0) for m in
                        re.finditer(r"(?<=\. )(\d) (?:von|aus|im)\b[^.]*", zeile.split("Wähle einen Kegel", 1)[1])}
            soll = "Kegel " + optionen[reihe[1]]
            self.taste("Right")
            self.hoere(soll, "zur Pfeiltaste auf Kegel %d" % reihe[1], neu=True)
        self.wahlen.append((z["wurfzahl"], markiert))
        k = max(markiert, key=weg)
        self.taste(str(k))
        self.warte(lambda: self.prog.zustand()["tipsetzen"] != "SETZEN", "der Zug von Kegel %d" % k)

    # --- the game ---
    def einrichten(self):
        self.fenster_fokus(START_TITEL)
        anfang = len(self.orca.gesagt())
        # Yellow the computer, green and blue not playing: the second and
        # third item of their groups.
        for gruppe, schritte in (("radio2", 1), ("radio3", 2), ("radio4", 2)):
            self.fokus(gruppe + "/item0")
            for _ in range(schritte):
                self.taste("Right")
            self.warte(lambda: self.prog.zustand()["fokusPfad"] == "%s/item%d" % (gruppe, schritte),
                       "die Wahl in %s" % gruppe, 5)
        # The names the Tab walk passed are read whole, never a letter
        # short ("RO" for "ROT").
        gesagt = [ohne_rolle(zeile).strip() for zeile in self.orca.gesagt()]
        for n in ("ROT", "GELB", "GRÜN", "BLAU"):
            if n[:-1] in gesagt:
                raise Fehler("Orca las den Namen %r als %r" % (n, n[:-1]))
        if not any("GELB" in zeile for zeile in gesagt):
            raise Fehler("Orca las den Namen GELB nicht (gesagt: %s)" % gesagt[-20:])
        # The walk entered each name field once, and each is read once: the
        # text a Tab selects is not said again for its selection.
        for n in ("ROT", "GELB", "GRÜN", "BLAU"):
            mal = sum(len(re.findall(r"\b%s\b" % n, zeile)) for zeile in gesagt[anfang:])
            if mal != 1:
                raise Fehler("Orca las den Namen %s %d-mal, als der Fokus einmal hinkam: %s"
                             % (n, mal, gesagt[anfang:]))
        self.fokus("Form2/ok")
        self.taste("Return")

    def spiele(self, modus, erstes=True):
        """One game on `modus`; the first sets up the seats, the second
        starts with them as they are."""
        self.partien.append([modus, uhrzeit(), None, len(self.ereignisse)])
        try:
            return self._spiele(modus, erstes)
        finally:
            self.partien[-1][2] = uhrzeit()

    def _spiele(self, modus, erstes):
        self.modus = modus
        self.spielbeginn = len(self.ereignisse)
        self.spielzeilen = len(self.orca.gesagt())
        self.fertige = []
        self.runde = []
        if erstes:
            self.einrichten()
        else:
            self.fenster_fokus(START_TITEL)
            self.fokus("Form2/ok")
            self.zeilenbeginn = len(self.orca.gesagt())
            self.gehoert_bis = self.zeilenbeginn
            self.taste("Return")
        z = self.warte(lambda: (lambda s: s if s["meldung"] else None)(self.prog.zustand()), "die Ansage des Beginners")
        self.arten = {p: z["spieler"][p - 1]["art"] for p in range(1, 5)}
        self.namen = {p: name(z, p) for p in range(1, 5)}
        self.partien[-1].append(dict(self.arten))
        self.partien[-1].append(dict(self.namen))
        if not erstes:
            # Nothing of the first game between "ok" and the box of who
            # begins (open now).
            self.orca.ruhig()
            # The new game's window may be read before its box: its turn is
            # the beginner's.
            beginner = re.escape(name(z, z["amzug"]))
            alt = [zeile for zeile in self.orca.gesagt()[self.zeilenbeginn:]
                   if re.search(r"\bKegel\b|Am Zug|fertig|Spielende|Wähle",
                                re.sub(r"Am Zug ist %s\b" % beginner, "", zeile))]
            if alt:
                raise Fehler("zu Beginn des zweiten Spiels sagte Orca noch: %s" % alt)
            self.gehoert_bis = len(self.orca.gesagt()) - 1
        self.fenster_fokus("Kegelhatz")
        self.taste("Return")
        self.fenster_fokus(SPIEL_TITEL)
        self.warte(lambda: self.prog.zustand()["fokus"] == "wuerfeln", "der Fokus auf \"würfeln\"")
        if modus == "halb":
            # The computer throws by itself, at the fastest speed.
            self.fokus("auto/item0")
            self.taste("Down")
            self.warte(lambda: self.prog.zustand()["fokusPfad"] == "auto/item1", "\"halb\"", 20)
            while self.prog.zustand()["tempo"] < 100:
                self.taste("plus")
                time.sleep(0.05)
            self.fokus("Form1/wuerfeln")

        # A patient player listens to every line to its end.
        ende = time.monotonic() + (3000 if self.geduldig else 420)
        while time.monotonic() < ende:
            z = self.prog.zustand()
            self.hole_ereignisse(z)
            if "Form1" not in z["sichtbar"] and not z["meldung"]:
                return z
            if z["meldung"]:
                self.fenster_fokus("Kegelhatz")
                # "Weiterspielen?": yes, to the last place, in the first
                # game; no in the second (its key: the mnemonic of "Nein").
                self.taste("n" if z["meldung"] == "Weiterspielen?" and self.modus == "halb" and not self.ganz
                           else "Return")
                self.warte(lambda: self.prog.zustand()["meldung"] != z["meldung"], "das Ende der Meldung")
                # The window manager's part: the game window is active again.
                nach = self.prog.zustand()
                if not nach["meldung"] and "Form1" in nach["sichtbar"]:
                    self.fenster_fokus(SPIEL_TITEL)
                continue
            mensch = z["spieler"][z["amzug"] - 1]["art"] == MENSCH
            if mensch and z["tipsetzen"] == "SETZEN" and not z["wuerfeln"]:
                self.waehle(z)
                continue
            if not z["wuerfeln"]:
                time.sleep(0.03)
                continue
            # Space throws on "würfeln" and on the board, where a choice
            # leaves the focus.
            if z["fokus"] not in ("wuerfeln", "DrawGrid1"):
                self.fokus("Form1/wuerfeln")
            # The computer's turn waits for "würfeln" only when "halb" came
            # during it; from then on it throws by itself.
            self.taste("space")
            self.warte(lambda: self.prog.zustand()["wurfzahl"] > z["wurfzahl"], "der Wurf")
        raise Fehler("das Spiel ist nach 7 Minuten nicht vorbei")

    def zahlen(self, von):
        """Orca's figures from line `von` on: the median length of an
        utterance of a throw with its move, and how often the board or the
        throw button was read on taking the focus."""
        zeilen = [ohne_rolle(z) for z in self.orca.gesagt()[von:]]
        zuege = sorted(len(z) for z in zeilen if ZUG_WORTE.search(z) and "Wähle" not in z)
        fokus = sum(1 for z in zeilen if z.startswith(("Spielbrett", "würfeln Druckknopf")))
        median = (zuege[len(zuege) // 2] + zuege[(len(zuege) - 1) // 2]) / 2 if zuege else 0
        return len(zuege), median, fokus

    def statistik(self, z, ende=True):
        """The results of this game only, spoken as the statistics window
        opens, counted from its events; then back to the start window, and
        at the `ende` out of the program."""
        self.runde_pruefen(z)
        diese = self.ereignisse[self.spielbeginn:]
        mit = [p for p in range(1, 5) if self.arten[p] != KEINER]
        platz = {e["p"]: e["platz"] for e in diese if e["art"] == "platz" and e["platz"]}
        wuerfe = [e for e in diese if e["art"] == "wurf"]
        sechser = {p: sum(1 for e in wuerfe if e["p"] == p and e["t"] == 6) for p in mit}
        raus = [e for e in diese if e["art"] == "raus"]
        teile = ["Spielende."]
        for p in sorted(mit, key=lambda p: platz.get(p, 99)):
            teile.append("Platz %d %s." % (platz[p], name(z, p)) if p in platz else "Ohne Platz %s." % name(z, p))
        for p in mit:
            teile.append("%s, Gegner raus %d, selbst raus %d, Sechser %d." % (
                name(z, p), sum(1 for e in raus if e["p"] == p), sum(1 for e in raus if e["opfer"] == p),
                sechser[p]))
        teile.append("%d Würfe gesamt davon %d%% Sechsen." % (len(wuerfe), sum(sechser.values()) * 100 // len(wuerfe)))
        soll = " ".join(teile)
        # The window manager's part: the new window becomes the active one.
        self.fenster_fokus("Statistik zu - Kegelhatz")
        # The first results heard are this game's.
        self.hoere("Spielende.", "zur Statistik")
        # Each finisher once: the box that says it is not said again by
        # another line (the statistics say "Platz 1 ROT", not these words).
        # Where the program also says it after the move (with Qt 6.8, as
        # Orca 48 cuts the box's reading with the key that made the move),
        # that line and the box's, no more.
        zeilen = self.orca.gesagt()[self.spielzeilen:]
        for fertig in self.fertige:
            mal = [zeile for zeile in zeilen if fertig in zeile]
            if not (len(mal) == 1 or (PLATZ_ANGESAGT and len(mal) == 2)):
                raise Fehler("Orca sagte %r %d-mal: %s" % (fertig, len(mal), mal))
        if ohne_satzzeichen(soll) not in ohne_satzzeichen(self.orca.gesagt()[self.gefunden_bei]):
            self.hoere(lambda zeile: ohne_satzzeichen(soll) in ohne_satzzeichen(zeile), "zur Statistik")
            raise Fehler("die Statistik sagte zuerst %r" % self.gehoert[-2])
        nach = self.prog.zustand()
        if nach["fokus"] != "Button1":
            raise Fehler("beim Ergebnis steht der Fokus auf %r, nicht auf \"weiter\"" % nach["fokus"])
        # "weiter", then "Ende" in the start window: the program ends.
        self.taste("space")
        self.warte(lambda: "Form2" in self.prog.zustand()["sichtbar"], "das Startfenster")
        if not ende:
            return
        self.fenster_fokus(START_TITEL)
        self.fokus("Form2/cancel")
        self.taste("space")
        fehler = xanzeige.nach_ende(self.prog.proc)
        if fehler:
            raise Fehler(fehler)


def mit_orca(praefix, probe, assets, saat, spiel):
    """Starts Orca and the probe with game seed `saat`, runs `spiel(prog,
    orca, env)` and ends both; a `Fehler` it raises fails the test. Returns
    the exit code: 0 passed, 1 failed, 77 skipped (a tool or Orca missing)."""
    for werkzeug in ("xdotool", "orca", "speech-dispatcher"):
        if not shutil.which(werkzeug):
            print("ÜBERSPRUNGEN: %s fehlt (./setup.sh --tests installiert es)" % werkzeug)
            return 77
    if "PULSE_SERVER" not in os.environ:
        print("FEHLER: kein Tonserver; über umgebung.py --ton starten")
        return 1
    ordner = tempfile.mkdtemp(prefix=praefix)
    orca = prog = None
    ok = False
    try:
        try:
            orca = vorleser.Vorleser(ordner)
        except RuntimeError as e:
            print("ÜBERSPRUNGEN: %s" % e)
            return 77
        if not orca.bereit(60):
            raise Fehler("Orca spricht nicht:\n" + orca.protokoll(orca.orcalog))
        env = dict(os.environ)
        beginn = uhrzeit()
        prog = Programm(probe, assets, saat, ordner, env)
        spiel(prog, orca, env)
        # What the player heard: no punctuation read aloud as a word.
        satzzeichen = satzzeichen_gesprochen(orca, beginn)
        if satzzeichen:
            zeilen = list(dict.fromkeys(satzzeichen))
            raise Fehler("die Stimme sprach Satzzeichen als Wort, %d-mal, in diesen Zeilen:\n%s"
                         % (len(satzzeichen), "\n".join(zeilen[:25])))
        ok = True
    except Fehler as e:
        print("FEHLER: %s" % e)
    finally:
        if prog is not None:
            xanzeige.schliesse(prog.proc, prog.log, None if ok else "Ausgabe des Programms")
        if orca is not None:
            orca.beende()
            if not ok:
                print("--- Orca sagte zuletzt ---\n" + "\n".join(orca.gesagt()[-30:]))
        if os.environ.get("KEGELTEST_BEHALTEN"):
            print("Protokolle in %s" % ordner)
        else:
            shutil.rmtree(ordner, ignore_errors=True)
    return 0 if ok else 1


def satzzeichen_gesprochen(orca, beginn):
    """The lines from `beginn` on (the program's, Orca's welcome is before)
    that speak a punctuation mark as a word: as the voice got them, and of
    those dropped before it had them, the marks its table would read."""
    sprueche = stimme.lies(orca.stimmlog)
    satzzeichen = ["%s  <- %s" % (s.text, " ".join(s.satzzeichen)) for s in sprueche
                   if s.gesendet >= beginn and s.satzzeichen]
    weg = stimme.verworfen(orca.stimmlog, sprueche, beginn)
    satzzeichen += ["%s  <- (nicht gesprochen) %s" % (t, " ".join(stimme.satzzeichen_in(t))) for _, t in weg
                    if stimme.satzzeichen_in(t)]
    return satzzeichen


def stimmbericht(partie, orca, beginn):
    """What the voice got, per game: its figures printed."""
    sprueche = stimme.lies(orca.stimmlog)
    weg = stimme.verworfen(orca.stimmlog, sprueche, beginn)
    for i, (modus, von, bis, erst, arten, namen) in enumerate(partie.partien):
        naechste = partie.partien[i + 1][3] if i + 1 < len(partie.partien) else len(partie.ereignisse)
        ereignisse = partie.ereignisse[erst:naechste]
        diese = [s for s in sprueche if von <= s.gesendet < (partie.partien[i + 1][1] if i + 1 < len(partie.partien)
                                                            else bis + 5)]
        zahl = stimme.zahlen(diese)
        bis = partie.partien[i + 1][1] if i + 1 < len(partie.partien) else bis + 5
        nie = [t for z, t in weg if von <= z < bis]
        rolle = sum(1 for s in diese if s.vorher.startswith(ROLLE))
        wechsel = [e for e in ereignisse if e["art"] == "amzug" and e["n"] > 0]
        bis_gesagt, eigene = [], []
        for j, e in enumerate(wechsel):
            if arten[e["p"]] != MENSCH:
                continue
            t0 = e["zeit"] / 1000.0
            if j + 1 < len(wechsel):
                eigene.append(wechsel[j + 1]["zeit"] / 1000.0 - t0)
            muster = re.compile(r"\bAm Zug\W+(?:ist\s+)?%s\b" % re.escape(namen[e["p"]]))
            for sp in diese:
                if sp.gesendet >= t0 - 0.2 and muster.search(sp.vorher):
                    t = sp.zeit_von("Am Zug")
                    if t is not None:
                        bis_gesagt.append(t - t0)
                    break
        print("Stimme %s: %.0f s gesprochen, %.0f s gesendet, %d Zeilen (%d geschnitten, %d mit \"%s\"), "
              "%d Zeilen nie gesprochen, Median %.0f Zeichen; Satzzeichen als Wort in %d Zeilen (%d Wörter); "
              "\"Am Zug\" nach %.2f s im Median (%d-mal, höchstens %.2f s); eigener Zug %.1f s im Median "
              "(%d Züge)"
              % (modus, zahl["gespielt_s"], zahl["gesendet_s"], zahl["zeilen"], zahl["geschnitten"], rolle,
                 ROLLE.strip(), len(nie), zahl["zeichen_median"], zahl["satzzeichen_zeilen"],
                 zahl["satzzeichen_worte"], stimme.median(bis_gesagt), len(bis_gesagt),
                 max(bis_gesagt, default=0), stimme.median(eigene), len(eigene)))
        ansagen = stimme.ansagen(diese)
        print("Ansagen %s: %d Zeilen, %.0f s gesprochen, %.0f s gesendet, Median %.0f Zeichen"
              % (modus, ansagen["zeilen"], ansagen["gespielt_s"], ansagen["gesendet_s"], ansagen["zeichen_median"]))


def zwei_partien(prog, orca, env, ganz=False, geduldig=False):
    """A game on "aus" to its end, then one on "halb", heard and checked."""
    beginn = uhrzeit()
    partie = Partie(prog, orca, env)
    partie.ganz = ganz
    partie.geduldig = geduldig
    z = partie.spiele("aus")
    partie.statistik(z, ende=False)
    ereignisse_aus = partie.ereignisse[:]
    zahlen_aus = partie.zahlen(0)
    zweites = len(orca.gesagt())
    z = partie.spiele("halb", erstes=False)
    partie.statistik(z)
    stimmbericht(partie, orca, beginn)
    for modus, ereignisse, zahl in (("aus", ereignisse_aus, zahlen_aus),
                                    ("halb", partie.ereignisse[len(ereignisse_aus):], partie.zahlen(zweites))):
        wuerfe = sum(1 for e in ereignisse if e["art"] == "wurf")
        rot = sum(1 for e in ereignisse if e["art"] == "wurf" and e["p"] == 1)
        raus = sum(1 for e in ereignisse if e["art"] == "raus")
        print("%s: %d Würfe (%d von Rot), %d Rauswürfe; %d Ansagen eines Wurfs mit Zug, Median %.1f Zeichen; "
              "Fokus %d-mal gelesen" % (modus, wuerfe, rot, raus, zahl[0], zahl[1], zahl[2]))
    print("%d Wahlen, %d Zeilen gehört, %d Sechsen des Computers auf \"halb\" gehört"
          % (len(partie.wahlen), len(orca.gesagt()), partie.computersechser))
    if partie.zugzeiten:
        zeiten = sorted(partie.zugzeiten)
        print("Rot hörte seinen Zug nach %.2f s im Median, höchstens %.2f s (%d-mal)"
              % (zeiten[len(zeiten) // 2], zeiten[-1], len(zeiten)))
        if zeiten[-1] > ZUG_FRIST:
            raise Fehler("Rot hörte seinen Zug erst nach %.2f s" % zeiten[-1])
    raus = sum(1 for e in partie.ereignisse if e["art"] == "raus")
    if not raus or not partie.wahlen or not partie.computersechser:
        raise Fehler("die Partien hatten keinen Rauswurf, keine Wahl oder keine Sechs des Computers "
                     "auf \"halb\": eine andere Saat wählen")
    print("--- Orca sagte (Auszug) ---")
    for zeile in partie.gehoert[:12] + ["…"] + partie.gehoert[-3:]:
        print(zeile)


def eine_partie(prog, orca, env, modus, geduldig=False):
    """One game on `modus` to its end, heard and checked, with the voice's
    figures."""
    beginn = uhrzeit()
    partie = Partie(prog, orca, env)
    partie.ganz = True
    partie.geduldig = geduldig
    z = partie.spiele(modus)
    partie.statistik(z)
    stimmbericht(partie, orca, beginn)
    if partie.zugzeiten:
        print("Rot hörte seinen Zug nach %.2f s im Median in Orcas Protokoll (%d-mal)"
              % (stimme.median(partie.zugzeiten), len(partie.zugzeiten)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--probe", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--saat", type=int, default=3)
    ap.add_argument("--ganz", action="store_true", help="auch das zweite Spiel bis zum Ende")
    ap.add_argument("--geduldig", action="store_true",
                    help="vor jeder Taste die Stimme ausreden lassen, wie ein blinder Spieler")
    ap.add_argument("--nur", choices=("aus", "halb"), help="nur ein Spiel in dieser Art, bis zum Ende")
    ap.add_argument("--platz-angesagt", action="store_true",
                    help="das Programm sagt den Platz eines Fertigen auch nach dem Zug (Qt 6.8 und später)")
    a = ap.parse_args()
    global PLATZ_ANGESAGT
    PLATZ_ANGESAGT = a.platz_angesagt
    if a.nur:
        return mit_orca("kegel-orca-", a.probe, a.assets, a.saat,
                        lambda prog, orca, env: eine_partie(prog, orca, env, a.nur, a.geduldig))
    return mit_orca("kegel-orca-", a.probe, a.assets, a.saat,
                    lambda prog, orca, env: zwei_partien(prog, orca, env, a.ganz, a.geduldig))


if __name__ == "__main__":
    sys.exit(main())
