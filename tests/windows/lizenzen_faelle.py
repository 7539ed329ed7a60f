#!/usr/bin/env python3
"""The licence check (lizenzen.py) on a small release folder: complete it
passes; each way a notice can be missing makes it fail, naming the file."""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lizenzen  # noqa: E402

KOPF = ("Quelltext von Qt: Qt wurde aus dem Debian-Quellpaket qt6-base gebaut;\n"
        "  qt6-base_6.4.2+dfsg-10.dsc\n\n")
QT = "    Text: Lizenzen\\LGPL-3.0-only.txt\n    Text: Lizenzen\\GPL-3.0-only.txt\n"
VOLL = (KOPF + "Datei: kegelhatz.exe\n  Kegelhatz\n    Text: Lizenzen\\Kegelhatz.txt\n\n"
        "Datei: Qt6Core.dll\n  Qt\n" + QT + "    Text: Lizenzen\\Qt-zlib.txt\n\n"
        "Datei: platforms\\qwindows.dll\n  Qt\n" + QT)

# name: (change to the folder, the text the failure must name or None)
FAELLE = {
    "vollständig": (lambda o: None, None),
    "DLL ohne Abschnitt": (lambda o: schreibe(o, "libstdc++-6.dll", "x"), "libstdc++-6.dll"),
    "Plugin ohne Abschnitt": (lambda o: schreibe(o, "styles/qwindowsvistastyle.dll", "x"),
                              "styles\\qwindowsvistastyle.dll"),
    "Lizenztext fehlt": (lambda o: os.remove(os.path.join(o, "Lizenzen", "Qt-zlib.txt")), "Qt-zlib.txt"),
    "Lizenztext leer": (lambda o: schreibe(o, "Lizenzen/Kegelhatz.txt", ""), "Kegelhatz.txt"),
    "Qt ohne GPL-3": (lambda o: inhalt(o, VOLL.replace("Datei: Qt6Core.dll\n  Qt\n" + QT,
                                                       "Datei: Qt6Core.dll\n  Qt\n"
                                                       "    Text: Lizenzen\\LGPL-3.0-only.txt\n")),
                      "GPL-3.0-only.txt"),
    "Abschnitt ohne Datei": (lambda o: os.remove(os.path.join(o, "Qt6Core.dll")), "Qt6Core.dll"),
    "ohne Quellenangabe": (lambda o: inhalt(o, VOLL.replace(KOPF, "")), "Quellpaket"),
    "ohne Inhalt.txt": (lambda o: os.remove(os.path.join(o, "Lizenzen", "Inhalt.txt")), "Inhalt.txt"),
}


def schreibe(ordner, rel, text):
    pfad = os.path.join(ordner, *rel.split("/"))
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "w", encoding="utf-8") as f:
        f.write(text)


def inhalt(ordner, text):
    schreibe(ordner, "Lizenzen/Inhalt.txt", text)


def ordner_bauen(wurzel):
    for rel in ("kegelhatz.exe", "Qt6Core.dll", "platforms/qwindows.dll", "assets/w1.bmp"):
        schreibe(wurzel, rel, "MZ")
    for n in ("Kegelhatz.txt", "LGPL-3.0-only.txt", "GPL-3.0-only.txt", "Qt-zlib.txt"):
        schreibe(wurzel, "Lizenzen/" + n, "Lizenztext " + n)
    inhalt(wurzel, VOLL)


def main():
    fehler = []
    for name, (aendern, erwartet) in FAELLE.items():
        tmp = tempfile.mkdtemp()
        try:
            ordner_bauen(tmp)
            aendern(tmp)
            try:
                lizenzen.pruefe(tmp)
                ergebnis = None
            except lizenzen.Fehler as e:
                ergebnis = str(e)
            if erwartet is None and ergebnis is not None:
                fehler.append("%s: abgelehnt (%s)" % (name, ergebnis))
            elif erwartet is not None and (ergebnis is None or erwartet not in ergebnis):
                fehler.append("%s: erwartet ein Fehler mit %r, bekam %r" % (name, erwartet, ergebnis))
        finally:
            shutil.rmtree(tmp)
    for f in fehler:
        print("FEHLER: " + f)
    print("%d Fälle, %d falsch" % (len(FAELLE), len(fehler)))
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
