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
play a capture sound with no sound device there: silence, no failure. The
zip's licence notices are checked (tests/windows/lizenzen.py).

With --msi, then the installer, in a fresh prefix of its own: installed
silently (msiexec /qn), the installed files the zip's, with their licence
notices; the Start-menu shortcut (target, working folder, icon) and the
entry under "Apps" (name, version, publisher, uninstall command); the game
started from the shortcut and played by keys alone to the statistics, the
focus frames checked in screenshots at "SETZEN" and after the move; then
uninstalled silently, after which no file and no registry key of it remains
(the prefix compared with its state before the install). Every Wine step
has a time limit.
"""

import argparse
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zipfile

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "e2e"))
sys.path.insert(0, os.path.join(HIER, "..", "..", "tools"))
import lizenzen  # noqa: E402
import spieler  # noqa: E402
import xanzeige  # noqa: E402
from spieler import (BOARD, DIE, ENDE, GAME_TITLE, OK, SPIELENDE, START_TITLE,  # noqa: E402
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
    for n in ("Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "platforms/qwindows.dll"):
        if not os.path.isfile(os.path.join(spiel, n)):
            raise Fehler("im Zip fehlt %s: Qt liegt als DLLs neben dem Programm" % n)
    try:
        print("Zip: " + lizenz_bericht(spiel))
    except lizenzen.Fehler as e:
        raise Fehler("Lizenzen im Zip: %s" % e)
    return spiel


def lizenz_bericht(ordner):
    return "%d Programmdateien und DLLs, jede mit ihren Lizenzen" % len(lizenzen.pruefe(ordner))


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
    # The probe uses Qt as the game does: it runs beside the zip's DLLs and
    # is gone again before the game's folder is looked at.
    kopie = os.path.join(spiel, os.path.basename(probe))
    shutil.copy2(probe, kopie)
    try:
        r = subprocess.run(["wine", kopie, modul, welle], env=env, capture_output=True, text=True, timeout=120)
    finally:
        os.remove(kopie)
    if r.returncode != 0 or r.stdout.strip() not in ("stumm", "spielt"):
        raise Fehler("die Tonprobe ergab %d: %s %s" % (r.returncode, r.stdout, r.stderr[-1500:]))
    print("Ton ohne Tongerät: %s" % r.stdout.strip())


def befehlszeile(env, spiel, version):
    """--version, --help and a wrong option answer as on Linux: on standard
    output or error when those lead somewhere (here pipes), with the exit
    status 0 or 2; and on the console the program was started from (cmd in
    a terminal, where the GUI program has no output of its own), umlauts
    and all."""
    exe = os.path.join(spiel, "kegelhatz.exe")
    faelle = [(["--version"], 0, "stdout", "Kegelhatz %s" % version if version else "Kegelhatz"),
              (["--falsch"], 2, "stderr", "Unbekannte Option")]
    for args, status, kanal, text in faelle:
        r = subprocess.run(["wine", exe, *args], env=env, capture_output=True, text=True, timeout=120,
                           errors="replace")
        if r.returncode != status or text not in getattr(r, kanal):
            raise Fehler("kegelhatz.exe %s ergab %d, %r %r" % (" ".join(args), r.returncode, r.stdout, r.stderr))
    # script gives cmd a terminal, which Wine makes its console.
    r = subprocess.run(["script", "-qec", "wine cmd /c kegelhatz.exe --help", "/dev/null"], cwd=spiel, env=env,
                       capture_output=True, timeout=120)
    konsole = r.stdout.decode("utf-8", "replace")
    if r.returncode != 0 or "Würfel-Brettspiel" not in konsole:
        raise Fehler("kegelhatz.exe --help in der Eingabeaufforderung ergab %d: %r" % (r.returncode, konsole[-500:]))
    print("Befehlszeile: --version, --help (auch in der Eingabeaufforderung) und eine falsche Option "
          "wie unter Linux")


def taste(s, fenster, name):
    s.xdo("windowactivate", "--sync", fenster)
    s.xdo("key", name)


def startspieler_box(s):
    """The box that says who begins, with the game window behind it."""
    box = s.warte(lambda: next((w for w, t in s.fenster().items()
                                if t not in (START_TITLE, GAME_TITLE, STAT_TITLE, "")), None),
                  "die Ansage des Startspielers")
    return box, s.warte_fenster(GAME_TITLE)


def bis_zur_wahl(s, spiel_fenster, spiel, erster_wurf=None):
    """Space until a choice between two pieces is due ("würfeln" off);
    erster_wurf checks the screen after the first throw."""
    for wurf in range(1, 301):
        taste(s, spiel_fenster, "space")
        bild = s.ruhiger_schirm()
        if wurf == 1 and erster_wurf:
            erster_wurf(bild)
        if not knopf_aktiv(bild, spiel):
            return wurf, bild
    raise Fehler("in 300 Würfen kam keine Wahl zwischen zwei Figuren")


def ziehe_mit_taste(s, spiel_fenster, spiel, bild):
    """The number keys 1 to 4 in turn until one moves a piece (the screen
    changes and "würfeln" is on again): that key and the screen after it."""
    for nummer in range(1, 5):
        taste(s, spiel_fenster, str(nummer))
        try:
            s.warte(lambda: s.schirm().daten != bild.daten, "ein Zug", 2)
        except Fehler:
            continue
        nachher = s.ruhiger_schirm()
        if knopf_aktiv(nachher, spiel):
            return nummer, nachher
    raise Fehler("keine der Tasten 1 bis 4 hat gezogen")


def nach_spielende(s, ausgabe, bild_name, weiter):
    """After "Spielende": the statistics (saved, left by `weiter`) or, when
    the game made no progress, straight the start window."""
    danach = s.warte(lambda: next((t for t in s.fenster().values() if t in (START_TITLE, STAT_TITLE)), None),
                     "das Fenster nach \"Spielende\"")
    if danach == STAT_TITLE:
        stat = s.warte_fenster(STAT_TITLE)
        s.ruhiger_schirm()
        s.speichere(ausgabe, bild_name)
        weiter(stat)
    else:
        print("kein Statistikfenster: Rots Stellungswert war ein Vielfaches von 256")
    start = s.warte_fenster(START_TITLE)
    s.ruhiger_schirm()
    return start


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

    box, spiel_fenster = startspieler_box(s)
    s.speichere(ausgabe, "wine_ansage.png")
    taste(s, box, "Return")
    s.warte(lambda: box not in s.fenster(), "das Ende der Ansage")
    spiel, bild = spieler.brett_bereit(s, spiel_fenster, rot)

    # Space on "würfeln", which has the focus at the start of a game and
    # gets it back after every move.
    def wuerfelbild(bild):
        if not any(bild.zeigt(auf_schirm(spiel, DIE[:2]), bilder["w%d.bmp" % n]) for n in range(1, 7)):
            raise Fehler("nach dem ersten Wurf zeigt der Würfel kein Würfelbild")

    wurf, bild = bis_zur_wahl(s, spiel_fenster, spiel, wuerfelbild)
    print("Wahl nach %d Würfen" % wurf)
    s.speichere(ausgabe, "wine_wahl.png")

    vorher = rote_figuren(bild, rot, spiel)
    nummer, nachher_bild = ziehe_mit_taste(s, spiel_fenster, spiel, bild)
    nachher = rote_figuren(nachher_bild, rot, spiel)
    weg = sorted(vorher - nachher)
    if len(weg) != 1 or len(nachher - vorher) != 1 or not nachher_bild.zeigt(zelle(spiel, *weg[0]), spur):
        raise Fehler("Taste %d: kein Zug mit Spur zu sehen (vorher %s, nachher %s)"
                     % (nummer, sorted(vorher), sorted(nachher)))
    print("Taste %d: Figur von %s nach %s" % (nummer, weg[0], sorted(nachher - vorher)[0]))
    s.speichere(ausgabe, "wine_zug.png")

    s.klicke(auf_schirm(spiel, mitte(SPIELENDE)))
    start = nach_spielende(s, ausgabe, "wine_statistik.png",
                           lambda stat: s.klicke(auf_schirm(s.ort(stat), mitte(WEITER))))
    s.klicke(auf_schirm(s.ort(start), mitte(ENDE)))
    fehler = xanzeige.nach_ende(s.proc, 30)
    if fehler:
        raise Fehler(fehler)


# ---- The installer ----

def wine(env, *args, frist=300):
    """A Wine command with a time limit; its exit status and output."""
    r = subprocess.run(["wine", *args], env=env, capture_output=True, text=True, timeout=frist,
                       errors="replace")
    subprocess.run(["wineserver", "-w"], env=env, timeout=frist)
    return r


def unix_pfad(prefix, windows):
    """A C: path of the prefix as a path on this machine, its letters'
    case as Wine keeps them."""
    if not re.match(r"(?i)^c:\\", windows):
        raise Fehler("kein Pfad auf C: %r" % windows)
    pfad = os.path.join(prefix, "drive_c")
    for teil in [t for t in windows[3:].split("\\") if t]:
        namen = {n.lower(): n for n in os.listdir(pfad)} if os.path.isdir(pfad) else {}
        pfad = os.path.join(pfad, namen.get(teil.lower(), teil))
    return pfad


def verknuepfung(pfad):
    """The target, working folder and icon of a Windows shortcut (.lnk)."""
    with open(pfad, "rb") as f:
        d = f.read()
    if d[:4] != b"\x4c\x00\x00\x00":
        raise Fehler("%s ist keine Windows-Verknüpfung" % pfad)
    flags = struct.unpack_from("<I", d, 20)[0]
    pos, ziel = 76, None
    if flags & 0x1:
        pos += 2 + struct.unpack_from("<H", d, pos)[0]
    if flags & 0x2:
        groesse, kopf, lflags = struct.unpack_from("<III", d, pos)
        basis = struct.unpack_from("<I", d, pos + 16)[0]
        if kopf >= 0x24:
            u = pos + struct.unpack_from("<I", d, pos + 28)[0]
            ende = u
            while d[ende:ende + 2] != b"\0\0":
                ende += 2
            ziel = d[u:ende].decode("utf-16-le")
        elif lflags & 0x1:
            ziel = d[pos + basis:d.index(b"\0", pos + basis)].decode("latin-1")
        pos += groesse
    teile = {}
    for bit, name in ((0x4, "name"), (0x8, "relativ"), (0x10, "ordner"), (0x20, "argumente"), (0x40, "symbol")):
        if flags & bit:
            n = struct.unpack_from("<H", d, pos)[0]
            pos += 2
            if flags & 0x80:
                teile[name], pos = d[pos:pos + 2 * n].decode("utf-16-le"), pos + 2 * n
            else:
                teile[name], pos = d[pos:pos + n].decode("latin-1"), pos + n
    # Wine counts the strings' final null character in.
    return ziel, {k: v.rstrip("\0") for k, v in teile.items()}


def registrierung(prefix):
    """Every key of the prefix's registry files with its values, as
    {(file, key): {name: value}}, names and values as Wine writes them."""
    stand = {}
    for datei in ("system.reg", "user.reg", "userdef.reg"):
        pfad = os.path.join(prefix, datei)
        if not os.path.isfile(pfad):
            continue
        schluessel = None
        with open(pfad, encoding="utf-8", errors="replace") as f:
            for zeile in f:
                zeile = zeile.rstrip("\n")
                m = re.match(r"^\[(.*)\] \d+", zeile)
                if m:
                    schluessel = (datei, m.group(1).replace("\\\\", "\\"))
                    stand[schluessel] = {}
                elif schluessel and zeile.startswith(("\"", "@")) and "=" in zeile:
                    name, _, wert = zeile.partition("=")
                    # Expandable strings carry their type before the text.
                    wert = re.sub(r'^str\(\d\):', "", wert)
                    stand[schluessel][name.strip('"')] = wert.strip('"').replace("\\\\", "\\")
    return stand


def gepackt(guid):
    """A GUID as Windows Installer writes it into key names."""
    g = guid.strip("{}").replace("-", "")
    teile = [g[0:8], g[8:12], g[12:16]]
    rest = g[16:]
    return ("".join(t[::-1] for t in teile) + "".join(rest[i:i + 2][::-1] for i in range(0, 16, 2))).upper()


def alle_dateien(wurzel):
    return {os.path.relpath(os.path.join(w, n), wurzel) for w, _, namen in os.walk(wurzel) for n in namen}


def summen(ordner):
    ergebnis = {}
    for rel in alle_dateien(ordner):
        with open(os.path.join(ordner, rel), "rb") as f:
            ergebnis[rel] = hashlib.sha256(f.read()).hexdigest()
    return ergebnis


def blau(p):
    r, g, b = p
    return b > 120 and b > r + 60 and b > g + 20


def brett_rahmen(bild, spiel):
    """Whether the board's focus frame (the highlight colour in the gap
    around it) shows: on its left, right and lower edge."""
    x0, y0 = auf_schirm(spiel, BOARD)
    seite = 11 * 36
    treffer = 0
    for i in range(5):
        y = y0 + 40 + i * 70
        if any(blau(bild.pixel(x, y)) for x in range(x0 - 7, x0 - 1)):
            treffer += 1
        if any(blau(bild.pixel(x, y)) for x in range(x0 + seite + 1, x0 + seite + 7)):
            treffer += 1
        xu = x0 + 40 + i * 70
        if any(blau(bild.pixel(xu, y)) for y in range(y0 + seite + 1, y0 + seite + 7)):
            treffer += 1
    return treffer >= 12


def spiele_tasten(s, bilder, ausgabe):
    """From the start window to the statistics and the end by keys alone:
    four human players (the start window's default), Return on "ok" and on
    the announcement, Space until a choice, a number key for the move, then
    Tab to "Spielende", Space, Return on "weiter", Tab to "Ende", Space."""
    rot = bilder["f_rot.bmp"]
    start = s.warte_fenster(START_TITLE, WINE_FRIST)
    s.ruhiger_schirm()
    taste(s, start, "Return")
    box, spiel_fenster = startspieler_box(s)
    taste(s, box, "Return")
    s.warte(lambda: box not in s.fenster(), "das Ende der Ansage")
    spiel, bild = spieler.brett_bereit(s, spiel_fenster, rot)
    wurf, bild = bis_zur_wahl(s, spiel_fenster, spiel)
    s.speichere(ausgabe, "installiert_wahl.png")
    if not brett_rahmen(bild, spiel):
        raise Fehler("bei \"SETZEN\", mit Tasten erreicht, zeigt das Brett keinen Fokusrahmen "
                     "(installiert_wahl.png)")
    print("Wahl nach %d Würfen, das Brett mit Fokusrahmen" % wurf)
    nummer, nachher = ziehe_mit_taste(s, spiel_fenster, spiel, bild)
    s.speichere(ausgabe, "installiert_zug.png")
    if not brett_rahmen(nachher, spiel):
        raise Fehler("nach dem Zug zeigt das Brett, das den Fokus behält, keinen Fokusrahmen "
                     "(installiert_zug.png)")
    print("Taste %d zog, das Brett behält den Fokus und zeigt ihn" % nummer)
    # The board, the turn piece, the die, then "Spielende" along the tab order.
    for _ in range(3):
        taste(s, spiel_fenster, "Tab")
    s.ruhiger_schirm()
    s.speichere(ausgabe, "installiert_spielende.png")
    taste(s, spiel_fenster, "space")
    start = nach_spielende(s, ausgabe, "installiert_statistik.png", lambda stat: taste(s, stat, "Return"))
    taste(s, start, "Tab")
    taste(s, start, "space")
    fehler = xanzeige.nach_ende(s.proc, 30)
    if fehler:
        raise Fehler(fehler)


class Spielprozess:
    """The game that a shortcut started: Wine's "start" hands it over and
    ends at once (ShellExecute on a shortcut gives it no process to wait
    for), so the game is followed by its Wine process on this machine, whose
    command line is its Windows path. Its exit status is not to be had this
    way; the zip's game checks that."""

    def __init__(self, env, exe_win, frist=WINE_FRIST):
        self.returncode = None
        self.pid = None
        ende = time.monotonic() + frist
        while self.pid is None and time.monotonic() < ende:
            for p in os.listdir("/proc"):
                if not p.isdigit():
                    continue
                try:
                    with open("/proc/%s/cmdline" % p, "rb") as f:
                        zeile = f.read().replace(b"\0", b" ").decode("utf-8", "replace")
                except OSError:
                    continue
                if zeile.lower().startswith(exe_win.lower()):
                    self.pid = int(p)
                    break
            else:
                time.sleep(0.5)
        if self.pid is None:
            raise Fehler("die Verknüpfung hat das Spiel nicht gestartet")

    def poll(self):
        if self.returncode is None and not os.path.exists("/proc/%d" % self.pid):
            self.returncode = 0
        return self.returncode

    def wait(self, timeout=None):
        ende = time.monotonic() + (timeout or 1e9)
        while self.poll() is None:
            if time.monotonic() > ende:
                raise subprocess.TimeoutExpired("kegelhatz.exe", timeout)
            time.sleep(0.2)
        return self.returncode

    def kill(self):
        try:
            os.kill(self.pid, 9)
        except OSError:
            pass


class VerknuepfungsSitzung(spieler.Sitzung):
    """The game started from its Start-menu shortcut, as a click on it would."""

    def __init__(self, lnk, exe_win, env, ordner):
        self.env = env
        self.log = open(os.path.join(ordner, "programm.log"), "w+")
        r = subprocess.run(["wine", "start", lnk], env=env, stdout=self.log, stderr=subprocess.STDOUT,
                           timeout=WINE_FRIST)
        if r.returncode != 0:
            raise Fehler("wine start mit der Verknüpfung ergab %d" % r.returncode)
        self.proc = Spielprozess(env, exe_win)


def installer(msi, zipordner, ordner, ausgabe, version):
    """Install, check, play, uninstall, check that nothing is left."""
    os.makedirs(ordner)
    env, home = wine_umgebung(ordner)
    try:
        installer_schritte(msi, zipordner, ordner, ausgabe, version, env, home)
    finally:
        subprocess.run(["wineserver", "-k"], env=env, capture_output=True, timeout=60)
        subprocess.run(["wineserver", "-w"], env=env, capture_output=True, timeout=60)


def installer_schritte(msi, zipordner, ordner, ausgabe, version, env, home):
    prefix = env["WINEPREFIX"]
    r = subprocess.run(["wineboot", "--init"], env=env, capture_output=True, text=True, timeout=300)
    subprocess.run(["wineserver", "-w"], env=env, timeout=300)
    if r.returncode != 0:
        raise Fehler("wineboot --init ergab %d: %s" % (r.returncode, r.stderr[-2000:]))
    dateien_vorher = alle_dateien(os.path.join(prefix, "drive_c"))
    reg_vorher = registrierung(prefix)
    kopie = os.path.join(ordner, os.path.basename(msi))
    shutil.copy2(msi, kopie)

    t0 = time.monotonic()
    r = wine(env, "msiexec", "/i", kopie, "/qn")
    if r.returncode != 0:
        raise Fehler("msiexec /i ergab %d: %s" % (r.returncode, (r.stdout + r.stderr)[-2000:]))
    print("Installer: still installiert in %.0f s" % (time.monotonic() - t0))

    profil = unix_pfad(prefix, "C:\\users\\%s" % os.environ.get("USER", "root"))
    if not os.path.isdir(profil):
        kandidaten = [p for p in os.listdir(os.path.join(prefix, "drive_c", "users")) if p.lower() != "public"]
        profil = os.path.join(prefix, "drive_c", "users", kandidaten[0])
    benutzer = os.path.basename(profil)
    ziel_win = "C:\\users\\%s\\AppData\\Local\\Programs\\Kegelhatz" % benutzer
    ziel = unix_pfad(prefix, ziel_win)
    if not os.path.isdir(ziel):
        raise Fehler("nicht in den Programmordner des Benutzers installiert (%s fehlt)" % ziel_win)
    soll, ist = summen(zipordner), summen(ziel)
    if soll != ist:
        anders = sorted(k for k in set(soll) | set(ist) if soll.get(k) != ist.get(k))
        raise Fehler("installiert ist nicht, was das Zip hat: %s" % anders[:10])
    try:
        print("Installiert: %d Dateien wie im Zip; %s" % (len(ist), lizenz_bericht(ziel)))
    except lizenzen.Fehler as e:
        raise Fehler("Lizenzen der Installation: %s" % e)

    lnk_win = ("C:\\users\\%s\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Kegelhatz.lnk"
               % benutzer)
    lnk = unix_pfad(prefix, lnk_win)
    if not os.path.isfile(lnk):
        raise Fehler("keine Verknüpfung im Startmenü (%s)" % lnk_win)
    ziel_lnk, teile = verknuepfung(lnk)
    exe_win = ziel_win + "\\kegelhatz.exe"
    if (ziel_lnk or "").lower() != exe_win.lower():
        raise Fehler("die Verknüpfung zeigt auf %r, nicht auf %s" % (ziel_lnk, exe_win))
    if teile.get("ordner", "").rstrip("\\").lower() != ziel_win.lower():
        raise Fehler("die Verknüpfung startet in %r, nicht im Programmordner" % teile.get("ordner"))
    symbol = teile.get("symbol", "")
    symbol_pfad = unix_pfad(prefix, symbol) if symbol else ""
    with open(os.path.join(HIER, "..", "..", "packaging", "icons", "kegelhatz.ico"), "rb") as f:
        ico = f.read()
    if not symbol_pfad or not os.path.isfile(symbol_pfad) or open(symbol_pfad, "rb").read() != ico:
        raise Fehler("das Symbol der Verknüpfung (%r) ist nicht das Symbol des Spiels" % symbol)
    print("Verknüpfung: %s, startet in %s, Symbol %s" % (ziel_lnk, teile["ordner"], symbol))

    reg = registrierung(prefix)
    eintraege = [(k, v) for k, v in reg.items()
                 if "\\uninstall\\" in k[1].lower() and v.get("DisplayName") == "Kegelhatz"]
    if len(eintraege) != 1:
        raise Fehler("%d Einträge \"Kegelhatz\" unter den installierten Apps" % len(eintraege))
    (datei, schluessel), werte = eintraege[0]
    produkt = schluessel.rsplit("\\", 1)[-1]
    erwartet = {"DisplayVersion": version, "Publisher": "Kegelhatz-Entwickler"}
    for name, wert in erwartet.items():
        if werte.get(name) != wert:
            raise Fehler("der App-Eintrag hat %s=%r, nicht %r" % (name, werte.get(name), wert))
    if produkt.lower() not in werte.get("UninstallString", "").lower() or \
            "msiexec" not in werte.get("UninstallString", "").lower():
        raise Fehler("der App-Eintrag hat kein Deinstallieren über msiexec: %r" % werte.get("UninstallString"))
    print("App-Eintrag (%s): Kegelhatz %s von %s, entfernen mit %s"
          % (datei, werte["DisplayVersion"], werte["Publisher"], werte["UninstallString"]))

    # Started from the shortcut, played by keys alone.
    s = VerknuepfungsSitzung(lnk_win, exe_win, env, ordner)
    ok = False
    try:
        spiele_tasten(s, {n: spieler.lies_bmp(os.path.join(ziel, "assets", n))
                          for n in os.listdir(os.path.join(ziel, "assets")) if n.endswith(".bmp")}, ausgabe)
        ok = True
    except (Fehler, subprocess.TimeoutExpired):
        s.speichere(ausgabe, "installiert_fehler.png")
        raise
    finally:
        xanzeige.schliesse(s.proc, s.log, None if ok else "Ausgabe des Programms unter Wine")
        # "start /wait" has ended with the game; after a failure the game
        # may still run.
        if not ok:
            subprocess.run(["wineserver", "-k"], env=env, capture_output=True, timeout=60)
        subprocess.run(["wineserver", "-w"], env=env, timeout=60)

    # The entry's own uninstall command, silently.
    befehl = werte["UninstallString"].split()
    r = wine(env, *befehl, "/qn")
    if r.returncode != 0:
        raise Fehler("%s /qn ergab %d: %s" % (werte["UninstallString"], r.returncode, (r.stdout + r.stderr)[-2000:]))
    neu = sorted(alle_dateien(os.path.join(prefix, "drive_c")) - dateien_vorher)
    if neu:
        raise Fehler("nach dem Deinstallieren bleiben Dateien: %s" % neu[:10])
    if os.path.exists(ziel):
        raise Fehler("nach dem Deinstallieren bleibt der Ordner %s" % ziel_win)
    zeichen = [produkt.strip("{}").lower(), gepackt(produkt).lower(), "kegelhatz"]
    reg_nachher = registrierung(prefix)
    geblieben = []
    for k, v in reg_nachher.items():
        alt = reg_vorher.get(k)
        for name, wert in v.items():
            if alt is not None and alt.get(name) == wert:
                continue
            text = ("%s %s %s" % (k[1], name, wert)).lower()
            if any(z in text for z in zeichen):
                geblieben.append("%s\\%s" % (k[1], name))
        if alt is None and any(z in k[1].lower() for z in zeichen):
            geblieben.append(k[1])
    if geblieben:
        raise Fehler("nach dem Deinstallieren bleibt in der Registrierung: %s" % sorted(set(geblieben))[:10])
    fremd = sorted(dateien(home))
    if fremd:
        raise Fehler("außerhalb des Präfixes geschrieben (HOME): %s" % fremd[:10])
    print("Deinstalliert: keine Datei, kein Schlüssel bleibt")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zip", required=True)
    ap.add_argument("--ordner", required=True, help="Arbeitsordner, wird neu angelegt")
    ap.add_argument("--bilder", required=True, help="Ordner für die Bildschirmfotos")
    ap.add_argument("--linux", help="das Linux-Programm, dessen Startfenster zum Vergleich dient")
    ap.add_argument("--tonprobe", help="kegelhatz-tonprobe.exe, die den Ton des Zips abspielt")
    ap.add_argument("--fensterprobe", help="kegelhatz-fensterprobe.exe, die zeigt, wo Windows das Startfenster hat")
    ap.add_argument("--msi", help="der Installer, in einem eigenen Präfix installiert, gespielt und entfernt")
    ap.add_argument("--version", help="die Version, die der App-Eintrag des Installers nennen muss")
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
        befehlszeile(env, spiel, a.version)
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
        xanzeige.schliesse(s.proc, s.log, None)
        s = None
        subprocess.run(["wineserver", "-k"], env=env, capture_output=True, timeout=60)
        subprocess.run(["wineserver", "-w"], env=env, capture_output=True, timeout=60)
        if a.msi:
            installer(os.path.abspath(a.msi), spiel, os.path.join(ordner, "installer"), a.bilder,
                      a.version)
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
        print("ok: %s unter Wine in %.0f s" % ("Zip und Installer" if a.msi else "ein Spiel",
                                                time.monotonic() - t0))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
