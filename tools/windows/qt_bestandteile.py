#!/usr/bin/env python3
"""What each library of a Qt build is made of, kept beside the installed Qt
for the licence notices of the Windows release.

    qt_bestandteile.py --quelle QTBASE --bau BUILD --qt INSTALLED --ziel FOLDER

For every DLL installed below INSTALLED (bin/ and plugins/), the build's own
record (ninja's link inputs, static libraries followed, and the dependency
files the compiler wrote) names every source file and header of the Qt source
that went into it. FOLDER gets bestandteile.json ({dll: [files]}, paths
relative to the source) and a copy of every qt_attribution.json below src/
with the licence files it names, Qt's LICENSES folder and Debian's
debian/copyright: the source and build trees are removed afterwards, and
the release's notices are made from these (tools/windows/lizenzen.py).
"""

import argparse
import json
import os
import shutil
import subprocess
import sys


def ninja(bau, *args):
    return subprocess.run(["ninja", "-C", bau, "-t", *args], check=True, capture_output=True,
                          text=True).stdout


def abhaengigkeiten(bau):
    """Every object's files as the compiler's dependency files list them."""
    deps, aktuell = {}, None
    for zeile in ninja(bau, "deps").splitlines():
        if not zeile.strip():
            continue
        if not zeile.startswith(" "):
            aktuell = zeile.split(":", 1)[0]
            deps[aktuell] = []
        elif aktuell is not None:
            deps[aktuell].append(zeile.strip())
    return deps


def eingaben(bau, ziel):
    """A build output's explicit and implicit inputs (order-only ones left out)."""
    text = ninja(bau, "query", ziel)
    teile, drin = [], False
    for zeile in text.splitlines():
        s = zeile.strip()
        if s.startswith("input:"):
            drin = True
            continue
        if s.startswith("outputs:"):
            drin = False
            continue
        if not drin or not s:
            continue
        if s.startswith("||"):
            continue
        teile.append(s[1:].strip() if s.startswith("|") else s)
    return teile


def bestandteile(bau, ausgabe, deps, quelle):
    dateien, offen, gesehen = set(), [ausgabe], set()
    while offen:
        z = offen.pop()
        if z in gesehen:
            continue
        gesehen.add(z)
        for e in eingaben(bau, z):
            if e.endswith(".a") and not os.path.isabs(e):
                offen.append(e)  # one of this build's static libraries
            elif e in deps:
                for d in deps[e]:
                    p = os.path.realpath(d if os.path.isabs(d) else os.path.join(bau, d))
                    if p.startswith(quelle + os.sep):
                        dateien.add(os.path.relpath(p, quelle))
    return sorted(dateien)


def lies_attribution(pfad):
    # Qt's files allow line breaks inside strings and repeat keys (the last
    # one counts, as for Qt's own tool).
    with open(pfad, encoding="utf-8") as f:
        daten = json.loads(f.read(), strict=False)
    return daten if isinstance(daten, list) else [daten]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--quelle", required=True)
    ap.add_argument("--bau", required=True)
    ap.add_argument("--qt", required=True)
    ap.add_argument("--ziel", required=True)
    a = ap.parse_args()
    quelle, bau, qt = (os.path.realpath(p) for p in (a.quelle, a.bau, a.qt))
    ziel = os.path.abspath(a.ziel)
    shutil.rmtree(ziel, ignore_errors=True)
    os.makedirs(ziel)

    deps = abhaengigkeiten(bau)
    karte = {}
    for wurzel, _, namen in os.walk(qt):
        for n in namen:
            if not n.endswith(".dll"):
                continue
            rel = os.path.relpath(os.path.join(wurzel, n), qt)
            if not os.path.exists(os.path.join(bau, rel)):
                print("qt_bestandteile: %s ist nicht im Bauordner" % rel, file=sys.stderr)
                return 1
            karte[rel] = bestandteile(bau, rel, deps, quelle)
            if not karte[rel]:
                print("qt_bestandteile: zu %s keine Quelldateien gefunden" % rel, file=sys.stderr)
                return 1
    with open(os.path.join(ziel, "bestandteile.json"), "w", encoding="utf-8") as f:
        json.dump(karte, f, indent=1, sort_keys=True)

    def kopiere(rel):
        von = os.path.join(quelle, rel)
        if os.path.isfile(von):
            os.makedirs(os.path.dirname(os.path.join(ziel, "quelle", rel)), exist_ok=True)
            shutil.copy2(von, os.path.join(ziel, "quelle", rel))

    for wurzel, _, namen in os.walk(os.path.join(quelle, "src")):
        if "qt_attribution.json" not in namen:
            continue
        jpfad = os.path.join(wurzel, "qt_attribution.json")
        rel = os.path.relpath(jpfad, quelle)
        kopiere(rel)
        for eintrag in lies_attribution(jpfad):
            lizenzen = eintrag.get("LicenseFiles") or [eintrag.get("LicenseFile")]
            for l in lizenzen:
                if l:
                    kopiere(os.path.normpath(os.path.join(os.path.dirname(rel), l)))
    for n in os.listdir(os.path.join(quelle, "LICENSES")):
        kopiere(os.path.join("LICENSES", n))
    kopiere(os.path.join("debian", "copyright"))
    print("qt_bestandteile: %d Bibliotheken, Lizenzangaben in %s" % (len(karte), ziel))
    return 0


if __name__ == "__main__":
    sys.exit(main())
