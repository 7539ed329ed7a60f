"""An X server of our own (Xvfb), for the end-to-end tests, the package test
and the start-up benchmark, a window manager on it (openbox) where the
windows' frames matter, and the end of a program a test has driven."""

import os
import shutil
import subprocess
import sys
import tempfile
import time


def lade_pyatspi():
    """pyatspi for a test that drives the program through AT-SPI. Debian's
    python3-pyatspi belongs to the system's interpreter: under another one
    the script starts again under it; without the package the test is
    skipped (77)."""
    try:
        import pyatspi
    except ImportError:
        system = "/usr/bin/python3"
        if os.path.exists(system) and os.path.realpath(sys.executable) != os.path.realpath(system):
            os.execv(system, [system] + sys.argv)
        print("ÜBERSPRUNGEN: python3-pyatspi fehlt (./setup.sh --tests installiert es)")
        sys.exit(77)
    return pyatspi


def beende(proc, sekunden=5):
    """Ends a server or program politely, and for good when it will not go."""
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(sekunden)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def nach_ende(proc, sekunden=15):
    """What is wrong when a driven program has been told to end ("Ende"):
    None when it ended cleanly within `sekunden`, else the complaint."""
    try:
        rc = proc.wait(sekunden)
    except subprocess.TimeoutExpired:
        return "das Programm endete nach \"Ende\" nicht"
    return None if rc == 0 else "das Programm endete mit %d" % rc


def schliesse(proc, log, ueberschrift=None, ordner=None, zeichen=6000):
    """The end of a program a test has driven: ends it (killed, the test has
    what it wanted from it or has failed), prints the end of its output
    under `ueberschrift` when one is given (the test failed), closes the
    output's file and removes the test's scratch folder."""
    if proc is not None and proc.poll() is None:
        proc.kill()
        proc.wait()
    if log is not None:
        if ueberschrift:
            log.flush()
            log.seek(0)
            print("--- %s ---\n%s" % (ueberschrift, log.read()[-zeichen:]), flush=True)
        log.close()
    if ordner:
        shutil.rmtree(ordner, ignore_errors=True)


def starte_xvfb(bildschirm):
    """Starts Xvfb with one screen (e.g. "1280x1024x24") on a display number
    the server picks itself, so servers side by side never share one.

    Returns (process, ":N"). Raises RuntimeError with the end of what the
    server said when it reports no display.
    """
    with tempfile.TemporaryFile() as meldungen:
        r, w = os.pipe()
        # -noreset: the server stays when the last client goes, between one
        # program's windows and the next tool's connections.
        proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-nolisten", "tcp", "-noreset",
             "-screen", "0", bildschirm],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=meldungen)
        os.close(w)
        nummer = b""
        with os.fdopen(r, "rb") as f:
            while not nummer.endswith(b"\n"):
                b = f.read(1)
                if not b:
                    break
                nummer += b
        if not nummer.strip():
            beende(proc)
            meldungen.seek(0)
            text = meldungen.read().decode(errors="replace").strip()[-400:]
            raise RuntimeError(text or "Xvfb meldete keine Anzeige")
    return proc, ":" + nummer.decode().strip()


def starte_openbox(anzeige, ordner):
    """Starts the openbox window manager on the display with Debian's own
    settings (none of the user's: its configuration folder is `ordner`) and
    waits until it manages the screen: it has announced itself on the root
    window (_NET_SUPPORTING_WM_CHECK).

    Returns the process. Raises RuntimeError with the end of what it said
    when it does not come up within ten seconds.
    """
    env = dict(os.environ, DISPLAY=anzeige, HOME=ordner, XDG_CONFIG_HOME=ordner,
               XDG_CACHE_HOME=ordner, XDG_DATA_HOME=ordner)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    meldungen = tempfile.TemporaryFile()
    proc = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                            stdout=subprocess.DEVNULL, stderr=meldungen)
    frist = time.monotonic() + 10
    while time.monotonic() < frist and proc.poll() is None:
        r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                           env=env, capture_output=True, text=True)
        if "window id" in r.stdout:
            meldungen.close()
            return proc
        time.sleep(0.05)
    beende(proc)
    meldungen.seek(0)
    text = meldungen.read().decode(errors="replace").strip()[-400:]
    meldungen.close()
    raise RuntimeError(text or "openbox meldete sich nicht")
