#!/usr/bin/env python3
"""Every program file and DLL of the Windows release has its licence notice.

    lizenzen.py ZIP-OR-FOLDER

Lizenzen\\Inhalt.txt must name each .exe and .dll of the folder (its own
files, Qt's, MinGW's) in a "Datei:" section with at least one licence text
("Text: Lizenzen\\..."), every text named must be there and not empty, Qt's
DLLs must carry the LGPL-3 and GPL-3 texts, a section may not name a file
that is not there, and the source offer must name Qt's Debian source
package. Used by tests/windows/wine_spiel.py on the zip and the installed
folder; its own cases are in lizenzen_faelle.py.
"""

import os
import re
import sys
import tempfile
import zipfile


class Fehler(Exception):
    pass


def programmdateien(ordner):
    return sorted(os.path.relpath(os.path.join(w, n), ordner).replace(os.sep, "\\")
                  for w, _, namen in os.walk(ordner) for n in namen
                  if n.lower().endswith((".exe", ".dll")))


def abschnitte(text):
    """{file: [licence texts]} from the "Datei:" sections."""
    teile, aktuell = {}, None
    for zeile in text.splitlines():
        if zeile.startswith("Datei: "):
            aktuell = zeile[len("Datei: "):].strip()
            if aktuell in teile:
                raise Fehler("%s steht zweimal in Inhalt.txt" % aktuell)
            teile[aktuell] = []
        elif aktuell is not None and zeile.strip().startswith("Text: "):
            teile[aktuell].append(zeile.strip()[len("Text: "):])
    return teile


def pruefe_ordner(ordner):
    inhalt = os.path.join(ordner, "Lizenzen", "Inhalt.txt")
    if not os.path.isfile(inhalt):
        raise Fehler("Lizenzen\\Inhalt.txt fehlt")
    with open(inhalt, encoding="utf-8") as f:
        text = f.read()
    teile = abschnitte(text)
    dateien = programmdateien(ordner)
    ohne = [d for d in dateien if not teile.get(d)]
    if ohne:
        raise Fehler("ohne Lizenzangabe: %s" % ", ".join(ohne))
    fremd = sorted(set(teile) - set(dateien))
    if fremd:
        raise Fehler("Inhalt.txt nennt Dateien, die es nicht gibt: %s" % ", ".join(fremd))
    for datei, texte in teile.items():
        for t in texte:
            pfad = os.path.join(ordner, *t.split("\\"))
            if not os.path.isfile(pfad) or os.path.getsize(pfad) == 0:
                raise Fehler("%s: Lizenztext %s fehlt oder ist leer" % (datei, t))
        name = datei.split("\\")[-1]
        if name.startswith("Qt6") or "\\" in datei:
            for noetig in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt"):
                if "Lizenzen\\" + noetig not in texte:
                    raise Fehler("%s: ohne %s" % (datei, noetig))
    if not re.search(r"qt6-base_\S+\.dsc", text) or not re.search(r"Debian-Quellpaket qt6-base", text):
        raise Fehler("Inhalt.txt nennt das Quellpaket von Qt nicht")
    return dateien


def pruefe(pfad):
    """A zip (its one folder) or a folder; returns the files checked."""
    if os.path.isdir(pfad):
        return pruefe_ordner(pfad)
    with tempfile.TemporaryDirectory() as tmp:
        with zipfile.ZipFile(pfad) as z:
            z.extractall(tmp)
        oben = os.listdir(tmp)
        if len(oben) != 1:
            raise Fehler("das Zip hat nicht genau einen Ordner")
        return pruefe_ordner(os.path.join(tmp, oben[0]))


def main():
    if len(sys.argv) != 2:
        print("Aufruf: lizenzen.py ZIP-ODER-ORDNER")
        return 2
    try:
        dateien = pruefe(sys.argv[1])
    except Fehler as e:
        print("FEHLER: %s" % e)
        return 1
    print("Lizenzen: %d Programmdateien und DLLs, jede mit ihren Lizenzen" % len(dateien))
    return 0


if __name__ == "__main__":
    sys.exit(main())
