"""An X server of our own (Xvfb), for the end-to-end tests, the package test
and the start-up benchmark."""

import os
import subprocess
import tempfile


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
