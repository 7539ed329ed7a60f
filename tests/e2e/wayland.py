#!/usr/bin/env python3
"""The built program on Wayland: Debian's weston with its headless backend,
Qt's Wayland plugin, driven through AT-SPI (the headless backend has no
pointer and no keyboard).

    wayland.py --programm PROGRAM

Red and yellow played by the computer, the others left out; "ok"; the
announcement of who begins answered; "voll" and a throw with "würfeln", then
every seat thrown automatically until the first player finishes; that box
and "Weiterspielen?" answered ("Ja"); "aus" and "Spielende"; the statistics
window's "weiter"; "Ende", and the program gone with exit code 0.
Then, from the client's Wayland protocol log (WAYLAND_DEBUG): every window
has the app id de.kegelhatz.kegelhatz, and every message box belongs to the
game window (xdg_toplevel.set_parent), none stands alone. Qt must print no
warning. weston, the D-Bus session and the accessibility bus are the test's
own and end with it. Exit code 77 when something it needs is missing.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import xanzeige  # noqa: E402

pyatspi = xanzeige.lade_pyatspi()
from gi.repository import GLib  # noqa: E402
# Roles by their constants: libatspi renames them between releases.
from pyatspi import ROLE_ALERT, ROLE_CANVAS, ROLE_PANEL, ROLE_PUSH_BUTTON, ROLE_RADIO_BUTTON  # noqa: E402

SKIP = 77
APP_ID = "de.kegelhatz.kegelhatz"
START_TITEL = "Kegelhatz  *  Version 3.1"
SPIEL_TITEL = "Kegelhatz.  *    Version 3.1"
STAT_TITEL = "Statistik zu - Kegelhatz"
# The windows as a screen reader names them: their titles in words, without
# the punctuation a voice would read aloud.
START_NAME = "Kegelhatz Version 3.1"
SPIEL_NAME = "Kegelhatz Spiel"
STAT_NAME = "Statistik zu Kegelhatz"


class Fehler(Exception):
    pass


def skip(msg):
    print("ÜBERSPRUNGEN: " + msg, flush=True)
    sys.exit(SKIP)


# --- inside the D-Bus session: the game played through AT-SPI ---------------

def pumpe():
    kontext = GLib.MainContext.default()
    while kontext.pending():
        kontext.iteration(False)


def alle(obj):
    yield obj
    for i in range(obj.childCount):
        kind = obj.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind)


def frisch(obj):
    if hasattr(obj, "clear_cache"):
        obj.clear_cache()


class Spiel:
    def __init__(self, proc):
        self.proc = proc
        self.desktop = pyatspi.Registry.getDesktop(0)
        self.app = self.warte(self.anwendung, "die Anwendung im Baum der Barrierefreiheit")

    def warte(self, bedingung, was, sekunden=20):
        ende = time.monotonic() + sekunden
        while time.monotonic() < ende:
            if self.proc.poll() is not None:
                raise Fehler("das Programm endete (%d), während es auf %s wartete" % (self.proc.returncode, was))
            pumpe()
            try:
                ergebnis = bedingung()
            except (GLib.Error, RuntimeError, LookupError):
                ergebnis = None
            if ergebnis:
                return ergebnis
            time.sleep(0.05)
        raise Fehler("%s kam nicht binnen %d s" % (was, sekunden))

    def anwendung(self):
        for i in range(self.desktop.childCount):
            a = self.desktop.getChildAtIndex(i)
            if a is not None and a.name == "Kegelhatz":
                return a
        return None

    def fenster(self, bedingung, was, sekunden=20):
        def finde():
            frisch(self.app)
            for i in range(self.app.childCount):
                f = self.app.getChildAtIndex(i)
                if f is not None and f.getState().contains(pyatspi.STATE_SHOWING) and bedingung(f):
                    return f
            return None
        return self.warte(finde, was, sekunden)

    def titel(self, titel):
        return self.fenster(lambda f: f.name == titel, "das Fenster %r" % titel)

    def meldung(self, muster, sekunden=20):
        """A message box, an alert whose name matches."""
        return self.fenster(lambda f: f.getRole() == ROLE_ALERT and re.fullmatch(muster, f.name),
                            "eine Meldung %r" % muster, sekunden)

    def finde(self, fenster, rolle, name):
        frisch(fenster)
        for o in alle(fenster):
            if o.getRole() == rolle and o.name == name:
                return o
        raise Fehler("kein %s %r im Fenster %r" % (rolle, name, fenster.name))

    def druecke(self, fenster, rolle, name):
        a = self.finde(fenster, rolle, name).queryAction()
        if a.nActions < 1:
            raise Fehler("%s %r hat keine Aktion" % (rolle, name))
        a.doAction(0)

    def beantworte(self, box, knopf):
        """Presses a message box's button and waits until the box is gone.
        Only the program is asked which windows it has: the box's own object
        goes with the box, and Qt rightly warns of questions to an object it
        no longer has."""
        pfad = box.path
        self.druecke(box, ROLE_PUSH_BUTTON, knopf)

        def fort():
            frisch(self.app)
            return all(getattr(self.app.getChildAtIndex(i), "path", None) != pfad
                       for i in range(self.app.childCount))
        self.warte(fort, "das Ende der Meldung %r" % box.name)


def sitz(spiel, start, farbe, index):
    """Chooses the index-th kind (0 Mensch, 1 Com., 2 ------) for a seat."""
    gruppe = spiel.finde(start, ROLE_PANEL, "Spieler " + farbe)
    knoepfe = [o for o in alle(gruppe) if o.getRole() == ROLE_RADIO_BUTTON]
    if len(knoepfe) != 3:
        raise Fehler("die Gruppe Spieler %s hat %d Knöpfe" % (farbe, len(knoepfe)))
    knoepfe[index].queryAction().doAction(0)


def spiele(proc):
    s = Spiel(proc)
    start = s.titel(START_NAME)
    for farbe, art in (("Rot", 1), ("Gelb", 1), ("Grün", 2), ("Blau", 2)):
        sitz(s, start, farbe, art)
    s.druecke(start, ROLE_PUSH_BUTTON, "ok")

    ansage = s.meldung(r".* würfelt eine [4-6] und beginnt\.")
    print("Ansage: %s" % ansage.name)
    spielfenster = s.titel(SPIEL_NAME)
    s.beantworte(ansage, "OK")

    # Every seat thrown automatically from the first throw on, which is
    # made by hand; the board's description follows it.
    s.druecke(spielfenster, ROLE_RADIO_BUTTON, "voll")
    brett = s.finde(spielfenster, ROLE_CANVAS, "Spielbrett")
    vorher = (brett.name, brett.description)
    s.druecke(spielfenster, ROLE_PUSH_BUTTON, "würfeln")
    s.warte(lambda: (frisch(brett), (brett.name, brett.description) != vorher)[1], "der erste Wurf", 10)
    print("ein Wurf")
    beginn = time.monotonic()
    # The finisher's box is named in its spoken form; it shows "… ist 1.er".
    fertig = s.meldung(r".* ist fertig, Platz 1\.", 150)
    print("Meldung nach %.0f s: %s" % (time.monotonic() - beginn, fertig.name))
    s.beantworte(fertig, "OK")
    weiter = s.meldung(r"Weiterspielen\?")
    # Played on, by hand again, and ended with "Spielende".
    s.beantworte(weiter, "Ja")
    s.druecke(spielfenster, ROLE_RADIO_BUTTON, "aus")

    s.druecke(spielfenster, ROLE_PUSH_BUTTON, "Spielende")
    # Pieces have moved: the statistics window follows.
    stat = s.titel(STAT_NAME)
    s.druecke(stat, ROLE_PUSH_BUTTON, "weiter")
    start = s.titel(START_NAME)
    s.druecke(start, ROLE_PUSH_BUTTON, "Ende")
    fehler = xanzeige.nach_ende(proc)
    if fehler:
        raise Fehler(fehler)


def innen(programm, protokoll):
    r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                       capture_output=True, text=True, timeout=30)
    if r.returncode != 0:
        skip("der Barrierefreiheits-Bus startet nicht (at-spi2-core): " + r.stderr.strip())
    with open(protokoll, "w") as log:
        proc = subprocess.Popen([programm], cwd=os.path.dirname(protokoll),
                                env=dict(os.environ, WAYLAND_DEBUG="1"),
                                stdout=log, stderr=subprocess.STDOUT)
        try:
            spiele(proc)
        except Fehler as e:
            print("FEHLER: %s" % e, flush=True)
            return 1
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
    return 0


# --- outside: weston, the session, and what the protocol log shows --------

PROTOKOLL = re.compile(r"^\[\s*\d+\.\d+\] ")  # a line of libwayland's WAYLAND_DEBUG log
# An object is interface@id up to libwayland 1.22, interface#id from 1.23 on.
NEU = re.compile(r"-> xdg_surface[@#]\d+\.get_toplevel\(new id xdg_toplevel[@#](\d+)\)")
AUFRUF = re.compile(r'-> xdg_toplevel[@#](\d+)\.(set_title|set_app_id|set_parent)\((.*)\)$')


def fenster_aus(zeilen):
    """The client's top-level windows in the order made: title, app id and
    the title of the window each belongs to."""
    fenster, lebend = [], {}
    for z in zeilen:
        m = NEU.search(z)
        if m:
            lebend[m.group(1)] = {"titel": None, "app_id": None, "eltern": None}
            fenster.append(lebend[m.group(1)])
            continue
        m = AUFRUF.search(z)
        if m and m.group(1) in lebend:
            f, wert = lebend[m.group(1)], m.group(3)
            if m.group(2) == "set_title":
                f["titel"] = wert.strip('"')
            elif m.group(2) == "set_app_id":
                f["app_id"] = wert.strip('"')
            else:
                eltern = re.search(r"xdg_toplevel[@#](\d+)", wert)
                f["eltern"] = lebend[eltern.group(1)]["titel"] if eltern and eltern.group(1) in lebend else None
    return fenster


def pruefe_protokoll(text):
    zeilen = text.splitlines()
    fehler = []
    warnungen = [z for z in zeilen if z.strip() and not PROTOKOLL.match(z)]
    if warnungen:
        fehler.append("Qt meldete:\n    " + "\n    ".join(warnungen[:20]))
    fenster = fenster_aus(zeilen)
    titel = {f["titel"] for f in fenster}
    for t in (START_TITEL, SPIEL_TITEL, STAT_TITEL):
        if t not in titel:
            fehler.append("kein Fenster %r im Protokoll" % t)
    kaesten = 0
    for f in fenster:
        print("Fenster %r: app id %r, gehört zu %r" % (f["titel"], f["app_id"], f["eltern"]))
        if f["app_id"] != APP_ID:
            fehler.append("Fenster %r mit app id %r" % (f["titel"], f["app_id"]))
        if f["titel"] == "Kegelhatz":
            kaesten += 1
            if f["eltern"] != SPIEL_TITEL:
                fehler.append("ein Meldungsfenster gehört zu %r statt zum Spielfenster" % f["eltern"])
    # Who begins, who finished first, whether to play on.
    if kaesten != 3:
        fehler.append("%d Meldungsfenster im Protokoll statt 3" % kaesten)
    return fehler


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--programm", required=True)
    ap.add_argument("--innen", metavar="PROTOKOLL")
    args = ap.parse_args()
    if args.innen:
        return innen(args.programm, args.innen)

    for prog in ("weston", "dbus-run-session", "dbus-send"):
        if not shutil.which(prog):
            skip("%s ist nicht installiert (./setup.sh --tests installiert es)" % prog)
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        skip("at-spi2-core ist nicht installiert (./setup.sh --tests installiert es)")

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    ordner = tempfile.mkdtemp(prefix="kegel-wayland-")
    laufzeit = os.path.join(ordner, "laufzeit")
    os.makedirs(laufzeit, mode=0o700)
    sockel = "kegel-wayland-%d" % os.getpid()
    env = dict(os.environ, XDG_RUNTIME_DIR=laufzeit, HOME=ordner)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        env.pop(name, None)
    weston = kind = None
    try:
        weston_log = open(os.path.join(ordner, "weston.log"), "w+")
        weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--socket=" + sockel,
                                   "--idle-time=0", "--no-config"],
                                  env=env, stdout=weston_log, stderr=subprocess.STDOUT,
                                  start_new_session=True)
        frist = time.monotonic() + 20
        while not os.path.exists(os.path.join(laufzeit, sockel)):
            if weston.poll() is not None or time.monotonic() > frist:
                weston_log.seek(0)
                skip("weston ließ sich nicht starten:\n" + weston_log.read()[-1500:])
            time.sleep(0.05)
        env.update(WAYLAND_DISPLAY=sockel, QT_QPA_PLATFORM="wayland",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0")
        protokoll = os.path.join(ordner, "programm.log")
        kind = subprocess.Popen(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                 "--programm", os.path.abspath(args.programm), "--innen", protokoll],
                                env=env, start_new_session=True)
        rc = kind.wait()
        if rc != 0:
            # What the program said besides the protocol, for the reason.
            if os.path.exists(protokoll):
                with open(protokoll, errors="replace") as f:
                    eigenes = [z for z in f.read().splitlines() if not PROTOKOLL.match(z)]
                print("--- Ausgabe des Programms ---\n" + "\n".join(eigenes[-60:]), flush=True)
            return rc
        with open(protokoll, errors="replace") as f:
            fehler = pruefe_protokoll(f.read())
        for f in fehler:
            print("FEHLER: " + f)
        return 1 if fehler else 0
    finally:
        for p in (kind, weston):
            if p is not None and p.poll() is None:
                os.killpg(p.pid, signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait()
        shutil.rmtree(ordner, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
