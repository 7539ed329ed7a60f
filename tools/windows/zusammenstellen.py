#!/usr/bin/env python3
"""The Windows release's folder made whole: the DLLs the program needs and the
licence notices of everything in it.

    zusammenstellen.py --ordner FOLDER --qt QT --objdump OBJDUMP --cxx CXX
                       --strip STRIP --version X.Y.Z --copyright packaging/copyright
                       --bauskript tools/windows/qt-bauen.sh

FOLDER holds kegelhatz.exe and kegelhatz_ton.dll. Added beside them: Qt's
Windows platform plugin in platforms\\ and its Windows style in styles\\
(where Qt looks, next to the program, without any setting), then every DLL
these import, found in the Qt built by tools/windows/qt-bauen.sh (QT) or in
MinGW's runtime, and again for those; what is found in neither is Windows'
own. Then the folder Lizenzen\\: Inhalt.txt names every program file and
DLL with the licences it is under and the file of each licence text, and the
texts beside it. Nothing is typed here: Qt's parts come from the attribution
files of the source files that went into each DLL (recorded when Qt was
built), MinGW's from the Debian packages that ship its files, the program's
own terms from packaging/copyright.
"""

import argparse
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import textwrap

# Each plugin under the names its Qt versions give it: Qt 6.7 merged the
# Windows Vista style into the modern Windows style plugin.
PLUGIN_NAMEN = [("platforms", ("qwindows.dll",)),
                ("styles", ("qwindowsvistastyle.dll", "qmodernwindowsstyle.dll"))]


def plugins(qt):
    """The plugins as (folder, file) that this Qt has."""
    gefunden = []
    for typ, namen in PLUGIN_NAMEN:
        name = next((n for n in namen if os.path.isfile(os.path.join(qt, "plugins", typ, n))), None)
        if name is None:
            raise Fehler("Qt hat kein Plugin %s\\%s" % (typ, " oder ".join(namen)))
        gefunden.append((typ, name))
    return gefunden


class Fehler(Exception):
    pass


def spdx_ids(ausdruck):
    """The licence ids of an SPDX expression ("MIT OR (Apache-2.0 WITH
    LLVM-exception)"), without its operators."""
    return [t for t in re.findall(r"[A-Za-z0-9.+-]+", ausdruck) if t not in ("AND", "OR", "WITH")]


def importe(objdump, pfad):
    text = subprocess.run([objdump, "-p", pfad], check=True, capture_output=True, text=True).stdout
    return re.findall(r"DLL Name: (\S+)", text)


def debian_paket(pfad):
    r = subprocess.run(["dpkg-query", "-S", os.path.realpath(pfad)], capture_output=True, text=True)
    if r.returncode != 0:
        r = subprocess.run(["dpkg-query", "-S", pfad], capture_output=True, text=True)
    if r.returncode != 0:
        raise Fehler("kein Debian-Paket liefert %s" % pfad)
    return r.stdout.split(":", 1)[0].strip()


def lies_attribution(pfad):
    with open(pfad, encoding="utf-8") as f:
        daten = json.loads(f.read(), strict=False)
    return daten if isinstance(daten, list) else [daten]


def passt(eintrag, ordner, dateien):
    """Whether an attribution entry covers one of the files: its Path (a file
    or a folder), its Files, or else the folder of its attribution file."""
    def unter(p):
        p = os.path.normpath(p)
        return any(d == p or d.startswith(p + "/") for d in dateien)
    if eintrag.get("Path"):
        return unter(os.path.join(ordner, eintrag["Path"]))
    worte = [w.strip(",") for w in str(eintrag.get("Files", "")).split()]
    namen = [w for w in worte if re.fullmatch(r"[\w./+-]+\.\w+", w)]
    if namen:
        return any(unter(os.path.join(ordner, n)) for n in namen)
    return unter(ordner)


class Lizenzen:
    def __init__(self, ziel):
        self.ziel = ziel
        self.texte = {}  # file name in Lizenzen -> source path(s)
        os.makedirs(ziel)

    def text(self, name, *quellen):
        if name not in self.texte:
            inhalt = []
            for q in quellen:
                if not os.path.isfile(q):
                    raise Fehler("Lizenztext fehlt: %s" % q)
                with open(q, encoding="utf-8", errors="replace") as f:
                    inhalt.append(f.read())
            if not "".join(inhalt).strip():
                raise Fehler("Lizenztext leer: %s" % ", ".join(quellen))
            with open(os.path.join(self.ziel, name), "w", encoding="utf-8", newline="\r\n") as f:
                f.write("\n\n".join(t.rstrip("\n") for t in inhalt) + "\n")
            self.texte[name] = quellen
        return "Lizenzen\\" + name

    def debian(self, paket):
        """A Debian package's copyright file, and the common licence texts it
        refers to."""
        quelle = "/usr/share/doc/%s/copyright" % paket
        texte = [self.text("Debian-%s.txt" % paket, quelle)]
        with open(quelle, encoding="utf-8", errors="replace") as f:
            for name in sorted(set(re.findall(r"/usr/share/common-licenses/([\w.+-]+[\w+])", f.read()))):
                if os.path.isfile("/usr/share/common-licenses/" + name):
                    texte.append(self.text(name + ".txt", "/usr/share/common-licenses/" + name))
        return texte


def main():
    ap = argparse.ArgumentParser()
    for n in ("ordner", "qt", "objdump", "strip", "cxx", "version", "copyright", "bauskript"):
        ap.add_argument("--" + n, required=True)
    a = ap.parse_args()
    ordner, qt = os.path.abspath(a.ordner), os.path.abspath(a.qt)
    quellen = os.path.join(qt, "lizenzquellen")
    try:
        with open(os.path.join(quellen, "bestandteile.json"), encoding="utf-8") as f:
            bestandteile = json.load(f)

        # The plugins, then whatever anything imports, until nothing new.
        eingebaut = plugins(qt)
        for typ, name in eingebaut:
            os.makedirs(os.path.join(ordner, typ), exist_ok=True)
            shutil.copy2(os.path.join(qt, "plugins", typ, name), os.path.join(ordner, typ, name))
            subprocess.run([a.strip, "--strip-unneeded", os.path.join(ordner, typ, name)], check=True)
        mingw = [os.path.dirname(subprocess.run([a.cxx, "-print-file-name=" + n], check=True,
                                                capture_output=True, text=True).stdout.strip())
                 for n in ("libstdc++-6.dll", "libwinpthread-1.dll")]
        herkunft = {}  # file in FOLDER -> ("qt", key in bestandteile) or ("mingw", host path)
        for typ, name in eingebaut:
            herkunft["%s/%s" % (typ, name)] = ("qt", "plugins/%s/%s" % (typ, name))
        offen = ["kegelhatz.exe", "kegelhatz_ton.dll"] + list(herkunft)
        windows = set()
        while offen:
            datei = offen.pop()
            for dll in importe(a.objdump, os.path.join(ordner, datei)):
                if dll in herkunft or dll.lower() in windows:
                    continue
                kandidaten = [("qt", os.path.join(qt, "bin", dll))] + \
                    [("mingw", os.path.join(d, dll)) for d in mingw]
                gefunden = next(((art, p) for art, p in kandidaten if os.path.isfile(p)), None)
                if gefunden is None:
                    windows.add(dll.lower())
                    continue
                shutil.copy2(gefunden[1], os.path.join(ordner, dll))
                # Without their symbols, as the program itself.
                subprocess.run([a.strip, "--strip-unneeded", os.path.join(ordner, dll)], check=True)
                herkunft[dll] = ("qt", "bin/" + dll) if gefunden[0] == "qt" else gefunden
                offen.append(dll)

        # The notices.
        lz = Lizenzen(os.path.join(ordner, "Lizenzen"))
        dsc = glob.glob(os.path.join(qt, "quellpaket", "*.dsc"))
        if len(dsc) != 1:
            raise Fehler("kein .dsc des Qt-Quellpakets in %s" % os.path.join(qt, "quellpaket"))
        with open(dsc[0], encoding="utf-8") as f:
            qt_version = re.search(r"^Version: (\S+)", f.read(), re.M).group(1)
        quellpaket = sorted(os.path.basename(p) for p in glob.glob(os.path.join(qt, "quellpaket", "*")))
        qt_lizenzen = [lz.text(n, os.path.join(quellen, "quelle", "LICENSES", n))
                       for n in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt", "GPL-2.0-only.txt")]
        qt_debian = lz.text("Debian-qt6-base.txt", os.path.join(quellen, "quelle", "debian", "copyright"))
        lz.text("Qt-Bauanleitung.txt", a.bauskript)
        eigen = lz.text("Kegelhatz.txt", a.copyright)
        # What MinGW links into every program and DLL it builds: its C
        # runtime start-up and helpers and GCC's support library.
        statisch = sorted({debian_paket(subprocess.run([a.cxx, "-print-file-name=" + n], check=True,
                                                       capture_output=True, text=True).stdout.strip())
                           for n in ("libmingwex.a", "libgcc.a")})
        statisch_texte = [t for p in statisch for t in lz.debian(p)]

        attribution = []
        for jpfad in glob.glob(os.path.join(quellen, "quelle", "src", "**", "qt_attribution.json"),
                               recursive=True):
            rel = os.path.dirname(os.path.relpath(jpfad, os.path.join(quellen, "quelle")))
            attribution += [(rel, e) for e in lies_attribution(jpfad)]

        abschnitte = []
        for datei in sorted(["kegelhatz.exe", "kegelhatz_ton.dll"] + list(herkunft), key=str.lower):
            zeilen = ["Datei: " + datei.replace("/", "\\")]
            if datei in ("kegelhatz.exe", "kegelhatz_ton.dll"):
                zeilen += ["  Kegelhatz %s, Nutzungsbedingungen der Kegelhatz-Entwickler" % a.version,
                           "    Text: " + eigen,
                           "  MinGW-w64-Laufzeit und GCC-Hilfsbibliothek (statisch eingebunden)"]
                zeilen += ["    Text: " + t for t in statisch_texte]
            elif herkunft[datei][0] == "mingw":
                paket = debian_paket(herkunft[datei][1])
                zeilen += ["  %s aus dem Debian-Paket %s" % (datei, paket)]
                zeilen += ["    Text: " + t for t in lz.debian(paket)]
            else:
                schluessel = herkunft[datei][1]
                if schluessel not in bestandteile:
                    raise Fehler("zu %s ist nicht bekannt, woraus es gebaut wurde" % schluessel)
                zeilen += ["  Qt %s (Debian qt6-base %s): LGPL-3.0-only oder GPL-2.0-only oder GPL-3.0-only"
                           % (re.sub(r"[+~-].*", "", qt_version), qt_version)]
                zeilen += ["    Text: " + t for t in qt_lizenzen + [qt_debian]]
                for ordner_rel, e in attribution:
                    if not passt(e, ordner_rel, bestandteile[schluessel]):
                        continue
                    dateien = e.get("LicenseFiles") or [e.get("LicenseFile")]
                    dateien = [os.path.join(quellen, "quelle", ordner_rel, d) for d in dateien if d]
                    # Newer Qt names a licence by its SPDX id alone and keeps
                    # its text in the source's LICENSES folder.
                    if not dateien:
                        dateien = [p for p in (os.path.join(quellen, "quelle", "LICENSES", i + ".txt")
                                               for i in spdx_ids(e.get("LicenseId", "")))
                                   if os.path.isfile(p)]
                    # Public domain needs no licence text; the notice is
                    # the attribution's own line.
                    gemeinfrei = e.get("License", "").strip().lower() == "public domain"
                    if not dateien and not gemeinfrei:
                        raise Fehler("%s (%s) nennt keinen Lizenztext" % (e.get("Id"), ordner_rel))
                    kopf = "  %s%s: %s" % (e.get("Name", e.get("Id")),
                                           " " + e["Version"] if e.get("Version") else "",
                                           e.get("LicenseId") or e.get("License", ""))
                    zeilen.append(kopf)
                    for c in str(e.get("Copyright", "")).splitlines():
                        if c.strip():
                            zeilen.append("    " + c.strip())
                    if dateien:
                        zeilen.append("    Text: " + lz.text("Qt-%s.txt" % e["Id"], *dateien))
            # A text named twice in one file's notices is listed once.
            gesehen = set()
            zeilen = [z for z in zeilen if not z.startswith("    Text: ") or not (z in gesehen or gesehen.add(z))]
            abschnitte.append("\n".join(zeilen))

        kopf = """Lizenzen von Kegelhatz {v} für Windows
======================================

Hier steht jede Programmdatei und jede DLL dieses Ordners mit den Lizenzen,
unter denen sie steht, und der Datei mit dem Text jeder Lizenz (im Ordner
Lizenzen). Das Verzeichnis wird beim Bauen aus den Angaben der Bibliotheken
selbst erzeugt.

Qt
--
Das Spiel verwendet Qt {uv} (Qt Core, Qt GUI, Qt Widgets, das
Windows-Plattform-Modul und den Windows-Stil) als DLLs neben dem Programm.
Qt steht unter der GNU Lesser General Public License Version 3 (LGPL-3)
oder wahlweise der GNU General Public License Version 2 oder 3. Die DLLs
dürfen durch eigene, veränderte Fassungen ersetzt werden; die
Nutzungsbedingungen von Kegelhatz schränken das nicht ein (siehe
Kegelhatz.txt).

Quelltext von Qt: Qt wurde aus dem Debian-Quellpaket qt6-base in der
Version {qv} gebaut, mit MinGW-w64 und den Einstellungen in
Qt-Bauanleitung.txt. Die Dateien des Quellpakets
{paket}
liegen der Veröffentlichung bei, neben dem Zip und dem Installer; das Paket
ist auch im Debian-Archiv erhältlich (https://snapshot.debian.org/package/qt6-base/{qv}/).

Windows-eigene DLLs, die das Programm benutzt und die nicht mitgeliefert
werden:
{win}

""".format(v=a.version, qv=qt_version, uv=re.sub(r"[+~-].*", "", qt_version), paket="\n".join("  " + p for p in quellpaket),
           win=textwrap.fill(", ".join(sorted(windows)), 76, initial_indent="  ", subsequent_indent="  "))
        with open(os.path.join(ordner, "Lizenzen", "Inhalt.txt"), "w", encoding="utf-8", newline="\r\n") as f:
            f.write(kopf + "\n\n".join(abschnitte) + "\n")
    except (Fehler, OSError, subprocess.CalledProcessError) as e:
        print("zusammenstellen: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
