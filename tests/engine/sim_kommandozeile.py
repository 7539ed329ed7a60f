"""kegelhatz-sim as a program: help, version, exit status, its outputs failing,
the JSON document read back, the same results on one and two threads, and the
progress line only on a terminal.

KEGELHATZ_SIM names the program, KEGELHATZ_VERSION the project's version.
Run: python3 tests/engine/sim_kommandozeile.py
"""

import json
import os
import pty
import select
import subprocess
import tempfile
import time
import unittest

SIM = os.environ.get("KEGELHATZ_SIM", "build/kegelhatz-sim")


def lauf(*args, **kw):
    return subprocess.run([SIM, *args], capture_output=True, timeout=120, **kw)


def ohne_rate(zeile):
    """The summary line without its games per second."""
    return zeile.rsplit(",", 1)[0]


class Stellung(unittest.TestCase):
    def test_a_game_starts_where_the_line_says_and_shows_each_position(self):
        zeile = "C:38,H,H,H/C:H,H,H,H/-/- 1 1 0"
        r = lauf("--stellung", zeile, "--zeige-stellung", "--trace", "--dice", "2,1")
        self.assertEqual(r.returncode, 0, r.stderr)
        zeilen = r.stdout.decode().splitlines()
        self.assertEqual(zeilen[0], "stellung " + zeile)
        # Red's piece on 38 goes into home slot 1; yellow throws a 1 of its three tries.
        self.assertEqual(zeilen[1], "1 1 2 1 Z1 H H H H H H H H H H H H H H H")
        self.assertEqual(zeilen[2], "stellung C:Z1,H,H,H/C:H,H,H,H/-/- 2 3 2")
        self.assertEqual(zeilen[4], "stellung C:Z1,H,H,H/C:H,H,H,H/-/- 2 2 1")

    def test_the_same_line_and_seed_give_the_same_games(self):
        args = ("--stellung", "C:5,30,Z4,H/C:15,H,H,H/C:H,H,H,H/C:25,H,H,H 3 1 0", "--seed", "9", "--trace")
        a, b = lauf(*args), lauf(*args)
        self.assertEqual(a.returncode, 0, a.stderr)
        self.assertEqual(a.stdout.decode().splitlines()[:-1], b.stdout.decode().splitlines()[:-1])
        self.assertTrue(a.stdout.decode().startswith("1 3 "), "green throws first")


class Aufruf(unittest.TestCase):
    def test_help_lists_every_option_on_stdout(self):
        r = lauf("--help")
        self.assertEqual(r.returncode, 0)
        self.assertEqual(r.stderr, b"")
        text = r.stdout.decode()
        for option in ("--seats", "--start", "--stellung", "--zeige-stellung", "--dice", "--seed", "--games",
                       "--jobs", "--trace", "--bericht", "--json", "--help", "--version"):
            self.assertIn("\n  " + option, text)

    def test_version_is_the_projects(self):
        r = lauf("--version")
        self.assertEqual(r.returncode, 0)
        self.assertEqual(r.stdout.decode(), "kegelhatz-sim %s\n" % os.environ["KEGELHATZ_VERSION"])

    def test_bad_arguments_give_one_escaped_line_and_status_2(self):
        faelle = {
            "terminal escape": (["--ga\x1b]0;x\x07mes"], "--ga\\x1b]0;x\\x07mes"),
            "newline in a value": (["--games", "1\n2"], "1\\n2"),
            "jobs": (["--jobs", "0"], "--jobs"),
            "more games than a run can count": (["--games", "9223372036854775807", "--jobs", "2"],
                                                "--games nimmt eine Zahl von 1 bis 2^51-1"),
            "trace and json on stdout": (["--trace", "--json", "-"], "--json"),
            "impossible position": (["--stellung", "C:12,12,H,H/-/-/- 1 1 0"], "Feld 12 ist schon besetzt"),
            "a human in the position": (["--stellung", "M:H,H,H,H/C:H,H,H,H/-/- 1 1 0"], "nur der Computer"),
            "position and seats": (["--stellung", "C:H,H,H,H/-/-/- 1 1 0", "--seats", "CC--"], "--seats"),
            # The reason quotes the part it could not read, escaped as the value is.
            "escape in a position's kind": (["--stellung", "X\x1b]0;x\x07:H,H,H,H/-/-/- 1 1 0"],
                                            "\"X\\x1b]0;x\\x07\" ist keine Art"),
            "newline in a position's piece": (["--stellung", "C:H,H,H,4\n0/-/-/- 1 1 0"],
                                              "Kegel 4 \"4\\n0\" ist kein Platz"),
            "direction mark in a position's throw": (["--stellung", "C:H,H,H,H/-/-/- 1 1 \u202e1"],
                                                     "\"\\u202e1\""),
        }
        for name, (args, erwartet) in faelle.items():
            with self.subTest(name):
                r = lauf(*args)
                self.assertEqual(r.returncode, 2)
                self.assertEqual(r.stdout, b"")
                zeilen = r.stderr.decode().splitlines()
                self.assertEqual(len(zeilen), 1, zeilen)
                self.assertIn(erwartet, zeilen[0])
                self.assertNotIn("\x1b", zeilen[0])
                self.assertNotIn("\u202e", zeilen[0])


class Schreibfehler(unittest.TestCase):
    def pruefe_fehler(self, r):
        self.assertEqual(r.returncode, 1)
        # With --json - the summary line is on stderr by design.
        zeilen = [z for z in r.stderr.decode().splitlines() if " games/s" not in z]
        self.assertEqual(len(zeilen), 1, zeilen)
        self.assertTrue(zeilen[0].startswith("kegelhatz-sim: "), zeilen)

    def test_full_disk(self):
        faelle = {
            "summary": ["--games", "3"],
            "trace": ["--games", "3", "--trace"],
            "trace on two threads": ["--games", "300", "--jobs", "2", "--trace"],
            "table": ["--games", "3", "--bericht"],
            "json": ["--games", "3", "--json", "-"],
            "help": ["--help"],
            "version": ["--version"],
        }
        for name, args in faelle.items():
            with self.subTest(name), open("/dev/full", "wb") as voll:
                r = subprocess.run([SIM, *args], stdout=voll, stderr=subprocess.PIPE, timeout=120)
                self.pruefe_fehler(r)

    def test_closed_stdout(self):
        for args in (["--games", "3"], ["--help"]):
            with self.subTest(args):
                # The shell closes standard output for the program alone.
                r = subprocess.run(["sh", "-c", 'exec "$@" >&-', "sh", SIM, *args],
                                   stderr=subprocess.PIPE, timeout=120)
                self.pruefe_fehler(r)

    def test_closed_stdout_does_not_land_in_json_file(self):
        with tempfile.TemporaryDirectory() as d:
            pfad = os.path.join(d, "aus.json")
            r = subprocess.run(["sh", "-c", 'exec "$@" >&-', "sh", SIM, "--games", "2", "--json", pfad],
                               stderr=subprocess.PIPE, timeout=120)
            self.pruefe_fehler(r)
            self.assertFalse(os.path.exists(pfad) and "games" in open(pfad).read())

    def test_reader_that_stops_reading(self):
        # Like "| head -1": the trace's reader goes away early. The signal
        # must not end the program before it says so and writes its file.
        with tempfile.TemporaryDirectory() as d:
            pfad = os.path.join(d, "j.json")
            p = subprocess.Popen([SIM, "--games", "50", "--seed", "1", "--trace", "--json", pfad],
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            p.stdout.readline()
            p.stdout.close()
            fehler = p.stderr.read()
            p.wait(timeout=120)
            r = subprocess.CompletedProcess(p.args, p.returncode, None, fehler)
            self.pruefe_fehler(r)
            self.assertIn("der Empfänger liest nicht mehr", fehler.decode())
            with open(pfad) as f:
                doc = json.load(f)
            self.assertEqual(doc["format"], 1)
            self.assertEqual(doc["optionen"]["spiele"], 50)

    def test_lost_standard_error(self):
        # With --json - the table and the summary go to standard error.
        with open("/dev/full", "wb") as voll:
            r = subprocess.run([SIM, "--games", "3", "--json", "-", "--bericht"],
                               stdout=subprocess.PIPE, stderr=voll, timeout=120)
        self.assertEqual(r.returncode, 1)

    def test_json_file_that_is_standard_output(self):
        with tempfile.TemporaryDirectory() as d:
            aus = os.path.join(d, "aus.txt")
            for name, json_name in {"/dev/stdout": "/dev/stdout",
                                    "its descriptor": "/proc/self/fd/1",
                                    "the redirected file by its name": aus}.items():
                with self.subTest(name):
                    with open(aus, "wb") as f:
                        r = subprocess.run([SIM, "--games", "3", "--trace", "--json", json_name],
                                           stdout=f, stderr=subprocess.PIPE, timeout=120)
                    self.assertEqual(r.returncode, 2)
                    self.assertEqual(len(r.stderr.decode().splitlines()), 1, r.stderr)
                    self.assertIn("--json", r.stderr.decode())
                    # Without a trace it is standard output: the document alone.
                    with open(aus, "wb") as f:
                        r = subprocess.run([SIM, "--games", "3", "--bericht", "--json", json_name],
                                           stdout=f, stderr=subprocess.PIPE, timeout=120)
                    self.assertEqual(r.returncode, 0, r.stderr)
                    with open(aus) as f:
                        self.assertEqual(json.load(f)["spiele"], 3)
                    self.assertIn("3 games", r.stderr.decode())

    def test_json_file_that_is_standard_output_names_the_option_given(self):
        # Every option that writes to standard output, alone or together:
        # refused before anything is written, naming the options given.
        with tempfile.TemporaryDirectory() as d:
            aus = os.path.join(d, "aus.txt")
            faelle = {
                "positions": (["--zeige-stellung"], ["--zeige-stellung"], ["--trace"]),
                "trace": (["--trace"], ["--trace"], ["--zeige-stellung"]),
                "both": (["--trace", "--zeige-stellung"], ["--trace", "--zeige-stellung"], []),
            }
            for name, (optionen, genannt, nicht) in faelle.items():
                for json_name in ("-", "/dev/stdout", aus):
                    with self.subTest(name, json=json_name), open(aus, "wb") as f:
                        r = subprocess.run([SIM, *optionen, "--games", "1", "--seed", "1", "--json", json_name],
                                           stdout=f, stderr=subprocess.PIPE, timeout=120)
                        self.assertEqual(r.returncode, 2)
                        zeilen = r.stderr.decode().splitlines()
                        self.assertEqual(len(zeilen), 1, zeilen)
                        for o in genannt:
                            self.assertIn(o, zeilen[0])
                        for o in nicht:
                            self.assertNotIn(o, zeilen[0])
                        self.assertEqual(os.path.getsize(aus), 0, "nothing written")

    def test_json_file_that_cannot_be_written(self):
        with tempfile.TemporaryDirectory() as d:
            for name, pfad in {"full disk": "/dev/full", "a folder": d,
                               "no such folder": os.path.join(d, "fehlt", "aus.json")}.items():
                with self.subTest(name):
                    self.pruefe_fehler(lauf("--games", "2", "--json", pfad))


class Abbruch(unittest.TestCase):
    """A run stopped by a signal: the old file stays whole until the new one
    is complete; what was played so far replaces it, marked as partial."""

    ALT = b'{"alt": true}\n'

    def starte(self, pfad, *mehr):
        p = subprocess.Popen([SIM, "--games", "100000000", "--seed", "3", "--json", pfad, *mehr],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        time.sleep(1.0)
        return p

    def test_a_signal_stops_the_run_and_writes_what_was_played(self):
        import signal
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            for jobs in ("1", "3"):
                with self.subTest(signal=sig.name, jobs=jobs), tempfile.TemporaryDirectory() as d:
                    pfad = os.path.join(d, "keep.json")
                    with open(pfad, "wb") as f:
                        f.write(self.ALT)
                    p = self.starte(pfad, "--jobs", jobs)
                    # Running, the old file is untouched and nothing else lies beside it.
                    with open(pfad, "rb") as f:
                        self.assertEqual(f.read(), self.ALT)
                    p.send_signal(sig)
                    aus, fehler = p.communicate(timeout=60)
                    # As a shell expects of a program the signal ended.
                    self.assertEqual(p.returncode, -sig, fehler)
                    zeilen = fehler.decode().splitlines()
                    self.assertEqual(len(zeilen), 1, zeilen)
                    self.assertIn("abgebrochen", zeilen[0])
                    self.assertIn(sig.name, zeilen[0])
                    with open(pfad) as f:
                        doc = json.load(f)
                    self.assertFalse(doc["vollstaendig"])
                    self.assertEqual(doc["abbruch"], sig.name)
                    self.assertGreater(doc["spiele"], 0)
                    self.assertLess(doc["spiele"], 100000000)
                    self.assertEqual(sum(s["siege"] for s in doc["sitze"]), doc["spiele"])
                    self.assertIn("%d von 100000000 Spielen" % doc["spiele"], zeilen[0])
                    self.assertEqual(os.listdir(d), ["keep.json"], "no temporary file left")
                    self.assertTrue(aus.decode().startswith("%d games" % doc["spiele"]), aus)

    def test_a_second_signal_ends_at_once_and_leaves_the_old_file(self):
        import signal
        with tempfile.TemporaryDirectory() as d:
            pfad = os.path.join(d, "keep.json")
            with open(pfad, "wb") as f:
                f.write(self.ALT)
            # The trace's reader reads nothing: the run waits on its output,
            # after the first signal too, until the second ends it.
            p = self.starte(pfad, "--trace")
            p.send_signal(signal.SIGINT)
            time.sleep(0.5)
            self.assertIsNone(p.poll(), "still waiting for its reader")
            p.send_signal(signal.SIGINT)
            p.communicate(timeout=60)
            self.assertEqual(p.returncode, -signal.SIGINT)
            with open(pfad, "rb") as f:
                self.assertEqual(f.read(), self.ALT)
            self.assertEqual(os.listdir(d), ["keep.json"], "no temporary file left")

    def test_a_complete_run_is_marked_complete_and_keeps_the_files_mode(self):
        with tempfile.TemporaryDirectory() as d:
            pfad = os.path.join(d, "ganz.json")
            with open(pfad, "wb") as f:
                f.write(self.ALT)
            os.chmod(pfad, 0o640)
            r = lauf("--games", "5", "--seed", "1", "--json", pfad)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(pfad) as f:
                doc = json.load(f)
            self.assertTrue(doc["vollstaendig"])
            self.assertNotIn("abbruch", doc)
            self.assertEqual(os.stat(pfad).st_mode & 0o777, 0o640)
            self.assertEqual(os.listdir(d), ["ganz.json"])


class Ergebnisse(unittest.TestCase):
    def test_json_on_stdout_alone_and_summary_on_stderr(self):
        r = lauf("--games", "20", "--seed", "4", "--seats", "CC-C", "--json", "-", "--bericht")
        self.assertEqual(r.returncode, 0, r.stderr)
        d = json.loads(r.stdout)
        self.assertEqual(d["format"], 1)
        self.assertEqual(d["spiele"], 20)
        self.assertEqual([s["sitz"] for s in d["sitze"]], [1, 2, 4])
        self.assertEqual(sum(s["siege"] for s in d["sitze"]), 20)
        self.assertEqual(sum(d["augen"]["anzahl"]), d["wuerfe"])
        self.assertEqual(sum(n for _, n in d["wurfzahl"]["haeufigkeit"]), 20)
        self.assertIn("Chi-Quadrat", r.stderr.decode())
        self.assertTrue(r.stderr.decode().splitlines()[-1].startswith("20 games, %d throws" % d["wuerfe"]))

    def test_one_and_two_jobs_give_the_same_results(self):
        with tempfile.TemporaryDirectory() as d:
            ergebnisse = []
            for jobs in ("1", "2"):
                pfad = os.path.join(d, jobs + ".json")
                r = lauf("--games", "500", "--seed", "7", "--jobs", jobs, "--bericht", "--json", pfad)
                self.assertEqual(r.returncode, 0, r.stderr)
                zeilen = r.stdout.decode().splitlines()
                with open(pfad) as f:
                    doc = json.load(f)
                for schluessel in ("sekunden", "spiele_pro_sekunde"):
                    doc.pop(schluessel)
                doc["optionen"].pop("jobs")
                ergebnisse.append((zeilen[:-1], ohne_rate(zeilen[-1]), doc))
            self.assertEqual(ergebnisse[0], ergebnisse[1])

    def test_progress_only_on_a_terminal(self):
        r = lauf("--games", "200", "--seed", "1")
        self.assertEqual(r.stderr, b"")
        # On a terminal a line appears after about a second; the run is
        # long enough and is ended once the line was seen.
        haupt, neben = pty.openpty()
        p = subprocess.Popen([SIM, "--games", "100000000", "--seed", "1"],
                             stdout=subprocess.DEVNULL, stderr=neben)
        os.close(neben)
        gesehen = b""
        try:
            ende = time.monotonic() + 60
            while b"Spiele/s" not in gesehen and time.monotonic() < ende:
                if select.select([haupt], [], [], 1)[0]:
                    gesehen += os.read(haupt, 4096)
        finally:
            p.kill()
            p.wait()
            os.close(haupt)
        self.assertRegex(gesehen.decode(), r"\r[\d.]+ von 100\.000\.000 Spielen \(\d+ %\), [\d.]+ Spiele/s")


if __name__ == "__main__":
    unittest.main()
