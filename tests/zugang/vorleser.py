#!/usr/bin/env python3
"""Orca, the screen reader, as a player would run it, for a test to listen to.

Inside a D-Bus session with the accessibility bus (umgebung.py) and with a
sound server (PulseAudio, PULSE_SERVER set by umgebung.py --ton), `Vorleser`
starts speech-dispatcher (espeak-ng) on a socket of its own and Orca on its
defaults: a fresh home and settings folders, German messages. Orca's debug
log is written line by line, so what it has said so far can be read while
it runs: `gesagt()` gives its speech lines in order.

Run as `vorleser.py --orca LOG` this file is the small start-up that does
that for Orca: it opens the log line-buffered before Orca's own start-up
runs. It also keeps this Orca out of the user's own: no process named
"orca" (a real Orca's --replace would end it) and no refusal to start
beside another Orca of the same user.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import xanzeige  # noqa: E402

ORCA = "/usr/bin/orca"
# "SPEECH OUTPUT: '<text>'", maybe a voice's name, then the voice's settings
# (Orca 43 writes them right after the text, Orca 48 after a space).
SPRACHZEILE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?: ?\{.*\})?$")
# Each log line begins with its time of day: "03:53:01.638018 - ".
ZEIT = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ")


def orca_python():
    """The interpreter Orca's own start-up names: its modules are installed
    for that one."""
    with open(ORCA, encoding="utf-8") as f:
        erste = f.readline()
    teile = erste[2:].split() if erste.startswith("#!") else []
    if teile[:1] == ["/usr/bin/env"]:
        teile = teile[1:]
    return shutil.which(teile[0]) if teile else sys.executable


def orca_starten(log):
    """This process becomes Orca, its debug output going to `log` line by
    line (Orca's own --debug-file is block-buffered)."""
    sys.argv = [ORCA]
    with open(ORCA, encoding="utf-8") as f:
        quelle = f.read()
    g = {"__name__": "orca_start", "__file__": ORCA}
    exec(compile(quelle, ORCA, "exec"), g)
    from orca import debug
    # Its speech and the reasons it gives; the finer levels slow it down.
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
    g["setProcessName"] = lambda name: False
    g["otherOrcas"] = lambda: []
    sys.exit(g["main"]())


class Vorleser:
    """speech-dispatcher and Orca, started together and ended together."""

    def __init__(self, ordner, env=None):
        self.ordner = ordner
        self.log = os.path.join(ordner, "orca.log")
        self.gelesen = 0
        self.sprache_bisher = []
        # When Orca spoke each line, in seconds of the day.
        self.zeiten = []
        self.env = dict(env or os.environ)
        heim = os.path.join(ordner, "heim")
        laufzeit = os.path.join(ordner, "sprachlaufzeit")
        for d in (heim, laufzeit):
            os.makedirs(d, mode=0o700, exist_ok=True)
        sock = os.path.join(laufzeit, "speechd.sock")
        # Orca's defaults: nothing saved from an earlier run. German
        # messages without a German locale: Python's gettext reads LANGUAGE.
        self.env.update(HOME=heim, XDG_CONFIG_HOME=os.path.join(heim, ".config"),
                        XDG_DATA_HOME=os.path.join(heim, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(heim, ".cache"),
                        LANGUAGE="de", SPEECHD_ADDRESS="unix_socket:" + sock)
        self.sprachlog = open(os.path.join(ordner, "speech-dispatcher.log"), "w+")
        self.sprache = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method",
             "unix_socket", "--socket-path", sock, "--pid-file", os.path.join(laufzeit, "pid"),
             "--log-dir", ordner],
            env=self.env, stdout=self.sprachlog, stderr=subprocess.STDOUT)
        self.orca = None
        frist = time.monotonic() + 15
        while not os.path.exists(sock):
            if self.sprache.poll() is not None or time.monotonic() > frist:
                self.beende()
                raise RuntimeError("speech-dispatcher startet nicht:\n" + self.protokoll(self.sprachlog))
            time.sleep(0.05)
        self.orcalog = open(os.path.join(ordner, "orca.out"), "w+")
        self.orca = subprocess.Popen([orca_python(), os.path.abspath(__file__), "--orca", self.log],
                                     env=self.env, stdout=self.orcalog, stderr=subprocess.STDOUT)

    @staticmethod
    def protokoll(datei, zeichen=3000):
        datei.flush()
        datei.seek(0)
        return datei.read()[-zeichen:]

    def gesagt(self):
        """What Orca has spoken so far, line by line, in order (the time of
        each in `zeiten`)."""
        try:
            with open(self.log, "rb") as f:
                f.seek(self.gelesen)
                neu = f.read()
        except FileNotFoundError:
            return self.sprache_bisher
        # Only whole lines: Orca may be writing the last one.
        ende = neu.rfind(b"\n") + 1
        self.gelesen += ende
        for z in neu[:ende].decode("utf-8", errors="replace").splitlines():
            m = SPRACHZEILE.search(z)
            if m:
                self.sprache_bisher.append(m.group(1))
                t = ZEIT.match(z)
                self.zeiten.append(int(t.group(1)) * 3600 + int(t.group(2)) * 60 + float(t.group(3))
                                   if t else None)
        return self.sprache_bisher

    def ruhig(self, stille=0.3, sekunden=15):
        """Waits until Orca has worked off what it was sent: its log has not
        grown for `stille` seconds. Orca answers each key only when its turn
        comes in its queue, and the program gets the key only then; keys
        faster than that pile up as they would under a player's fingers."""
        frist = time.monotonic() + sekunden
        groesse, seit = -1, time.monotonic()
        while time.monotonic() < frist:
            try:
                jetzt = os.path.getsize(self.log)
            except OSError:
                jetzt = 0
            if jetzt != groesse:
                groesse, seit = jetzt, time.monotonic()
            elif time.monotonic() - seit >= stille:
                return True
            time.sleep(0.05)
        return False

    def bereit(self, sekunden=60):
        """Waits until Orca speaks (its welcome); False when it does not."""
        frist = time.monotonic() + sekunden
        while time.monotonic() < frist:
            if self.orca.poll() is not None:
                return False
            if self.gesagt():
                return True
            time.sleep(0.1)
        return False

    def beende(self):
        xanzeige.beende(self.orca)
        xanzeige.beende(self.sprache)
        self.sprachlog.close()
        if self.orca is not None:
            self.orcalog.close()


if __name__ == "__main__":
    if sys.argv[1:2] == ["--orca"] and len(sys.argv) == 3:
        orca_starten(sys.argv[2])
    print(__doc__)
    sys.exit(2)
