#!/usr/bin/env python3
"""The Debian package holds a working game.

Builds the .deb from the build folder with CPack, checks its control fields
and files, has lintian judge it (any error or warning fails; overrides ship
in the package with their reasons), unpacks it into a scratch root and
starts the unpacked program
from an unrelated folder on an X server of its own: the start window must
appear, "ok" must lead through the starting player's announcement into the
game window (which needs the images, so the program found its assets from
its own location), "Spielende" back to the start window and "Ende" must end
the program cleanly.

Exit code 77 (skipped) after the package checks when Xvfb or xdotool is not
installed.
"""

import argparse
import configparser
import filecmp
import glob
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import xanzeige  # noqa: E402

SKIP = 77
START_TITLE = "Kegelhatz  *  Version 3.1"
GAME_TITLE = "Kegelhatz.  *    Version 3.1"
# Button centres in client coordinates (the windows have fixed layouts).
OK_BUTTON = (228 + 177 // 2, 139 + 25 // 2)
ENDE_BUTTON = (63 + 81 // 2, 139 + 25 // 2)
SPIELENDE_BUTTON = (416 + 105 // 2, 381 + 25 // 2)

errors = []


def check(cond, msg):
    if not cond:
        errors.append(msg)
    return cond


def fatal(msg):
    print("FEHLER: " + msg)
    sys.exit(1)


def run(cmd, **kw):
    r = subprocess.run(cmd, capture_output=True, text=True, **kw)
    if r.returncode != 0:
        fatal("%s ergab %d\n%s%s" % (" ".join(cmd), r.returncode, r.stdout, r.stderr))
    return r.stdout


# ---------------------------------------------------------------- package


def build_deb(cpack, build, outdir):
    run([cpack, "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
         "-B", outdir], cwd=build)
    debs = glob.glob(os.path.join(outdir, "*.deb"))
    if len(debs) != 1:
        fatal("cpack hat %d statt einem .deb erzeugt: %s" % (len(debs), debs))
    return debs[0]


def check_control(deb, version):
    fields = {}
    for line in run(["dpkg-deb", "-f", deb]).splitlines():
        m = re.match(r"^([A-Za-z-]+):\s*(.*)$", line)
        if m:
            fields[m.group(1)] = m.group(2)
    check(fields.get("Package") == "kegelhatz", "Package: %r" % fields.get("Package"))
    check(fields.get("Version") == version, "Version: %r statt %r" % (fields.get("Version"), version))
    check(fields.get("Section") == "games", "Section: %r" % fields.get("Section"))
    check(fields.get("Maintainer"), "kein Maintainer")
    depends = [d.strip().split(" ")[0] for d in fields.get("Depends", "").split(",")]
    # The Qt libraries come from dpkg-shlibdeps (Multimedia through the sound
    # module); font, platform plugin and Qt's German texts are named by hand.
    for pkg in ("libqt6widgets6", "libqt6multimedia6", "libc6", "fonts-liberation",
                "qt6-qpa-plugins", "qt6-translations-l10n"):
        check(pkg in depends, "Depends ohne %s: %s" % (pkg, fields.get("Depends")))
    # On a Wayland desktop the game runs natively only with Qt's Wayland plugin.
    recommends = [d.strip().split(" ")[0] for d in fields.get("Recommends", "").split(",")]
    check("qt6-wayland" in recommends, "Recommends ohne qt6-wayland: %s" % fields.get("Recommends"))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def lintian(deb):
    """lintian's verdict: every error and warning is a fault of the package."""
    tool = shutil.which("lintian")
    if not tool:
        fatal("lintian fehlt (./setup.sh --tests installiert es)")
    r = subprocess.run([tool, "--display-info", "--show-overrides", "--fail-on", "error,warning", deb],
                       capture_output=True, text=True)
    tags = [line for line in r.stdout.splitlines() if re.match(r"^[EWINPO]: ", line)]
    bad = [line for line in tags if line[0] in "EW"]
    print("lintian: %d Fehler/Warnungen, %d Hinweise" % (len(bad), len(tags) - len(bad)))
    for line in tags:
        print("  " + line)
    check(not bad and r.returncode == 0,
          "lintian beanstandet das Paket (Rückgabe %d):\n    %s%s"
          % (r.returncode, "\n    ".join(bad), r.stderr))


def validate(cmd, what, hingenommen=()):
    """A validator that must pass without a word beyond its verdict, but for
    the findings named in `hingenommen` (and then its verdict that they
    fail it)."""
    if not check(shutil.which(cmd[0]), "%s fehlt (./setup.sh --tests installiert es)" % cmd[0]):
        return
    r = subprocess.run(cmd, capture_output=True, text=True)
    zeilen = [line for line in (r.stdout + r.stderr).splitlines() if line.strip()]
    bekannt = [line for line in zeilen
               if any(re.search(r": %s(\s|$)" % re.escape(t), line) for t in hingenommen)]
    complaints = [line for line in zeilen if line not in bekannt and not line.startswith("\u2714")
                  and not (bekannt and line.startswith("\u2718"))]
    check((r.returncode == 0 or bekannt) and not complaints,
          "%s zu %s (Rückgabe %d):\n%s%s" % (cmd[0], what, r.returncode, r.stdout, r.stderr))


def check_metainfo(usr, app_id, version):
    """The software-centre entry names this package's program and desktop entry."""
    path = os.path.join(usr, "share", "metainfo", app_id + ".metainfo.xml")
    if not check(os.path.isfile(path), "share/metainfo/%s.metainfo.xml fehlt" % app_id):
        return
    # AppStream 1.0 asks for a homepage, which the game does not have (the
    # package's lintian override says the same).
    validate(["appstreamcli", "validate", "--no-net", "--pedantic", path], path,
             hingenommen=["url-homepage-missing"])
    c = ET.parse(path).getroot()
    check(c.get("type") == "desktop-application", "component type=%r" % c.get("type"))
    check(c.findtext("id") == app_id, "id %r statt %r" % (c.findtext("id"), app_id))
    check(c.findtext("name") == "Kegelhatz", "name %r" % c.findtext("name"))
    launch = c.findtext("launchable[@type='desktop-id']")
    check(launch == app_id + ".desktop" and
          os.path.isfile(os.path.join(usr, "share", "applications", launch or "")),
          "launchable %r ist kein Desktop-Eintrag des Pakets" % launch)
    for binary in c.findall("provides/binary"):
        check(os.path.isfile(os.path.join(usr, "games", binary.text)),
              "provides nennt %r, das nicht in usr/games liegt" % binary.text)
    check(c.find("provides/binary[.='kegelhatz']") is not None, "provides ohne kegelhatz")
    check(c.find("content_rating") is not None, "keine content_rating")
    releases = [r.get("version") for r in c.findall("releases/release")]
    check(releases[:1] == [version], "neueste Ausgabe %r statt %s" % (releases[:1], version))


def regelabschnitte():
    """The section titles of the rules the program shows (app/spielregeln.md)."""
    quelle = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app",
                          "spielregeln.md")
    with open(quelle, encoding="utf-8") as f:
        return [z[3:].strip() for z in f if z.startswith("## ")]


def check_files(root, assets, version, icon_sizes, app_id):
    usr = os.path.join(root, "usr")
    # Debian keeps games in /usr/games.
    for name in ("kegelhatz", "kegelhatz-sim"):
        program = os.path.join(usr, "games", name)
        check(os.path.isfile(program) and os.access(program, os.X_OK),
              "usr/games/%s fehlt oder ist nicht ausführbar" % name)
        page = os.path.join(usr, "share", "man", "man6", name + ".6.gz")
        if check(os.path.isfile(page), "Handbuchseite %s fehlt" % page):
            with gzip.open(page, "rt", encoding="utf-8") as f:
                text = f.read()
            check(re.search(r'^\.TH "%s" "6" .*"Kegelhatz %s"' % (re.escape(name), re.escape(version)),
                            text, re.M),
                  "%s: Kopfzeile ohne Abschnitt 6 oder Version %s" % (page, version))
            if name == "kegelhatz":
                # The rules F1 shows, every section of them.
                check(re.search(r'^\.SH "?SPIELREGELN"?$', text, re.M), "%s: keine SPIELREGELN" % page)
                for titel in regelabschnitte():
                    check(re.search(r'^\.SS "?%s"?$' % re.escape(titel), text, re.M),
                          "%s: Abschnitt %r der Spielregeln fehlt" % (page, titel))
    for name in ("copyright", "changelog.gz"):
        check(os.path.isfile(os.path.join(usr, "share", "doc", "kegelhatz", name)),
              "usr/share/doc/kegelhatz/%s fehlt" % name)
    # The sound module, where the program looks for it beside its bin folder.
    check(os.path.isfile(os.path.join(usr, "lib", "kegelhatz", "kegelhatz_ton.so")),
          "usr/lib/kegelhatz/kegelhatz_ton.so fehlt")

    shipped = os.path.join(usr, "share", "kegelhatz", "assets")
    want = sorted(f for f in os.listdir(assets) if f.endswith((".bmp", ".wav")))
    have = sorted(os.listdir(shipped)) if os.path.isdir(shipped) else []
    # The 19 pictures, each also drawn at two and three times the resolution.
    for faktor in ("", "@2x", "@3x"):
        bilder = [f for f in have if re.fullmatch(r"[a-z0-9_]+%s\.bmp" % faktor, f)]
        check(len(bilder) == 19, "nicht 19 Bilder%s: %s" % (faktor and " " + faktor, have))
    check(len([f for f in have if f.endswith(".wav")]) == 6, "nicht 6 Klänge: %s" % have)
    check(have == want, "Dateien in share/kegelhatz/assets %s statt %s" % (have, want))
    for name in set(have) & set(want):
        check(filecmp.cmp(os.path.join(assets, name), os.path.join(shipped, name), shallow=False),
              "%s weicht von assets/ ab" % name)

    check_metainfo(usr, app_id, version)

    desktop = os.path.join(usr, "share", "applications", app_id + ".desktop")
    if not check(os.path.isfile(desktop), "share/applications/%s.desktop fehlt" % app_id):
        return
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop, encoding="utf-8")
    d = entry["Desktop Entry"] if entry.has_section("Desktop Entry") else {}
    check(d.get("Type") == "Application", "Type: %r" % d.get("Type"))
    check(d.get("Name") == "Kegelhatz", "Name: %r" % d.get("Name"))
    check(d.get("X-Kegelhatz-Version") == version,
          "X-Kegelhatz-Version: %r statt %r" % (d.get("X-Kegelhatz-Version"), version))
    check("BoardGame" in d.get("Categories", "").split(";"), "Categories: %r" % d.get("Categories"))
    exe = d.get("Exec", "").split(" ")[0]
    check(exe and os.path.isfile(os.path.join(usr, "games", exe)),
          "Exec=%r ist kein Programm in usr/games" % exe)
    icon = d.get("Icon", "")
    for n in icon_sizes:
        path = os.path.join(usr, "share", "icons", "hicolor", "%dx%d" % (n, n), "apps", icon + ".png")
        check(os.path.isfile(path) and png_size(path) == (n, n),
              "Symbol %dx%d fehlt oder hat eine falsche Größe: %s" % (n, n, path))
    validate(["desktop-file-validate", desktop], desktop)


# ---------------------------------------------------------------- start


def ere_escape(text):
    """Exact match of text as a POSIX extended expression (xdotool --name)."""
    return "^" + re.sub(r"([.*+?()\[\]{}|^$\\])", r"\\\1", text) + "$"


class Display:
    """An Xvfb of our own, on a display number the server picks itself."""

    def __init__(self):
        try:
            self.proc, self.name = xanzeige.starte_xvfb("1280x1024x24")
        except RuntimeError as e:
            fatal("Xvfb: %s" % e)

    def close(self):
        xanzeige.beende(self.proc)


class Session:
    def __init__(self, display):
        self.env = dict(os.environ, DISPLAY=display.name)

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], capture_output=True, text=True, env=self.env)

    def visible(self):
        """Titles of the visible top-level windows, by window id."""
        ids = self.xdo("search", "--onlyvisible", "--name", ".").stdout.split()
        return {w: self.xdo("getwindowname", w).stdout.rstrip("\n") for w in ids}

    def wait(self, pred, what, seconds, proc):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if proc.poll() is not None:
                fatal("das Programm endete (%d), während es auf %s wartete" % (proc.returncode, what))
            found = pred(self.visible())
            if found:
                return found
            time.sleep(0.05)
        fatal("%s erschien nicht binnen %d s; sichtbar: %s" % (what, seconds, list(self.visible().values())))

    def window(self, title, proc, seconds=20):
        def pred(windows):
            ids = [w for w, t in windows.items() if t == title]
            return ids[0] if ids else None
        return self.wait(pred, "das Fenster %r" % title, seconds, proc)

    def click(self, window, pos):
        self.xdo("mousemove", "--sync", "--window", window, str(pos[0]), str(pos[1]))
        self.xdo("click", "1")


def start_program(root, workdir, display):
    program = os.path.join(root, "usr", "games", "kegelhatz")
    s = Session(display)
    env = dict(s.env, QT_QPA_PLATFORM="xcb")
    log = open(os.path.join(workdir, "..", "programm.log"), "w+")
    proc = subprocess.Popen([program], cwd=workdir, env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        start = s.window(START_TITLE, proc)
        s.click(start, OK_BUTTON)
        # The starting player is announced in a message box while no window
        # of ours is shown; Return answers it.
        box = s.wait(lambda ws: next((w for w, t in ws.items() if t not in (START_TITLE, GAME_TITLE)), None),
                     "die Ansage des Startspielers", 10, proc)
        s.xdo("windowfocus", "--sync", box)
        s.xdo("key", "Return")
        game = s.window(GAME_TITLE, proc, 10)
        s.click(game, SPIELENDE_BUTTON)
        start = s.window(START_TITLE, proc, 10)
        s.click(start, ENDE_BUTTON)
        try:
            rc = proc.wait(15)
        except subprocess.TimeoutExpired:
            fatal("das Programm endete nach \"Ende\" nicht")
        check(rc == 0, "das Programm endete mit %d" % rc)
        ok = not errors
    except BaseException:
        ok = False
        raise
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        if not ok:
            log.seek(0)
            print("--- Ausgabe des Programms ---\n" + log.read())
        log.close()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cpack", required=True)
    ap.add_argument("--build", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--version", required=True)
    ap.add_argument("--app-id", required=True)
    ap.add_argument("--icon-sizes", required=True)
    args = ap.parse_args()
    icon_sizes = [int(n) for n in args.icon_sizes.split(";")]

    with tempfile.TemporaryDirectory(prefix="kegelhatz-paket-") as tmp:
        deb = build_deb(args.cpack, args.build, os.path.join(tmp, "out"))
        check_control(deb, args.version)
        lintian(deb)
        root = os.path.join(tmp, "root")
        run(["dpkg-deb", "-x", deb, root])
        check_files(root, args.assets, args.version, icon_sizes, args.app_id)
        if errors:
            fatal("\n  ".join(["das Paket ist nicht in Ordnung:"] + errors))
        print("Paket in Ordnung: " + os.path.basename(deb))

        missing = [t for t in ("Xvfb", "xdotool") if not shutil.which(t)]
        if missing:
            print("ÜBERSPRUNGEN: Programmstart nicht geprüft, es fehlt %s" % ", ".join(missing))
            return SKIP
        # A folder that has nothing to do with the program: the images must
        # come from the program's own share/kegelhatz/assets.
        workdir = os.path.join(tmp, "anderswo")
        os.mkdir(workdir)
        display = Display()
        try:
            start_program(root, workdir, display)
        finally:
            display.close()
        if errors:
            fatal("\n  ".join(errors))
    print("ok: das entpackte Programm startet, spielt an und endet")
    return 0


if __name__ == "__main__":
    sys.exit(main())
