#!/usr/bin/env python3
"""Runs one command as a screen reader's world would see it: on an X server
of its own (Xvfb), in a D-Bus session of its own with the accessibility bus
and the AT-SPI registry running, and with Qt's accessibility switched on.

    umgebung.py [--ton] -- COMMAND ...

--ton adds a sound server of its own (PulseAudio with a null sink, as the
end-to-end tests have it) for a screen reader's speech: without one the
speech output blocks after its first line.

Exit code 77 (skipped) with a message when something it needs is missing;
otherwise the command's own exit code. Everything it started is ended with
the command, also when ctest's timeout terminates it.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "..", "tools"))
import xanzeige  # noqa: E402


def _e2e_umgebung():
    """The end-to-end tests' environment script, for its sound server."""
    import importlib.util
    pfad = os.path.join(HIER, "..", "e2e", "umgebung.py")
    quelle = importlib.util.spec_from_file_location("e2e_umgebung", pfad)
    modul = importlib.util.module_from_spec(quelle)
    quelle.loader.exec_module(modul)
    return modul

SKIP = 77


def skip(msg):
    print("ÜBERSPRUNGEN: " + msg, flush=True)
    sys.exit(SKIP)


def innen(befehl):
    """Inside the D-Bus session: start the accessibility bus before the
    program, so Qt finds it when it starts (Qt waits for the bus to appear,
    it does not start it), then run the command."""
    r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                       capture_output=True, text=True, timeout=30)
    if r.returncode != 0:
        skip("der Barrierefreiheits-Bus startet nicht (at-spi2-core): " + r.stderr.strip())
    return subprocess.call(befehl)


def main():
    args = sys.argv[1:]
    if args[:1] == ["--innen"]:
        return innen(args[1:])
    if "--" not in args:
        print(__doc__)
        return 2
    optionen, befehl = args[:args.index("--")], args[args.index("--") + 1:]
    if any(o != "--ton" for o in optionen) or not befehl:
        print(__doc__)
        return 2
    for prog in ("Xvfb", "dbus-run-session", "dbus-send", "xdotool"):
        if not shutil.which(prog):
            skip("%s ist nicht installiert (./setup.sh --tests installiert es)" % prog)
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        skip("at-spi2-core ist nicht installiert (./setup.sh --tests installiert es)")

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    ordner = tempfile.mkdtemp(prefix="kegel-zugang-")
    xvfb = kind = pulse = None
    try:
        try:
            xvfb, anzeige = xanzeige.starte_xvfb("1024x768x24")
        except RuntimeError as e:
            skip("Xvfb ließ sich nicht starten: %s" % e)
        laufzeit = os.path.join(ordner, "laufzeit")
        os.makedirs(laufzeit, mode=0o700)
        env = dict(os.environ, DISPLAY=anzeige, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   XDG_RUNTIME_DIR=laufzeit, HOME=ordner, NO_AT_BRIDGE="0")
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        if "--ton" in optionen:
            os.makedirs(os.path.join(ordner, "ton"))
            pulse, env["PULSE_SERVER"] = _e2e_umgebung().starte_pulse(os.path.join(ordner, "ton"))
        kind = subprocess.Popen(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                 "--innen", *befehl], env=env, start_new_session=True)
        return kind.wait()
    finally:
        if kind is not None and kind.poll() is None:
            # The session's bus, launcher and registry go with their group.
            os.killpg(kind.pid, signal.SIGTERM)
            try:
                kind.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(kind.pid, signal.SIGKILL)
                kind.wait()
        xanzeige.beende(pulse)
        xanzeige.beende(xvfb)
        shutil.rmtree(ordner, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
