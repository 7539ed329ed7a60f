#!/usr/bin/env python3
"""The Windows resource script compiles and carries the right versions.

Compiles packaging/kegelhatz.rc with the MinGW resource compiler into a COFF
object, then reads the compiled version block back: the fixed part (the
numbers Explorer's details page shows) and the German string table.
Exit code 77 (skipped) when no resource compiler is installed.
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile

SKIP = 77
FIXED_SIGNATURE = 0xFEEF04BD


def fail(msg):
    print("FEHLER: " + msg)
    sys.exit(1)


def compile_rc(windres, rc, out, includes):
    cmd = [windres]
    # windres preprocesses with the MinGW compiler; without one (only
    # binutils installed) the host's C preprocessor does the same job.
    prefix = os.path.basename(windres)[: -len("windres")]
    if not shutil.which(prefix + "gcc"):
        cpp = shutil.which("cpp")
        if not cpp:
            fail("weder %sgcc noch cpp gefunden, um das Skript vorzuverarbeiten" % prefix)
        cmd += ["--preprocessor=" + cpp, "--preprocessor-arg=-xc",
                "--preprocessor-arg=-DRC_INVOKED"]
    for folder in [os.path.dirname(os.path.abspath(rc))] + includes:
        cmd += ["-I", folder]
    cmd += [rc, "-O", "coff", "-o", out]
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode != 0:
        fail("windres: %s\n%s%s" % (" ".join(cmd), r.stdout, r.stderr))


def utf16z(data, pos):
    """A null-terminated UTF-16LE string at pos and the offset after it."""
    end = pos
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[pos:end].decode("utf-16-le"), end + 2


def align4(pos, base):
    return base + ((pos - base + 3) & ~3)


def parse_block(data, pos, base):
    """One node of the version tree: (key, value bytes, value type, children)."""
    length, value_len, vtype = struct.unpack_from("<HHH", data, pos)
    if length < 6 or pos + length > len(data):
        fail("kaputter Versionsblock bei %d (Länge %d)" % (pos, length))
    key, p = utf16z(data, pos + 6)
    p = align4(p, base)
    # wValueLength counts characters for text values, bytes otherwise.
    nbytes = value_len * 2 if vtype == 1 else value_len
    value = data[p:p + nbytes]
    p = align4(p + nbytes, base)
    children = []
    end = pos + length
    while p < end:
        child = parse_block(data, p, base)
        children.append(child)
        p = align4(p + child[4], base)
    return key, value, vtype, children, length


def version_info(data):
    marker = "VS_VERSION_INFO".encode("utf-16-le") + b"\0\0"
    at = data.find(marker)
    if at < 6:
        fail("kein VS_VERSION_INFO im übersetzten Skript")
    start = at - 6
    return parse_block(data, start, start)


def dotted(ms, ls):
    return "%d.%d.%d.%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--windres", required=True)
    ap.add_argument("--rc", required=True)
    ap.add_argument("--include", action="append", default=[],
                    help="further folder for #include (the configured version header)")
    ap.add_argument("--dateiversion", required=True)
    ap.add_argument("--produktversion", required=True)
    ap.add_argument("--beschreibung", required=True)
    args = ap.parse_args()

    windres = args.windres if args.windres and os.path.exists(args.windres) else None
    if not windres:
        print("ÜBERSPRUNGEN: kein MinGW-Ressourcencompiler (x86_64-w64-mingw32-windres, "
              "Paket binutils-mingw-w64-x86-64)")
        return SKIP

    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "kegelhatz.res.o")
        compile_rc(windres, args.rc, out, args.include)
        with open(out, "rb") as f:
            data = f.read()

    key, fixed, _, children, _ = version_info(data)
    if len(fixed) != 52:
        fail("fester Versionsteil hat %d statt 52 Bytes" % len(fixed))
    sig, _, fms, fls, pms, pls = struct.unpack_from("<6I", fixed)
    if sig != FIXED_SIGNATURE:
        fail("falsche Signatur 0x%08X" % sig)
    errors = []
    if dotted(fms, fls) != args.dateiversion:
        errors.append("FILEVERSION %s statt %s" % (dotted(fms, fls), args.dateiversion))
    if dotted(pms, pls) != args.produktversion:
        errors.append("PRODUCTVERSION %s statt %s" % (dotted(pms, pls), args.produktversion))

    by_key = {c[0]: c for c in children}
    sfi = by_key.get("StringFileInfo")
    tables = {t[0]: t for t in sfi[3]} if sfi else {}
    german = [k for k in tables if k.upper().startswith("0407")]
    if not german:
        fail("keine deutsche Zeichenkettentabelle (0407xxxx), gefunden: %s" % sorted(tables))
    strings = {}
    for name, value, vtype, _, _ in tables[german[0]][3]:
        text = value.decode("utf-16-le") if vtype == 1 else ""
        strings[name] = text.rstrip("\0")
    expected = {
        "FileVersion": args.dateiversion,
        "ProductVersion": args.produktversion,
        "FileDescription": args.beschreibung,
        "ProductName": "Kegelhatz",
    }
    for name, want in expected.items():
        if strings.get(name) != want:
            errors.append("%s = %r statt %r" % (name, strings.get(name), want))

    # Windows picks the string table through the translation list; it must
    # name the same language and code page as the table.
    var = by_key.get("VarFileInfo")
    translations = [c[1] for c in var[3] if c[0] == "Translation"] if var else []
    table_lang = (int(german[0][:4], 16), int(german[0][4:], 16))
    if not translations or struct.unpack_from("<HH", translations[0]) != table_lang:
        errors.append("Translation passt nicht zur Tabelle %s" % german[0])

    if errors:
        fail("; ".join(errors))
    print("ok: %s, Datei %s, Produkt %s, %r" % (key, args.dateiversion,
                                                 args.produktversion, args.beschreibung))
    return 0


if __name__ == "__main__":
    sys.exit(main())
