#!/usr/bin/env python3
"""The Windows installer (.msi) of the release folder, made with msitools.

    installer.py --ordner FOLDER --wxs kegelhatz.wxs --heat wixl-heat
                 --wixl wixl --icon kegelhatz.ico --msi OUT.msi

wixl-heat lists every file of FOLDER as a component of the installation
folder; wixl builds the installer from that list and the product's
description (packaging/windows/kegelhatz.wxs.in).
"""

import argparse
import os
import subprocess
import sys


def main():
    ap = argparse.ArgumentParser()
    for n in ("ordner", "wxs", "heat", "wixl", "icon", "msi"):
        ap.add_argument("--" + n, required=True)
    a = ap.parse_args()
    ordner = os.path.abspath(a.ordner)
    dateien = sorted(os.path.relpath(os.path.join(w, n), os.path.dirname(ordner))
                     for w, _, namen in os.walk(ordner) for n in namen)
    praefix = os.path.basename(ordner) + "/"
    liste = subprocess.run([a.heat, "-p", praefix, "--component-group", "Dateien", "--var", "var.Quelle",
                            "--directory-ref", "INSTALLDIR", "--win64"],
                           input="\n".join(dateien) + "\n", cwd=os.path.dirname(ordner),
                           capture_output=True, text=True)
    if liste.returncode != 0:
        print("installer: wixl-heat ergab %d: %s" % (liste.returncode, liste.stderr), file=sys.stderr)
        return 1
    fragment = os.path.join(os.path.dirname(os.path.abspath(a.msi)), "installer", "dateien.wxs")
    os.makedirs(os.path.dirname(fragment), exist_ok=True)
    with open(fragment, "w", encoding="utf-8") as f:
        f.write(liste.stdout)
    if os.path.exists(a.msi):
        os.remove(a.msi)
    # wixl takes its sources' paths relative to where it runs.
    hier = os.path.dirname(fragment)
    r = subprocess.run([a.wixl, "-a", "x64", "-D", "Quelle=" + os.path.relpath(ordner, hier),
                        "-D", "Symbol=" + os.path.relpath(os.path.abspath(a.icon), hier), "-D", "Win64=yes",
                        "-o", os.path.abspath(a.msi), os.path.abspath(a.wxs), fragment],
                       cwd=hier, capture_output=True, text=True)
    if r.returncode != 0:
        print("installer: wixl ergab %d: %s %s" % (r.returncode, r.stdout, r.stderr), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
