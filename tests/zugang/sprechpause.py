#!/usr/bin/env python3
"""The computer's wait for speech while a screen reader listens, across a
change of mode. Runs under umgebung.py (Qt's accessibility on, so the game
waits for its speech). Four computers play on "voll" at full speed, far
faster than any line can be spoken; then "halb" is chosen, once by a mouse
click and once by accessible action (no input event a screen reader would
stop at): the computer throws again within a few seconds each time, not
after the minutes of speech "voll" sent meanwhile.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zugang as zg  # noqa: E402
from zugang import (ROLE_PANEL, ROLE_PUSH_BUTTON, ROLE_RADIO_BUTTON, Fehler, aktion, finde,  # noqa: E402
                    pyatspi)

VOLL_SEKUNDEN = 8
# A computer's turn on "halb" is one line of a few seconds, which the next
# throw waits for; the lines "voll" sent before must not hold it back.
HOECHSTENS = 12


def gewaehlt(autom, name):
    return finde(autom, ROLE_RADIO_BUTTON, name).getState().contains(pyatspi.STATE_CHECKED)


def nach_halb(prog, autom, weg):
    """Chooses "halb" and returns how long the computer's next throw took."""
    halb = finde(autom, ROLE_RADIO_BUTTON, "halb")
    vorher = prog.zustand()["wurfzahl"]
    t0 = time.monotonic()
    if weg == "maus":
        x, y, b, h = halb.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(x + b // 2), str(y + h // 2), "click", "1"],
                       check=True, timeout=20)
    else:
        aktion(halb)
    prog.warte(lambda: gewaehlt(autom, "halb"), "\"halb\" gewählt")
    prog.warte_zustand(lambda z: z["wurfzahl"] > vorher + 1, "ein Wurf des Computers auf \"halb\"", HOECHSTENS)
    return time.monotonic() - t0


def spiele(prog, tasten):
    prog.anwendung()
    start = prog.fenster(zg.START_NAME)
    for farbe in zg.FARBE.values():
        aktion(finde(finde(start, ROLE_PANEL, "Spieler " + farbe), ROLE_RADIO_BUTTON, "Computer"))
    tasten.fokus_auf(zg.START_TITEL)
    prog.warte(lambda: prog.zustand()["fokus"] == "ok", "der Fokus auf \"ok\"")
    tasten("Return")
    z = prog.warte_zustand(lambda s: s["meldung"], "die Ansage")
    prog.meldung(z["meldung"])
    tasten.fokus_auf("Kegelhatz")
    tasten("Return")
    spiel = prog.fenster(zg.SPIEL_NAME)
    tasten.fokus_auf(zg.SPIEL_TITEL)
    autom = finde(spiel, ROLE_PANEL, "autom.")
    for weg in ("maus", "aktion"):
        aktion(finde(autom, ROLE_RADIO_BUTTON, "voll"))
        prog.warte(lambda: gewaehlt(autom, "voll"), "\"voll\" gewählt")
        knopf = finde(spiel, ROLE_PUSH_BUTTON, "würfeln")
        if knopf.getState().contains(pyatspi.STATE_ENABLED):
            aktion(knopf)
        while prog.zustand()["tempo"] < 100:
            tasten("plus")
        vorher = prog.zustand()["wurfzahl"]
        time.sleep(VOLL_SEKUNDEN)
        z = prog.zustand()
        if z["meldung"]:
            raise Fehler("eine Meldung auf \"voll\": %r" % z["meldung"])
        if z["wurfzahl"] - vorher < 10 * VOLL_SEKUNDEN:
            raise Fehler("auf \"voll\" nur %d Würfe in %d s" % (z["wurfzahl"] - vorher, VOLL_SEKUNDEN))
        print("\"halb\" durch %s: der Computer würfelte nach %.1f s" % (weg, nach_halb(prog, autom, weg)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--probe", required=True)
    ap.add_argument("--assets", required=True)
    a = ap.parse_args()
    ordner = tempfile.mkdtemp(prefix="kegel-sprechpause-")
    prog = zg.Programm(a.probe, a.assets, 11, ordner)
    ok = False
    try:
        spiele(prog, zg.Tasten(dict(os.environ)))
        ok = True
    except Fehler as e:
        print("FEHLER: %s" % e)
    finally:
        zg.xanzeige.schliesse(prog.proc, prog.log, None if ok else "Ausgabe des Programms", ordner)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
