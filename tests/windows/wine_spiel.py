#!/usr/bin/env python3
"""The whole game for Windows, played under Wine.

Runs under tests/e2e/umgebung.py --x --wm (an Xvfb and openbox of its own).
Unpacks the Windows zip into a scratch folder, as a player would, checks
what it holds, makes a Wine prefix of its own there and plays the .exe like
tests/e2e/spieler.py plays the Linux program, but mostly by keys:

the start window, its picture beside the Linux program's start window on the
same screen; F1's rules, closed by Escape; the three other colours set to "------", "ok"; the announcement
of who begins, answered with Return; Space on "würfeln" until the game asks
for a choice; the keys 1 to 4 until one of red's pieces has moved; "Spielende",
the statistics window, "weiter", "Ende"; Wine's exit status 0. Nothing may be
written outside the game's folder and the Wine prefix: HOME is an empty
folder of its own that must stay empty, and the game's folder must hold the
same files afterwards. Before the game, the zip's sound module is asked to
play a capture sound with no sound device there: silence, no failure.
"""

import argparse
import os
import shutil
import subprocess
import sys
import time
import zipfile

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "e2e"))
sys.path.insert(0, os.path.join(HIER, "..", "..", "tools"))
import spieler  # noqa: E402
import xanzeige  # noqa: E402
from spieler import (DIE, ENDE, GAME_TITLE, OK, SPIELENDE, START_TITLE,  # noqa: E402
                     STAT_TITLE, WEITER, Fehler, auf_schirm, knopf_aktiv, mitte, rote_figuren, zelle)

# Wine starts slowly the first time in a new prefix.
WINE_FRIST = 90


class WineSitzung(spieler.Sitzung):
    """The program under Wine, started from its own folder as a double click
    in Explorer would."""

    def __init__(self, exe, env, ordner):
        self.env = env
        self.log = open(os.path.join(ordner, "programm.log"), "w+")
        self.proc = subprocess.Popen(["wine", exe], cwd=os.path.dirname(exe), env=env,
                                     stdout=self.log, stderr=subprocess.STDOUT)


def wine_umgebung(ordner):
    """Wine in a prefix of its own, with HOME in an empty folder that the test
    checks afterwards and no XDG folders of the user's; no Mono or Gecko
    installer, no menu entries for the desktop."""
    home = os.path.join(ordner, "home")
    os.makedirs(home)
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("XDG_", "QT_", "WAYLAND_")) and k != "DBUS_SESSION_BUS_ADDRESS"}
    env.pop("PULSE_SERVER", None)
    # Wine 10 draws through the host's Mesa, whose shader cache would land in
    # HOME/.cache: the host driver's files, not the game's, so it is off.
    env.update(HOME=home, WINEPREFIX=os.path.join(ordner, "prefix"), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
               MESA_SHADER_CACHE_DISABLE="true")
    return env, home


def dateien(ordner):
    """Every file below a folder with its size and modification time."""
    stand = {}
    for wurzel, _, namen in os.walk(ordner):
        for n in namen:
            p = os.path.join(wurzel, n)
            st = os.lstat(p)
            stand[os.path.relpath(p, ordner)] = (st.st_size, st.st_mtime_ns)
    return stand


def pruefe_zip(pfad, ziel):
    """Unpacks the zip; returns the folder it holds. One folder with the
    program, its sound module, the "Lies mich" and every picture and sound."""
    with zipfile.ZipFile(pfad) as z:
        namen = z.namelist()
        z.extractall(ziel)
    oben = {n.split("/")[0] for n in namen}
    if len(oben) != 1:
        raise Fehler("das Zip hat nicht genau einen Ordner: %s" % sorted(oben))
    spiel = os.path.join(ziel, oben.pop())
    for n in ("kegelhatz.exe", "kegelhatz_ton.dll", "Lies mich.txt"):
        if not os.path.isfile(os.path.join(spiel, n)):
            raise Fehler("im Zip fehlt %s" % n)
    quelle = os.path.join(HIER, "..", "..", "assets")
    fehlt = sorted(set(os.listdir(quelle)) - set(os.listdir(os.path.join(spiel, "assets"))))
    if fehlt:
        raise Fehler("im Zip fehlen Bilder oder Töne: %s" % fehlt)
    with open(os.path.join(spiel, "Lies mich.txt"), "rb") as f:
        text = f.read().decode("utf-8")
    if "kegelhatz.exe" not in text or "\r\n" not in text:
        raise Fehler("\"Lies mich.txt\" nennt das Programm nicht oder hat keine Windows-Zeilenenden")
    return spiel


def startfenster_bild(s, fenster, ordner, name):
    """The start window's client area as it shows once the screen is still."""
    innen, rahmen = s.lage(fenster)
    bild = s.ruhiger_schirm()
    pfad = os.path.join(ordner, name)
    subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (innen[2], innen[3], innen[0], innen[1]),
                    "+repage", pfad], env=s.env, timeout=20, check=True)
    return innen, rahmen, bild


def tinte(bild, innen):
    """The dark pixels (text, frames, lines) of a window's client area, by
    (x, y) inside it."""
    x0, y0, b, h = innen
    punkte = set()
    for y in range(h):
        z = bild.zeile(x0, y0 + y, b)
        for x in range(b):
            if z[3 * x] + z[3 * x + 1] + z[3 * x + 2] < 300:
                punkte.add((x, y))
    return punkte


def gedeckt(a, b):
    """The share of a's points with a point of b at most one pixel away."""
    nah = sum(1 for (x, y) in a if any((x + dx, y + dy) in b for dx in (-1, 0, 1) for dy in (-1, 0, 1)))
    return nah / max(1, len(a))


def windows_rahmen(env, probe, titel):
    """Where Windows itself has the window with that title, frame included, as
    (x, y, w, h). Wine puts the Windows client area on the X screen and lets
    the window manager frame it; where Windows' title bar is taller than
    openbox's (Wine 10: 29 pixels to 18), that X frame stands lower than the
    frame the program placed. Qt (6.4 and 6.8) puts the frame a resize
    border (4 pixels) further left than asked, as Windows 10 and later draw that border
    invisibly; Wine draws none, so it shows as a shift within the tolerance."""
    r = subprocess.run(["wine", probe, titel], env=env, capture_output=True, text=True, timeout=60)
    if r.returncode != 0:
        raise Fehler("die Fensterprobe ergab %d: %s %s" % (r.returncode, r.stdout, r.stderr[-1500:]))
    return tuple(int(z) for z in r.stdout.split())


def vergleiche_start(linux, windows, ordner, rahmen=None):
    """The two start windows laid out alike: the same client size, the frame
    at the same place (`rahmen`: where Windows has it, else the X frame), and
    the same text, frames and lines where they stand (within a pixel: the two
    platforms smooth text differently). The colours are left out: each
    platform paints the window in its own."""
    (li, lr, lb), (wi, wr, wb) = linux, windows
    wr = rahmen or wr
    if li[2:] != wi[2:]:
        raise Fehler("das Startfenster ist unter Windows %dx%d groß, unter Linux %dx%d"
                     % (wi[2], wi[3], li[2], li[3]))
    if max(abs(lr[0] - wr[0]), abs(lr[1] - wr[1])) > 5:
        raise Fehler("der Rahmen des Startfensters steht unter Windows bei %s, unter Linux bei %s"
                     % (wr[:2], lr[:2]))
    tl, tw = tinte(lb, li), tinte(wb, wi)
    linux_in_windows, windows_in_linux = gedeckt(tl, tw), gedeckt(tw, tl)
    subprocess.run(["compare", os.path.join(ordner, "start_linux.png"), os.path.join(ordner, "start_windows.png"),
                    os.path.join(ordner, "start_unterschied.png")], capture_output=True, timeout=30)
    print("Startfenster: %dx%d wie unter Linux, Rahmen bei %s (Linux %s); Schrift und Linien: "
          "%.1f %% der Linux-Punkte unter Windows, %.1f %% umgekehrt"
          % (li[2], li[3], wr[:2], lr[:2], 100 * linux_in_windows, 100 * windows_in_linux))
    # The default button's darker frame on Windows is the largest part that
    # exists on one side only.
    if min(linux_in_windows, windows_in_linux) < 0.85:
        raise Fehler("das Startfenster ist unter Windows anders aufgebaut als unter Linux "
                     "(start_unterschied.png)")


def linux_start(programm, ordner, bilder):
    arbeit = os.path.join(ordner, "linux")
    os.makedirs(arbeit)
    s = spieler.Sitzung(programm, arbeit)
    try:
        start = s.warte_fenster(START_TITLE)
        s.warte(lambda: s.rahmen_ort(start) == spieler.START_AT, "der Rahmen des Startfensters")
        ergebnis = startfenster_bild(s, start, bilder, "start_linux.png")
        s.klicke(auf_schirm(s.ort(start), mitte(ENDE)))
        fehler = xanzeige.nach_ende(s.proc)
        if fehler:
            raise Fehler("Linux: " + fehler)
        return ergebnis
    finally:
        xanzeige.schliesse(s.proc, s.log)


def ton(env, probe, spiel):
    """The shipped sound module, loaded and asked to play a capture sound as
    the game does it, under Wine without a sound device: it reports silence
    and the program goes on (exit status 0)."""
    modul = os.path.join(spiel, "kegelhatz_ton.dll")
    welle = os.path.join(spiel, "assets", "raus1.wav")
    r = subprocess.run(["wine", probe, modul, welle], env=env, capture_output=True, text=True, timeout=120)
    if r.returncode != 0 or r.stdout.strip() not in ("stumm", "spielt"):
        raise Fehler("die Tonprobe ergab %d: %s %s" % (r.returncode, r.stdout, r.stderr[-1500:]))
    print("Ton ohne Tongerät: %s" % r.stdout.strip())


def taste(s, fenster, name):
    s.xdo("windowactivate", "--sync", fenster)
    s.xdo("key", name)


def spiele(s, bilder, ausgabe, linux, fensterprobe=None):
    rot, spur = bilder["f_rot.bmp"], bilder["f_rothell.bmp"]

    start = s.warte_fenster(START_TITLE, WINE_FRIST)
    windows = startfenster_bild(s, start, ausgabe, "start_windows.png")
    if linux:
        rahmen = windows_rahmen(s.env, fensterprobe, START_TITLE) if fensterprobe else None
        vergleiche_start(linux, windows, ausgabe, rahmen)
    # F1: the rules, compiled into the program, closed by Escape.
    taste(s, start, "F1")
    regeln = s.warte_fenster("Spielregeln")
    s.ruhiger_schirm()
    s.speichere(ausgabe, "wine_regeln.png")
    taste(s, regeln, "Escape")
    s.warte(lambda: regeln not in s.fenster(), "das Ende der Spielregeln")
    start_ort = s.ort(start)
    for oben in (49, 75, 102):
        s.klicke(auf_schirm(start_ort, (206 + 211 * 5 // 6, oben + 15)))
    s.klicke(auf_schirm(start_ort, mitte(OK)))

    box = s.warte(lambda: next((w for w, t in s.fenster().items()
                                if t not in (START_TITLE, GAME_TITLE, STAT_TITLE, "")), None),
                  "die Ansage des Startspielers")
    spiel_fenster = s.warte_fenster(GAME_TITLE)
    s.speichere(ausgabe, "wine_ansage.png")
    taste(s, box, "Return")
    s.warte(lambda: box not in s.fenster(), "das Ende der Ansage")
    spiel, bild = spieler.brett_bereit(s, spiel_fenster, rot)

    # Space on "würfeln", which has the focus at the start of a game and
    # gets it back after every move.
    for wurf in range(1, 301):
        taste(s, spiel_fenster, "space")
        bild = s.ruhiger_schirm()
        if wurf == 1 and not any(bild.zeigt(auf_schirm(spiel, DIE[:2]), bilder["w%d.bmp" % n])
                                 for n in range(1, 7)):
            raise Fehler("nach dem ersten Wurf zeigt der Würfel kein Würfelbild")
        if not knopf_aktiv(bild, spiel):
            break
    else:
        raise Fehler("in 300 Würfen kam keine Wahl zwischen zwei Figuren")
    print("Wahl nach %d Würfen" % wurf)
    s.speichere(ausgabe, "wine_wahl.png")

    vorher = rote_figuren(bild, rot, spiel)
    for nummer in range(1, 5):
        taste(s, spiel_fenster, str(nummer))
        try:
            s.warte(lambda: s.schirm().daten != bild.daten, "ein Zug", 2)
        except Fehler:
            continue
        nachher_bild = s.ruhiger_schirm()
        if knopf_aktiv(nachher_bild, spiel):
            break
    else:
        raise Fehler("keine der Tasten 1 bis 4 hat gezogen")
    nachher = rote_figuren(nachher_bild, rot, spiel)
    weg = sorted(vorher - nachher)
    if len(weg) != 1 or len(nachher - vorher) != 1 or not nachher_bild.zeigt(zelle(spiel, *weg[0]), spur):
        raise Fehler("Taste %d: kein Zug mit Spur zu sehen (vorher %s, nachher %s)"
                     % (nummer, sorted(vorher), sorted(nachher)))
    print("Taste %d: Figur von %s nach %s" % (nummer, weg[0], sorted(nachher - vorher)[0]))
    s.speichere(ausgabe, "wine_zug.png")

    s.klicke(auf_schirm(spiel, mitte(SPIELENDE)))
    danach = s.warte(lambda: next((t for t in s.fenster().values() if t in (START_TITLE, STAT_TITLE)), None),
                     "das Fenster nach \"Spielende\"")
    if danach == STAT_TITLE:
        stat = s.warte_fenster(STAT_TITLE)
        s.ruhiger_schirm()
        s.speichere(ausgabe, "wine_statistik.png")
        s.klicke(auf_schirm(s.ort(stat), mitte(WEITER)))
    else:
        print("kein Statistikfenster: Rots Stellungswert war ein Vielfaches von 256")
    start = s.warte_fenster(START_TITLE)
    s.ruhiger_schirm()
    s.klicke(auf_schirm(s.ort(start), mitte(ENDE)))
    fehler = xanzeige.nach_ende(s.proc, 30)
    if fehler:
        raise Fehler(fehler)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zip", required=True)
    ap.add_argument("--ordner", required=True, help="Arbeitsordner, wird neu angelegt")
    ap.add_argument("--bilder", required=True, help="Ordner für die Bildschirmfotos")
    ap.add_argument("--linux", help="das Linux-Programm, dessen Startfenster zum Vergleich dient")
    ap.add_argument("--tonprobe", help="kegelhatz-tonprobe.exe, die den Ton des Zips abspielt")
    ap.add_argument("--fensterprobe", help="kegelhatz-fensterprobe.exe, die zeigt, wo Windows das Startfenster hat")
    a = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        print("FEHLER: kein DISPLAY; über tests/e2e/umgebung.py --x --wm starten")
        return 1
    for prog in ("wine", "wineserver", "xdotool", "import", "compare"):
        if not shutil.which(prog):
            print("FEHLER: %s fehlt (./setup.sh --windows installiert es)" % prog)
            return 1
    ordner = os.path.abspath(a.ordner)
    shutil.rmtree(ordner, ignore_errors=True)
    os.makedirs(ordner)
    os.makedirs(a.bilder, exist_ok=True)
    # A failure's picture from an earlier run would look like this run's.
    if os.path.exists(os.path.join(a.bilder, "wine_fehler.png")):
        os.remove(os.path.join(a.bilder, "wine_fehler.png"))
    env, home = wine_umgebung(ordner)
    s = None
    ok = False
    t0 = time.monotonic()
    try:
        spiel = pruefe_zip(a.zip, os.path.join(ordner, "entpackt"))
        assets = os.path.join(spiel, "assets")
        bilder = {n: spieler.lies_bmp(os.path.join(assets, n)) for n in os.listdir(assets) if n.endswith(".bmp")}
        linux = linux_start(os.path.abspath(a.linux), ordner, a.bilder) if a.linux else None

        r = subprocess.run(["wineboot", "--init"], env=env, capture_output=True, text=True, timeout=300)
        subprocess.run(["wineserver", "-w"], env=env, timeout=300)
        if r.returncode != 0:
            raise Fehler("wineboot --init ergab %d: %s" % (r.returncode, r.stderr[-2000:]))
        print("Wine-Präfix angelegt in %.0f s" % (time.monotonic() - t0))
        if a.tonprobe:
            ton(env, os.path.abspath(a.tonprobe), spiel)
        vorher = dateien(spiel)

        s = WineSitzung(os.path.join(spiel, "kegelhatz.exe"), env, ordner)
        spiele(s, bilder, a.bilder, linux, a.fensterprobe and os.path.abspath(a.fensterprobe))
        subprocess.run(["wineserver", "-w"], env=env, timeout=60)
        nachher = dateien(spiel)
        if nachher != vorher:
            geaendert = sorted(k for k in set(vorher) | set(nachher) if vorher.get(k) != nachher.get(k))
            raise Fehler("das Spiel hat in seinem Ordner geschrieben: %s" % geaendert)
        fremd = sorted(dateien(home))
        if fremd:
            raise Fehler("außerhalb des Präfixes geschrieben (HOME): %s" % fremd[:10])
        ok = True
    except (Fehler, subprocess.TimeoutExpired) as e:
        print("FEHLER: %s" % e)
        if s is not None:
            s.speichere(a.bilder, "wine_fehler.png")
    finally:
        if s is not None:
            xanzeige.schliesse(s.proc, s.log, None if ok else "Ausgabe des Programms unter Wine")
        subprocess.run(["wineserver", "-k"], env=env, capture_output=True)
        subprocess.run(["wineserver", "-w"], env=env, capture_output=True, timeout=60)
    if ok:
        print("ok: ein Spiel unter Wine in %.0f s" % (time.monotonic() - t0))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
