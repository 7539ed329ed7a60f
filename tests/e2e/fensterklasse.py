"""The window class the real program writes on X11 (WM_CLASS): the desktop
entry's name as the class, the instance in ICCCM's order (-name, then a
RESOURCE_NAME that is not empty, then the desktop entry's name).

Run on an X server of its own: umgebung.py --x -- python3 fensterklasse.py --programm PROG
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time
import unittest

APP_ID = "de.kegelhatz.kegelhatz"
PROGRAMM = None


def wm_class(args, umgebung):
    """WM_CLASS of the start window of the program started so."""
    env = dict(os.environ)
    env.pop("RESOURCE_NAME", None)
    env.update(umgebung)
    with tempfile.TemporaryFile() as log:
        p = subprocess.Popen([PROGRAMM, *args], env=env, stdout=log, stderr=log)
        try:
            ende = time.monotonic() + 30
            fenster = ""
            while not fenster and time.monotonic() < ende and p.poll() is None:
                fenster = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(p.pid),
                                          "--name", "Version 3.1"],
                                         capture_output=True, text=True, timeout=20).stdout.split()
                time.sleep(0.05)
            if not fenster:
                log.seek(0)
                raise AssertionError("kein Startfenster: %s" % log.read().decode(errors="replace"))
            r = subprocess.run(["xprop", "-id", fenster[0], "WM_CLASS"], capture_output=True,
                               text=True, timeout=20)
            return r.stdout.partition("=")[2].strip()
        finally:
            p.kill()
            p.wait()


class Fensterklasse(unittest.TestCase):
    def test_instance_in_iccm_order(self):
        faelle = {
            "nothing given": ([], {}, APP_ID),
            "-name": (["-name", "foo"], {}, "foo"),
            "--name": (["--name", "foo"], {}, "foo"),
            "RESOURCE_NAME": ([], {"RESOURCE_NAME": "bar"}, "bar"),
            "-name before RESOURCE_NAME": (["-name", "foo"], {"RESOURCE_NAME": "bar"}, "foo"),
            "empty RESOURCE_NAME": ([], {"RESOURCE_NAME": ""}, APP_ID),
            "empty -name": (["-name", ""], {"RESOURCE_NAME": "bar"}, "bar"),
        }
        for name, (args, umgebung, instanz) in faelle.items():
            with self.subTest(name):
                self.assertEqual(wm_class(args, umgebung), '"%s", "%s"' % (instanz, APP_ID))

    def test_name_and_resource_name_alike_whatever_their_bytes(self):
        # A byte that is not UTF-8 (given as a surrogate escape, passed on
        # as the byte itself), and an escape sequence.
        for name, wert in {"not UTF-8": "a\udcffb", "umlaut": "Kegelhatz-Spiel-ä",
                           "escape": "a\x1b]0;x\x07b"}.items():
            with self.subTest(name):
                self.assertEqual(wm_class(["-name", wert], {}), wm_class([], {"RESOURCE_NAME": wert}))


if __name__ == "__main__":
    a = argparse.ArgumentParser()
    a.add_argument("--programm", required=True)
    eigene, rest = a.parse_known_args()
    PROGRAMM = eigene.programm
    unittest.main(argv=[sys.argv[0], *rest])
