#!/usr/bin/env python3
"""What the voice got: speech-dispatcher's own log, read back.

speech-dispatcher (run with `-l 5`, as vorleser.py starts it) writes every
message three times on its way to the voice: before its symbol tables,
after them, and as the command sent to the output module (espeak-ng), and
then the module's events: when it began to speak, its sentence marks, and
whether it ended or was cut (a key press, the next line). That is what a
player hears, punctuation words included, which Orca's own log does not
show.

    stimme.py LOG [--ab HH:MM:SS]

prints each utterance with its times and the words the symbol tables put
in, then the figures (`zahlen`).
"""

import argparse
import collections
import re
import statistics
import sys

# "[Mon Jan  4 06:39:08 2027 : 947276] speechd: ..."; the microseconds are
# not padded.
KOPF = re.compile(r"^\[\w{3} \w{3} +\d+ (\d\d):(\d\d):(\d\d) \d{4} : (\d+)\] speechd:\s?(.*)$")
VORHER = re.compile(r"^\s*before: \|(.*)\|$", re.S)
NACHHER = re.compile(r"^\s*after: \|(.*)\|$", re.S)
GESENDET = re.compile(r"^\s*Command sent to output module: \|<speak>(.*)</speak>\|", re.S)
# The module stopped: what was playing is cut.
HALT = re.compile(r"output module[^|]*: \|70[34] (?:STOP|PAUSE)")
GEREIHT = re.compile(r"^\s*Queueing message \|(.*)\| with priority", re.S)
# Marks as the sound reaches them ("Detected INDEX MARK" is the module's,
# ahead of the sound): the message's begin, each sentence, its end.
MARKE = re.compile(r"^\s*INDEX MARK: (\S+)")
# Marks in the text: speech-dispatcher's after each sentence ("__spd_0"),
# Orca's before each word ("41:43", Orca 43).
SSML_MARKE = re.compile(r'<mark name="([^"]+)"/>')
PROBE = re.compile(r"^\s*Got audio parameter (num_samples|sample_rate) (\d+)")
WORT = re.compile(r"\w+")


def zeit(m, vorige):
    """A log line's time in seconds of the day. Its seconds and its
    microseconds are read apart: just after a full second the seconds may
    still show the one before (":41 : 998833", then ":41 : 749")."""
    t = int(m.group(1)) * 3600 + int(m.group(2)) * 60 + int(m.group(3)) + int(m.group(4)) / 1e6
    if vorige is not None and vorige - 0.5 > t > vorige - 1.0:
        t += 1.0
    return t


def _ssml_text(ssml):
    """The spoken text of the module's SSML and where each sentence mark
    stands in it."""
    marken = {}
    teile = []
    laenge = 0
    pos = 0
    for m in SSML_MARKE.finditer(ssml):
        stueck = ssml[pos:m.start()]
        teile.append(stueck)
        laenge += len(_entitaeten(re.sub(r"<[^>]*>", "", stueck)))
        marken[m.group(1)] = laenge
        pos = m.end()
    teile.append(ssml[pos:])
    text = _entitaeten(re.sub(r"<[^>]*>", "", "".join(teile)))
    return text, marken


def _entitaeten(s):
    return (s.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"')
            .replace("&apos;", "'").replace("&amp;", "&"))


# Signs whose spoken word is what they mean ("17 %" read "17 Prozent").
BEDEUTUNG = {"Prozent", "plus", "minus"}


def eingefuegt(vorher, nachher):
    """The words the symbol tables put into a line for its punctuation:
    those of `nachher` beyond the ones `vorher` already had ("GELB: 5" →
    "GELB Doppelpunkt: 5" gives ["Doppelpunkt"])."""
    alt = collections.Counter(WORT.findall(vorher))
    neu = []
    for w in WORT.findall(nachher):
        if alt[w] > 0:
            alt[w] -= 1
        elif w not in BEDEUTUNG:
            neu.append(w)
    return neu


class Ausspruch:
    """One message as the voice got it."""

    def __init__(self, zeit, text, marken, vorher, nachher):
        self.gesendet = zeit
        self.text = " ".join(text.split())
        self.roh = text
        # Where each sentence mark stands in `roh`, and when it was reached.
        self.marken = marken
        self.markenzeit = {}
        self.beginn = None
        self.ende = None
        self.geschnitten = False
        self.proben = 0
        self.rate = 0
        self.satzzeichen = eingefuegt(vorher, nachher) if vorher is not None else []
        # The text as Orca sent it, before the symbol tables.
        self.vorher = _klartext(vorher if vorher is not None else text)

    @property
    def gespielt(self):
        """Seconds the voice spoke it (cut short by the next line or a key)."""
        if self.beginn is None or self.ende is None:
            return 0.0
        return max(0.0, self.ende - self.beginn)

    @property
    def hoerbar(self):
        return bool(WORT.search(self.text))

    def zeit_von(self, worte):
        """When the voice reached `worte` in this message: the last mark
        before them it reached (a word's or a sentence's), or, when no mark
        stands before them, the message's beginning; None when the voice
        was cut before."""
        i = self.roh.find(worte)
        if i < 0 or self.beginn is None:
            return None
        beste = self.beginn
        for marke, pos in self.marken.items():
            if pos <= i and marke in self.markenzeit:
                beste = max(beste, self.markenzeit[marke])
            elif pos <= i and self.geschnitten:
                # Cut before that sentence was reached.
                return None
        return beste


def _klartext(ssml):
    return " ".join(_entitaeten(re.sub(r"<[^>]*>", "", ssml)).split())


def verworfen(pfad, sprueche, ab=0.0):
    """The messages Orca gave speech-dispatcher from `ab` on that never
    reached the voice (dropped from its queue by a key press or by Orca
    silencing it), as (time, text): a player never heard them."""
    gereiht = []
    with open(pfad, encoding="utf-8", errors="replace") as f:
        eintrag = None
        for zeile in f:
            m = KOPF.match(zeile)
            if m:
                if eintrag:
                    gereiht.append(eintrag)
                eintrag = None
                if "Queueing message |" in m.group(5):
                    eintrag = [zeit(m, None), m.group(5)]
            elif eintrag:
                eintrag[1] += "\n" + zeile.rstrip("\n")
        if eintrag:
            gereiht.append(eintrag)
    erreicht = collections.Counter(s.vorher for s in sprueche)
    weg = []
    for t, text in gereiht:
        m = GEREIHT.match(text)
        if not m or t < ab:
            continue
        k = _klartext(m.group(1))
        if erreicht[k] > 0:
            erreicht[k] -= 1
        elif WORT.search(k):
            weg.append((t, k))
    return weg


def lies(pfad, ab=0.0):
    """The messages in the log at `pfad`, in order, those sent from `ab`
    (seconds of the day) on."""
    eintraege = []
    with open(pfad, encoding="utf-8", errors="replace") as f:
        for zeile in f:
            m = KOPF.match(zeile)
            if m:
                eintraege.append([zeit(m, eintraege[-1][0] if eintraege else None), m.group(5)])
            elif eintraege:
                eintraege[-1][1] += "\n" + zeile.rstrip("\n")
    sprueche = []
    vorher = nachher = None
    aktuell = None
    # When Orca gave each text to speech-dispatcher, oldest first.
    gereiht = collections.defaultdict(collections.deque)
    for t, text in eintraege:
        m = GEREIHT.match(text)
        if m:
            gereiht[_klartext(m.group(1))].append(t)
            continue
        m = VORHER.match(text)
        if m:
            vorher, nachher = m.group(1), None
            continue
        m = NACHHER.match(text)
        if m:
            nachher = m.group(1)
            continue
        m = GESENDET.match(text)
        if m:
            roh, marken = _ssml_text(m.group(1))
            aktuell = Ausspruch(t, roh, marken, vorher, nachher if nachher is not None else roh)
            vorher = nachher = None
            warten = gereiht[aktuell.vorher]
            aktuell.gereiht = warten.popleft() if warten else t
            sprueche.append(aktuell)
            continue
        # The module speaks one message at a time: what follows is the last
        # one sent.
        if aktuell is None or aktuell.ende is not None:
            continue
        if HALT.search(text):
            if aktuell.beginn is not None:
                aktuell.ende, aktuell.geschnitten = t, True
            continue
        m = MARKE.match(text)
        if m:
            marke = m.group(1)
            if marke == "__spd_begin":
                aktuell.beginn = t
            elif aktuell.beginn is None:
                continue
            elif marke == "__spd_end":
                aktuell.ende = t
            elif marke in aktuell.marken:
                aktuell.markenzeit.setdefault(marke, t)
            continue
        m = PROBE.match(text)
        if m and m.group(1) == "num_samples":
            aktuell.proben += int(m.group(2))
        elif m:
            aktuell.rate = int(m.group(2))
    return [s for s in sprueche if s.gesendet >= ab]


def median(werte):
    return statistics.median(werte) if werte else 0.0


def zahlen(sprueche):
    """The figures of a stretch of speech: seconds spoken (as played, cut
    lines only as far as they came), seconds sent (a cut line counted whole,
    at the pace of the lines spoken to their end), the median characters
    of a line, and the lines with punctuation spoken as a word."""
    hoerbar = [s for s in sprueche if s.hoerbar]
    gespielt = sum(s.gespielt for s in hoerbar)
    ganz = [s for s in hoerbar if not s.geschnitten and s.gespielt > 0 and s.text]
    tempo = (sum(s.gespielt for s in ganz) / sum(len(s.text) for s in ganz)) if ganz else 0.0
    gesendet = sum(s.gespielt if not s.geschnitten else len(s.text) * tempo for s in hoerbar)
    return {
        "zeilen": len(hoerbar),
        "gespielt_s": round(gespielt, 1),
        "gesendet_s": round(gesendet, 1),
        "zeichen_median": median([len(s.text) for s in hoerbar]),
        "satzzeichen_zeilen": sum(1 for s in hoerbar if s.satzzeichen),
        "satzzeichen_worte": sum(len(s.satzzeichen) for s in hoerbar),
        "geschnitten": sum(1 for s in hoerbar if s.geschnitten),
    }


# The announcer's lines during play, in its words before and after they were
# worded for the ear and shortened: a throw ("5, …", "GELB würfelt 5, …",
# "GELB: 5; …"), a chosen piece's move ("Kegel 2 von …", "2 auf …"), whose
# turn ("Am Zug …"), a finisher; not a throw that opens a choice, whose
# options are most of its line.
ANSAGE = re.compile(r"^(?:Benachrichtigung )?(?:\d[.,]|\d (?:von|aus|im|auf|ins) |Kegel \d|Am Zug\b"
                    r"|\S+(?: \S+)? (?:würfelt \d|ist fertig, Platz)|\S+(?: \S+)?: \d)")


def ansagen(sprueche):
    """The figures of the announcer's lines alone: how many, seconds sent
    (as in `zahlen`), the median characters of a line."""
    diese = [s for s in sprueche if s.hoerbar and ANSAGE.match(s.vorher) and "Wähle einen Kegel" not in s.vorher]
    z = zahlen(diese)
    return {"zeilen": z["zeilen"], "gesendet_s": z["gesendet_s"], "gespielt_s": z["gespielt_s"],
            "zeichen_median": z["zeichen_median"]}


# What speech-dispatcher's German table speaks as a word at Orca's level
# "most" (its symbols.dic): for lines that never reached the voice, whose
# words the log does not show. "%", "+" and "−" are read as what they mean.
SATZZEICHEN = re.compile(r"[:;()\[\]{}*\-–—\"„“”‚‘’/\\|~_^`·•]")


def satzzeichen_in(text):
    return SATZZEICHEN.findall(text)


def je_spiel(pfad, sprueche, name):
    """The figures of each game in the log, a game ending with its results
    ("Spielende." read as the statistics window opens)."""
    weg = verworfen(pfad, sprueche)
    # (Orca 43 put its word for a notification before each announcement.)
    grenzen = [s.gesendet for s in sprueche
               if re.sub(r"^Benachrichtigung ", "", s.vorher).startswith("Spielende.")]
    von = 0.0
    for i, bis in enumerate(grenzen + [float("inf")]):
        diese = [s for s in sprueche if von <= s.gesendet < bis + 0.001]
        if not diese:
            break
        z = zahlen(diese)
        z["nie_gesprochen"] = sum(1 for t, _ in weg if von <= t < bis)
        z["benachrichtigung"] = sum(1 for s in diese if s.vorher.startswith("Benachrichtigung "))
        z["ansagen"] = ansagen(diese)
        if name:
            muster = re.compile(r"\bAm Zug\W+(?:ist\s+)?%s\b" % re.escape(name))
            nach = [s.zeit_von("Am Zug") - s.gereiht for s in diese
                    if muster.search(s.vorher) and s.zeit_von("Am Zug") is not None]
            z["am_zug_median_s"] = round(median(nach), 2)
            z["am_zug_max_s"] = round(max(nach, default=0), 2)
            z["am_zug_mal"] = len(nach)
        print("Spiel %d: %s" % (i + 1, z))
        von = bis + 0.001
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("log")
    ap.add_argument("--ab", default="00:00:00", help="erst ab dieser Uhrzeit (HH:MM:SS)")
    ap.add_argument("--spiele", action="store_true",
                    help="Zahlen je Spiel (getrennt an den Ergebnissen, \"Spielende.\"), ohne die Zeilen")
    ap.add_argument("--am-zug", metavar="NAME",
                    help="wie lange nach der Ansage die Stimme \"Am Zug\" mit NAME erreichte")
    a = ap.parse_args()
    h, m, s = (float(x) for x in a.ab.split(":"))
    sprueche = lies(a.log, h * 3600 + m * 60 + s)
    if a.spiele:
        return je_spiel(a.log, sprueche, a.am_zug)
    for sp in sprueche:
        print("%9.2f %5.2f%s %s%s" % (sp.gesendet, sp.gespielt, " (geschnitten)" if sp.geschnitten else "",
                                     sp.text, "   <- " + " ".join(sp.satzzeichen) if sp.satzzeichen else ""))
    print(zahlen(sprueche))
    weg = verworfen(a.log, sprueche, h * 3600 + m * 60 + s)
    print("%d Zeilen erreichten die Stimme nie" % len(weg))
    return 0


if __name__ == "__main__":
    sys.exit(main())
