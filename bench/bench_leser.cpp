// Reading hostile sound files on the window's thread: the wave reader as it
// was (a seek and a read per chunk, straight from the file) beside the
// present one (the whole file read once, at most 16 MiB, chunks walked in
// memory). The files: a RIFF header followed by 16 MB of zeros (two million
// empty chunks), a sparse 2 GB file of the same kind, and the game's own
// capture sound.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <optional>

#include "wellenspieler.h"

namespace {

// The former reader, kept here only to be measured against.
bool vorherLesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray kopf = f.read(12);
    if (kopf.size() != 12 || !kopf.startsWith("RIFF") || kopf.mid(8, 4) != "WAVE") return false;
    bool format = false;
    for (;;) {
        const QByteArray stueck = f.read(8);
        if (stueck.size() != 8) return false;
        const quint32 laenge = qFromLittleEndian<quint32>(stueck.constData() + 4);
        if (qint64(laenge) > f.size() - f.pos()) return false;
        const QByteArray id = stueck.left(4);
        if (id == "data") return format && !f.read(laenge).isEmpty();
        if (id == "fmt ") format = f.peek(qMin<quint32>(laenge, 40)).size() >= 16;
        if (!f.seek(f.pos() + laenge + (laenge & 1))) return false;
    }
}

struct Dateien {
    QTemporaryDir ordner;
    QString nullen16, nullen2g, eigener;
    Dateien() {
        QByteArray kopf("RIFF\xff\xff\xff\xffWAVE", 12);
        nullen16 = ordner.filePath("nullen16.wav");
        QFile a(nullen16);
        a.open(QIODevice::WriteOnly);
        a.write(kopf);
        a.write(QByteArray(16 * 1000 * 1000 - 12, '\0'));
        a.close();
        nullen2g = ordner.filePath("nullen2g.wav");
        QFile b(nullen2g);
        b.open(QIODevice::WriteOnly);
        b.write(kopf);
        b.resize(qint64(2) * 1000 * 1000 * 1000);  // sparse: no disk space used
        b.close();
        eigener = QStringLiteral(KEGELHATZ_QUELL_ASSETS "/raus1.wav");
    }
};

Dateien& dateien() {
    static Dateien d;
    return d;
}

void vorher16MB(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(vorherLesen(dateien().nullen16));
}
void jetzt16MB(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(kegelhatz::leseWelle(dateien().nullen16));
}
void jetzt2GB(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(kegelhatz::leseWelle(dateien().nullen2g));
}
void vorherEigener(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(vorherLesen(dateien().eigener));
}
void jetztEigener(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(kegelhatz::leseWelle(dateien().eigener));
}

// The old reader needs seconds for 16 MB (and, at the same rate, a quarter
// of an hour for 2 GB, which is left out): a few iterations are enough.
BENCHMARK(vorher16MB)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(jetzt16MB)->Unit(benchmark::kMillisecond);
BENCHMARK(jetzt2GB)->Unit(benchmark::kMillisecond);
BENCHMARK(vorherEigener)->Unit(benchmark::kMicrosecond);
BENCHMARK(jetztEigener)->Unit(benchmark::kMicrosecond);

}  // namespace
