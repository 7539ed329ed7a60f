#!/usr/bin/env python3
"""Start-up time and peak memory of the game beside a bare Qt window.

Usage: messen.py --bau BUILD_DIR [--laeufe N]

Starts an Xvfb of its own, then starts the game (build/kegelhatz, until its
start window is mapped), the bare window (bench_leerfenster) and the bare
window with one label in turns, each through startmesser, and prints the
medians side by side with the ratio of the game's start-up time to the bare
window's and the difference of their peak memory.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import xanzeige  # noqa: E402

START_TITLE = "Kegelhatz  *  Version 3.1"
# What the game may cost compared with the bare window.
MAX_RATIO = 1.5
MAX_EXTRA_MB = 15.0


def measure(startmesser, title, program, env, cwd):
    r = subprocess.run([startmesser, "--titel", title, "--"] + program,
                       capture_output=True, text=True, env=env, cwd=cwd)
    if r.returncode != 0:
        sys.exit("messen: %s: %s" % (" ".join(program), r.stderr.strip()))
    ms, kb = r.stdout.split()
    return float(ms), int(kb) / 1024.0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bau", required=True, help="build folder")
    ap.add_argument("--laeufe", type=int, default=30)
    args = ap.parse_args()
    bau = os.path.abspath(args.bau)
    startmesser = os.path.join(bau, "bench", "start", "startmesser")
    leer = os.path.join(bau, "bench", "start", "bench_leerfenster")
    programs = [
        ("kegelhatz", [os.path.join(bau, "kegelhatz")], START_TITLE),
        ("bench_leerfenster", [leer], "Leerfenster"),
        # Not a yardstick, a hint: how much of the difference is the fonts.
        ("  ... mit Text", [leer, "--mit-text"], "Leerfenster"),
    ]
    for path in [startmesser] + [p[0] for _, p, _ in programs]:
        if not os.access(path, os.X_OK):
            sys.exit("messen: %s fehlt (Release-Bau mit Benchmarks nötig)" % path)

    try:
        xvfb, display = xanzeige.starte_xvfb("1280x1024x24")
    except RuntimeError as e:
        sys.exit("messen: Xvfb: %s" % e)
    results = {name: ([], []) for name, _, _ in programs}
    try:
        with tempfile.TemporaryDirectory() as tmp:
            # An empty folder to start in, and a runtime folder so Qt has
            # nothing to complain about.
            cwd = os.path.join(tmp, "arbeit")
            os.mkdir(cwd)
            env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
            if "XDG_RUNTIME_DIR" not in env:
                env["XDG_RUNTIME_DIR"] = os.path.join(tmp, "xdg")
                os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
            # Two rounds first so both run from a warm file cache.
            for _ in range(2):
                for _, path, title in programs:
                    measure(startmesser, title, path, env, cwd)
            # In turns, so a change of machine load hits both alike.
            for i in range(args.laeufe):
                order = programs[i % len(programs):] + programs[:i % len(programs)]
                for name, path, title in order:
                    ms, mb = measure(startmesser, title, path, env, cwd)
                    results[name][0].append(ms)
                    results[name][1].append(mb)
    finally:
        xanzeige.beende(xvfb)

    print("Start bis sichtbares Fenster und Spitzenspeicher (VmHWM), %d Läufe je Programm"
          % args.laeufe)
    print("%-20s %12s %10s %10s %14s" % ("", "Median ms", "min ms", "max ms", "Speicher MB"))
    med = {}
    for name, (times, mems) in results.items():
        med[name] = (statistics.median(times), statistics.median(mems))
        print("%-20s %12.1f %10.1f %10.1f %14.1f" % (name, med[name][0], min(times), max(times),
                                                      med[name][1]))
    ratio = med["kegelhatz"][0] / med["bench_leerfenster"][0]
    extra = med["kegelhatz"][1] - med["bench_leerfenster"][1]
    print("Verhältnis Start: %.2f (Ziel höchstens %.1f) %s"
          % (ratio, MAX_RATIO, "ok" if ratio <= MAX_RATIO else "VERFEHLT"))
    print("Mehr Speicher:    %+.1f MB (Ziel höchstens %.0f MB) %s"
          % (extra, MAX_EXTRA_MB, "ok" if extra <= MAX_EXTRA_MB else "VERFEHLT"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
