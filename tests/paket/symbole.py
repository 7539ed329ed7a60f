#!/usr/bin/env python3
"""The committed icons are what tools/gen_icon.py draws today.

A change to the piece's shape or colours in tools/gen_assets.py changes the
icon too; this catches an icon that was not drawn again.
"""

import filecmp
import os
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import gen_icon  # noqa: E402


def main():
    committed = os.path.join(ROOT, "packaging", "icons")
    with tempfile.TemporaryDirectory() as tmp:
        gen_icon.main(["gen_icon.py", tmp])
        fresh = sorted(os.listdir(tmp))
        have = sorted(os.listdir(committed))
        stale = [n for n in fresh
                 if n not in have or not filecmp.cmp(os.path.join(tmp, n),
                                                     os.path.join(committed, n), shallow=False)]
        extra = [n for n in have if n not in fresh]
    if stale or extra:
        print("FEHLER: packaging/icons ist nicht aktuell (python3 tools/gen_icon.py): "
              "veraltet %s, überzählig %s" % (stale, extra))
        return 1
    print("ok: %d Symboldateien aktuell" % len(fresh))
    return 0


if __name__ == "__main__":
    sys.exit(main())
