#!/usr/bin/env python3
"""The engine on Windows.

Cross-builds the engine, the simulator and the engine tests with Debian's
MinGW-w64 (CMake preset `windows`, folder build-windows/) and runs them under
Debian's Wine in a Wine prefix of their own inside that folder, with no
display: the engine tests must pass, and the simulator must play the same
games as this machine's build of it (the same summary counts and the same
throw-by-throw trace). Every Wine process of that prefix is ended afterwards.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

MINGW = "x86_64-w64-mingw32-g++-posix"


def fail(msg):
    print("FEHLER: " + msg)
    sys.exit(1)


def run(cmd, **kw):
    print("$ " + " ".join(cmd), flush=True)
    r = subprocess.run(cmd, capture_output=True, text=True, **kw)
    if r.returncode != 0:
        fail("%s ergab %d\n%s%s" % (" ".join(cmd), r.returncode, r.stdout[-20000:], r.stderr[-20000:]))
    return r


def summary(text):
    """The simulator's summary without its speed, which varies."""
    lines = [re.sub(r"[\d.,]+(\s+\S*/s)", r"#\1", line) for line in text.splitlines()]
    counts = re.search(r"(\d+) games, (\d+) throws", text)
    return lines, counts.groups() if counts else None


class Wine:
    """Wine with a prefix of its own, headless and quiet."""

    def __init__(self, prefix):
        self.env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.env.update(WINEPREFIX=prefix, WINEDEBUG="-all",
                        # No Mono or Gecko installer for console programs.
                        WINEDLLOVERRIDES="mscoree,mshtml=")

    def run(self, exe, *args, timeout=600):
        cmd = ["wine", exe, *args]
        print("$ " + " ".join(cmd), flush=True)
        return subprocess.run(cmd, capture_output=True, text=True, env=self.env, timeout=timeout)

    def end(self):
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)
        subprocess.run(["wineserver", "-w"], env=self.env, capture_output=True, timeout=60)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cmake", required=True)
    ap.add_argument("--quelle", required=True)
    ap.add_argument("--linux-sim", required=True)
    ap.add_argument("--jobs", default=str(os.cpu_count() or 2))
    args = ap.parse_args()

    missing = [t for t in (MINGW, "wine", "wineserver") if not shutil.which(t)]
    if missing:
        fail("es fehlt %s (./setup.sh --tests installiert es)" % ", ".join(missing))

    t0 = time.monotonic()
    run([args.cmake, "--preset", "windows"], cwd=args.quelle)
    run([args.cmake, "--build", "--preset", "windows", "-j", args.jobs], cwd=args.quelle)
    bau = os.path.join(args.quelle, "build-windows")
    tests = os.path.join(bau, "tests", "engine", "engine_tests.exe")
    sim = os.path.join(bau, "kegelhatz-sim.exe")
    t_build = time.monotonic() - t0

    wine = Wine(os.path.join(bau, "wine"))
    try:
        t1 = time.monotonic()
        r = wine.run(tests, "--gtest_brief=1")
        if r.returncode != 0:
            fail("die Engine-Tests scheitern unter Wine (%d):\n%s%s" % (r.returncode, r.stdout, r.stderr))
        m = re.search(r"\[  PASSED  \] (\d+) tests?", r.stdout)
        if not m or int(m.group(1)) == 0:
            fail("die Engine-Tests meldeten keinen bestandenen Test:\n" + r.stdout)
        print("Engine-Tests unter Wine: %s bestanden" % m.group(1))

        for sim_args in (["--games", "1000", "--seed", "1"],
                         ["--games", "3", "--seed", "7", "--seats", "C-CC", "--trace"]):
            linux = run([args.linux_sim, *sim_args])
            win = wine.run(sim, *sim_args)
            if win.returncode != 0:
                fail("kegelhatz-sim.exe %s ergab %d:\n%s" % (" ".join(sim_args), win.returncode, win.stderr))
            # Windows ends lines with CR LF.
            lines_l, counts_l = summary(linux.stdout)
            lines_w, counts_w = summary(win.stdout.replace("\r\n", "\n"))
            if counts_l is None or counts_l != counts_w or lines_l != lines_w:
                diff = [(a, b) for a, b in zip(lines_l, lines_w) if a != b][:5]
                fail("kegelhatz-sim %s spielt unter Windows anders: Linux %s, Windows %s; "
                     "erste Unterschiede %s (Zeilen %d/%d)"
                     % (" ".join(sim_args), counts_l, counts_w, diff, len(lines_l), len(lines_w)))
            print("kegelhatz-sim %s: gleich (%s Spiele, %s Würfe, %d Zeilen)"
                  % (" ".join(sim_args), counts_l[0], counts_l[1], len(lines_l)))
        t_wine = time.monotonic() - t1
    finally:
        wine.end()
    print("ok: Windows-Bau %.0f s, unter Wine %.0f s" % (t_build, t_wine))
    return 0


if __name__ == "__main__":
    sys.exit(main())
