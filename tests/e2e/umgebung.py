#!/usr/bin/env python3
"""Runs one command on an X server and/or a sound server of its own.

    umgebung.py [--x [--wm] [--gross]] [--ton] -- COMMAND ...

--x starts an Xvfb on a display number the server picks itself (so tests
running side by side never share one) and sets DISPLAY; --wm adds the
openbox window manager on it, as every player has one; --gross makes its
screen 2400x1800 instead of 1024x768, room for the windows at twice their
size (QT_SCALE_FACTOR=2); --ton starts a
private PulseAudio with a null sink "kegeltest" on a socket in a scratch
folder and sets PULSE_SERVER and KEGELTEST_SENKE. Both servers are ended when
the command ends, also when the command fails or this script is terminated
(ctest's timeout).

Exit code 77 (skipped) with a message when a server cannot be started;
otherwise the command's own exit code.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import xanzeige  # noqa: E402
from xanzeige import beende as ende  # noqa: E402

SKIP = 77
SENKE = "kegeltest"


def skip(msg):
    print("ÜBERSPRUNGEN: " + msg, flush=True)
    sys.exit(SKIP)


def starte_xvfb(bildschirm):
    if not shutil.which("Xvfb"):
        skip("Xvfb ist nicht installiert (./setup.sh --tests installiert es)")
    try:
        return xanzeige.starte_xvfb(bildschirm)
    except RuntimeError as e:
        skip("Xvfb ließ sich nicht starten: %s" % e)


def starte_wm(anzeige, ordner):
    if not shutil.which("openbox"):
        skip("openbox ist nicht installiert (./setup.sh --tests installiert es)")
    wm_ordner = os.path.join(ordner, "openbox")
    os.makedirs(wm_ordner)
    try:
        return xanzeige.starte_openbox(anzeige, wm_ordner)
    except RuntimeError as e:
        skip("openbox ließ sich nicht starten: %s" % e)


def starte_pulse(ordner):
    for prog in ("pulseaudio", "parec", "sox"):
        if not shutil.which(prog):
            skip("%s ist nicht installiert (./setup.sh --tests installiert es)" % prog)
    sock = os.path.join(ordner, "pulse.sock")
    laufzeit = os.path.join(ordner, "laufzeit")
    os.makedirs(laufzeit, mode=0o700)
    # Everything of the server's own in the scratch folder: no user session,
    # no D-Bus, no saved settings, no default configuration (-n, -F empty).
    env = dict(os.environ, HOME=ordner, XDG_RUNTIME_DIR=laufzeit, PULSE_RUNTIME_PATH=laufzeit,
               XDG_CONFIG_HOME=os.path.join(ordner, "config"), PULSE_STATE_PATH=os.path.join(ordner, "zustand"))
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("DISPLAY", None)
    log = open(os.path.join(ordner, "pulseaudio.log"), "w+")
    proc = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
         "--use-pid-file=no", "--system=false", "--log-target=stderr", "-F", "/dev/null",
         "-L", "module-null-sink sink_name=%s" % SENKE,
         "-L", "module-native-protocol-unix socket=%s auth-anonymous=1" % sock],
        env=env, stdout=log, stderr=subprocess.STDOUT)
    server = "unix:" + sock
    frist = time.monotonic() + 10
    while time.monotonic() < frist:
        if proc.poll() is not None:
            break
        if os.path.exists(sock) and subprocess.run(
                ["pactl", "--server", server, "info"], capture_output=True).returncode == 0:
            return proc, server
        time.sleep(0.05)
    ende(proc)
    log.seek(0)
    skip("PulseAudio ließ sich nicht starten:\n" + log.read()[-1500:])


def main():
    args = sys.argv[1:]
    if "--" not in args:
        print(__doc__)
        return 2
    trenner = args.index("--")
    optionen, befehl = args[:trenner], args[trenner + 1:]
    if not befehl or any(o not in ("--x", "--wm", "--gross", "--ton") for o in optionen) or (
            ("--wm" in optionen or "--gross" in optionen) and "--x" not in optionen):
        print(__doc__)
        return 2

    # ctest ends a test that runs too long with SIGTERM: clean up then too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))

    ordner = tempfile.mkdtemp(prefix="kegel-e2e-")
    xvfb = wm = pulse = kind = None
    try:
        env = dict(os.environ)
        if "--x" in optionen:
            xvfb, env["DISPLAY"] = starte_xvfb("2400x1800x24" if "--gross" in optionen else "1024x768x24")
            env["QT_QPA_PLATFORM"] = "xcb"
            if "--wm" in optionen:
                wm = starte_wm(env["DISPLAY"], ordner)
            env.pop("WAYLAND_DISPLAY", None)
        if "--ton" in optionen:
            pulse, env["PULSE_SERVER"] = starte_pulse(ordner)
            env["KEGELTEST_SENKE"] = SENKE
        kind = subprocess.Popen(befehl, env=env)
        return kind.wait()
    finally:
        ende(kind)
        ende(pulse)
        ende(wm)
        ende(xvfb)
        shutil.rmtree(ordner, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
