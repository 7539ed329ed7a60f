"""setup.sh against stand-ins for dpkg-query and apt-get: one package query
for all packages, nothing installed when nothing is missing, exactly the
missing packages installed otherwise, and a wrong command line refused with
status 2 before anything is asked.

Run: python3 tests/paket/einrichtung.py
"""

import os
import stat
import subprocess
import tempfile
import unittest

SETUP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "setup.sh")

# Each stand-in appends its arguments as one line to its log.
DPKG_QUERY = r"""#!/bin/sh
printf '%s\n' "$*" >> "$LOGS/dpkg-query"
status=0
for p in "$@"; do
  case "$p" in -*) continue ;; esac
  case " $FEHLT " in
    *" $p "*) echo "dpkg-query: no packages found matching $p" >&2; status=1 ;;
    *) printf 'ii  %s\n' "$p" ;;
  esac
done
exit $status
"""
APT_GET = r"""#!/bin/sh
printf '%s\n' "$*" >> "$LOGS/apt-get"
"""
SUDO = r"""#!/bin/sh
exec "$@"
"""


def lauf(args, fehlt=()):
    with tempfile.TemporaryDirectory() as d:
        bin_, logs = os.path.join(d, "bin"), os.path.join(d, "logs")
        os.makedirs(bin_)
        os.makedirs(logs)
        for name, text in (("dpkg-query", DPKG_QUERY), ("apt-get", APT_GET), ("sudo", SUDO)):
            pfad = os.path.join(bin_, name)
            with open(pfad, "w") as f:
                f.write(text)
            os.chmod(pfad, stat.S_IRWXU)
        env = dict(os.environ, PATH=bin_ + ":/usr/bin:/bin", LOGS=logs, FEHLT=" ".join(fehlt))
        r = subprocess.run(["bash", SETUP, *args], capture_output=True, text=True, env=env, timeout=60)
        aufrufe = {}
        for name in os.listdir(logs):
            with open(os.path.join(logs, name)) as f:
                aufrufe[name] = f.read().splitlines()
        return r, aufrufe


class Einrichtung(unittest.TestCase):
    def test_one_query_and_only_the_missing_installed(self):
        faelle = {
            "all there": (["--tests"], (), None),
            "one missing": (["--tests"], ("xdotool",), ["xdotool"]),
            "two missing, one for playing": (["--tests"], ("cmake", "weston"), ["cmake", "weston"]),
            "a test package missing, playing only": ([], ("xdotool",), None),
            "missing for playing": ([], ("qt6-wayland",), ["qt6-wayland"]),
        }
        for name, (args, fehlt, installiert) in faelle.items():
            with self.subTest(name):
                r, aufrufe = lauf(args, fehlt)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertEqual(len(aufrufe.get("dpkg-query", [])), 1, aufrufe)
                if installiert is None:
                    self.assertNotIn("apt-get", aufrufe)
                    self.assertEqual(r.stdout + r.stderr, "")
                else:
                    install = [z for z in aufrufe["apt-get"] if " install " in " " + z + " "]
                    self.assertEqual(len(install), 1, aufrufe["apt-get"])
                    pakete = [w for w in install[0].split() if not w.startswith("-") and w != "install"]
                    self.assertEqual(pakete, installiert)

    def test_wrong_command_line_is_refused_before_any_query(self):
        for args in (["--tests", "extra"], ["--bogus"], ["tests"]):
            with self.subTest(args):
                r, aufrufe = lauf(args)
                self.assertEqual(r.returncode, 2)
                self.assertIn("--tests", r.stderr)
                self.assertEqual(aufrufe, {})


if __name__ == "__main__":
    unittest.main()
