#!/usr/bin/env python3
# The include graph of game/ and app/ of a source tree: edges between
# folders, arrows that run up the layers, and cycles among files.
# usage: tools/vergleich/einbindungen.py TREE
import os, re, sys, collections
wurzel = sys.argv[1]
ordner = ['game', 'app', 'app/spielfenster', 'app/zugang', 'toolkit']
dateien = {}
for o in ordner:
    d = os.path.join(wurzel, o)
    for n in os.listdir(d):
        if n.endswith(('.h', '.cpp')) and os.path.isfile(os.path.join(d, n)):
            dateien.setdefault(n, o)
# layer rank: higher may include lower
rang = {'toolkit': 0, 'game': 0, 'app/zugang': 1, 'app/spielfenster': 2, 'app': 3}
kanten = collections.defaultdict(set); ordnerkanten = collections.Counter(); hoch = []
for n, o in dateien.items():
    if o not in ('game', 'app', 'app/spielfenster', 'app/zugang'): continue
    for z in open(os.path.join(wurzel, o, n), encoding='utf-8'):
        m = re.match(r'\s*#include\s+"([^"]+)"', z)
        if not m: continue
        ziel = os.path.basename(m.group(1))
        if ziel not in dateien: continue
        zo = dateien[ziel]
        kanten[n].add(ziel)
        if zo != o:
            ordnerkanten[(o, zo)] += 1
            if rang[zo] > rang[o] or (o == 'game' and zo != 'game'):
                hoch.append(f'{o}/{n} -> {zo}/{ziel}')
print('folder arrows:', ', '.join(f'{a}->{b} ({c})' for (a, b), c in sorted(ordnerkanten.items())))
print('arrows up:', len(hoch)); [print('  ' + h) for h in sorted(hoch)]
# cycles: strongly connected components (Tarjan)
index = {}; low = {}; stapel = []; auf = set(); kreise = []; zaehler = [0]
def tarjan(v):
    index[v] = low[v] = zaehler[0]; zaehler[0] += 1; stapel.append(v); auf.add(v)
    for w in kanten.get(v, ()):
        if w not in index: tarjan(w); low[v] = min(low[v], low[w])
        elif w in auf: low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        k = []
        while True:
            w = stapel.pop(); auf.discard(w); k.append(w)
            if w == v: break
        if len(k) > 1: kreise.append(sorted(k))
for v in list(dateien): 
    if v not in index: tarjan(v)
print('cycles:', len(kreise)); [print('  ' + ' '.join(k)) for k in kreise]
