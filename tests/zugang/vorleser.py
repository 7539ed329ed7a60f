#!/usr/bin/env python3
"""Orca, the screen reader, as a player would run it, for a test to listen to.

Inside a D-Bus session with the accessibility bus (umgebung.py) and with a
sound server (PulseAudio, PULSE_SERVER set by umgebung.py --ton), `Vorleser`
starts speech-dispatcher (espeak-ng) on a socket of its own and Orca on its
defaults for a German user: a fresh home and settings folders, German
messages, its voice's language German (set in Orca's settings, as its
preferences dialog sets it: the messages' language alone leaves the voice
English), the punctuation level as Orca ships it. Orca's debug log is
written line by line, so what it has said so far can be read while it runs:
`gesagt()` gives its speech lines in order. speech-dispatcher logs what it
sent to the voice, after its symbol tables (`stimmlog`, read by stimme.py).

Run as `vorleser.py --orca LOG` this file is the small start-up that does
that for Orca: it opens the log line-buffered before Orca's own start-up
runs. It also keeps this Orca out of the user's own: no process named
"orca" (a real Orca's --replace would end it) and no refusal to start
beside another Orca of the same user.
"""

import json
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
# (Orca 43 writes them right after the text, "None" for a voice of the
# settings file, Orca 48 after a space).
SPRACHZEILE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?: ?(?:\{.*\}|None))?$")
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


def orca_einstellungen(ordner):
    """Orca's settings file as its preferences leave it after choosing a
    German voice and nothing else: the default voice's language "de"; every
    other setting (punctuation "most", the rate) Orca's own default."""
    os.makedirs(ordner, exist_ok=True)
    # All four voices as Orca writes them: one left out loses its lines
    # (names in capitals are spoken with the "uppercase" voice).
    stimmen = {"default": {"established": True, "family": {"name": None, "lang": "de", "dialect": "",
                                                           "variant": None}},
               "uppercase": {"average-pitch": 7.0}, "hyperlink": {"established": False},
               "system": {"established": False}}
    with open(os.path.join(ordner, "user-settings.conf"), "w", encoding="utf-8") as f:
        json.dump({"general": {"voices": stimmen}, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": {"profile": ["Default", "default"], "voices": stimmen}}},
                  f, indent=4)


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
        orca_einstellungen(os.path.join(heim, ".local", "share", "orca"))
        # Orca's defaults: nothing saved from an earlier run. German
        # messages without a German locale: Python's gettext reads LANGUAGE.
        self.env.update(HOME=heim, XDG_CONFIG_HOME=os.path.join(heim, ".config"),
                        XDG_DATA_HOME=os.path.join(heim, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(heim, ".cache"),
                        LANGUAGE="de", SPEECHD_ADDRESS="unix_socket:" + sock)
        self.sprachlog = open(os.path.join(ordner, "speech-dispatcher.out"), "w+")
        # Level 5: the text as it goes to the voice module, with the module's
        # events (begun, sentence reached, ended or cut).
        stimmordner = os.path.join(ordner, "stimme")
        os.makedirs(stimmordner, exist_ok=True)
        self.stimmlog = os.path.join(stimmordner, "speech-dispatcher.log")
        self.sprache = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method",
             "unix_socket", "--socket-path", sock, "--pid-file", os.path.join(laufzeit, "pid"),
             "--log-dir", stimmordner, "--log-level", "5"],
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

    @staticmethod
    def _still(pfade, stille, sekunden):
        """True once none of the files has grown for `stille` seconds, False
        when they still grow after `sekunden`."""
        frist = time.monotonic() + sekunden
        groesse, seit = None, time.monotonic()
        while time.monotonic() < frist:
            jetzt = []
            for pfad in pfade:
                try:
                    jetzt.append(os.path.getsize(pfad))
                except OSError:
                    jetzt.append(0)
            if jetzt != groesse:
                groesse, seit = jetzt, time.monotonic()
            elif time.monotonic() - seit >= stille:
                return True
            time.sleep(0.05)
        return False

    def ruhig(self, stille=0.3, sekunden=15):
        """Waits until Orca has worked off what it was sent: its log has not
        grown for `stille` seconds. Orca answers each key only when its turn
        comes in its queue, and the program gets the key only then; keys
        faster than that pile up as they would under a player's fingers."""
        return self._still((self.log,), stille, sekunden)

    def stimme_still(self, stille=0.4, sekunden=40):
        """Waits until the voice has said what it was given, as a blind
        player waits before the next key (which would cut it): Orca's log
        and speech-dispatcher's have not grown for `stille` seconds (the
        latter logs every stretch of sound while the voice speaks). False
        when the voice still spoke after `sekunden`."""
        return self._still((self.log, self.stimmlog), stille, sekunden)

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
