#include "zugangstexte.h"

#include <QStringList>
#include <algorithm>

#include "brett.h"
#include "spiel.h"

namespace kegelhatz::zugang {

namespace {

// Steps travelled from the start field, for ordering pieces on the track.
int schritte(uint8_t p, const Figur& f) {
    return schritteVon(Stellung::start(p), f.pos);
}

// The pieces a choice offers, in the order of the keys that take them.
std::vector<uint8_t> nachTasten(unsigned optionen) {
    std::vector<uint8_t> k;
    for (uint8_t i = 1; i <= figuren; ++i)
        if (optionen >> i & 1u) k.push_back(i);
    return k;
}

// What else a move leads to (entering the home its words say already):
// ", GRÜN 4 dahinter, aus der Gefahr, Startfeld frei".
QString folgen(const Wurfbericht::Folge& f, const worte::Namen& namen) {
    QString t;
    if (worte::istSitz(f.bedroher)) t += worte::zusatz(worte::dahinter(namen[f.bedroher], f.abstand));
    if (f.entkommt) t += worte::zusatz(QStringLiteral("aus der Gefahr"));
    if (f.raeumtStart) t += worte::zusatz(QStringLiteral("Startfeld frei"));
    return t;
}

}  // namespace

QString farbwort(uint8_t p) { return worte::farbe(p); }

QString spieler(const Spiel& s, uint8_t p) {
    if (!worte::istSitz(p)) return QString();
    return namen(s)[p];
}

worte::Namen namen(const Spiel& s) {
    std::array<std::string, spielerzahl + 1> typed;
    std::array<bool, spielerzahl + 1> dabei{};
    for (uint8_t p = 1; p <= spielerzahl; ++p) {
        typed[p] = s.spieler(p).name;
        dabei[p] = imSpiel(s, p);
    }
    return worte::sitze(typed, dabei);
}

bool imSpiel(const Spiel& s, uint8_t p) {
    return worte::istSitz(p) && (s.spieler(p).art != keiner || s.stat(p).rang != 0);
}

QString wurf(const Spiel& s) {
    if (s.wurfzahl() <= 0 || s.augenzahl() < 1 || s.augenzahl() > 6) return QString();
    return worte::wurf(s.augenzahl());
}

QString wurfVon(const Spiel& s) {
    // `next` names the thrower of the throw the die shows.
    const QString w = wurf(s);
    if (w.isEmpty() || !worte::istSitz(s.werfer())) return w;
    return worte::wurfVon(s.augenzahl(), spieler(s, s.werfer()));
}

QString amZug(const Spiel& s) {
    if (s.amzugGezeigt() == 0) return QString();
    return worte::amZug(spieler(s, s.amzugGezeigt()));
}

QString geworfenVon(const Spiel& s) {
    if (s.werfer() == 0) return QString();
    return QStringLiteral("Gewürfelt hat ") + spieler(s, s.werfer());
}

std::vector<uint8_t> waehlbar(const Spiel& s) {
    std::vector<uint8_t> k;
    if (!s.wahlOffen()) return k;
    const uint8_t p = s.amzug();
    for (uint8_t i = 1; i <= figuren; ++i)
        if (s.beweglich(i)) k.push_back(i);
    auto rang = [&](uint8_t i) {
        const Figur& f = s.stellung().figur(p, i);
        return f.ort == imHaus ? 0 : f.ort == aufBahn ? 1 + schritte(p, f) : 1 + felder + f.pos;
    };
    std::stable_sort(k.begin(), k.end(), [&](uint8_t a, uint8_t b) { return rang(a) < rang(b); });
    return k;
}

QString zug(const Spiel& s, uint8_t k) {
    if (k < 1 || k > figuren || !worte::istSitz(s.amzug())) return QString();
    const int nach = s.wohin(k);
    if (nach == hausplatz) return QString();
    QString t = QStringLiteral("Kegel ") + worte::zug(k, s.stellung().platz(s.amzug(), k), nach);
    if (s.schlaegtAus(k)) t += worte::schlag(spieler(s, s.stellung().besetzt(size_t(nach))));
    return t;
}

QString wahl(const Wurfbericht& b, const worte::Namen& namen) {
    if (!b.wahlFaellig) return QString();
    QStringList teile;
    for (uint8_t k : nachTasten(b.optionen)) {
        const Wurfbericht::Folge& f = b.folgen[k];
        QString t = worte::zug(k, f.von, f.nach);
        if (worte::istSitz(f.opfer)) t += worte::schlag(namen[f.opfer]);
        teile << t + folgen(f, namen);
    }
    if (teile.isEmpty()) return QString();
    return worte::satz(worte::ueber(QStringLiteral("Wähle einen Kegel"), worte::glieder(teile)));
}

QString stellung(const Spiel& s, uint8_t p) {
    const Stellung& st = s.stellung();
    QStringList haus, bahn, ziel;
    for (uint8_t k = 1; k <= figuren; ++k)
        if (st.figur(p, k).ort == imHaus) haus << QString::number(k);
    std::vector<uint8_t> aufDerBahn;
    for (uint8_t k = 1; k <= figuren; ++k)
        if (st.figur(p, k).ort == aufBahn) aufDerBahn.push_back(k);
    std::stable_sort(aufDerBahn.begin(), aufDerBahn.end(), [&](uint8_t a, uint8_t b) {
        return schritte(p, st.figur(p, a)) < schritte(p, st.figur(p, b));
    });
    for (uint8_t k : aufDerBahn) bahn << worte::kegel(k) + QLatin1Char(' ') + worte::steht(st.platz(p, k));
    for (uint8_t q = 1; q <= figuren; ++q)
        if (st.zielslot(p, q) != 0) ziel << QString::number(q);

    // A sentence each: the seat, its house, its track, its home.
    const QString wer = spieler(s, p);
    if (ziel.size() == figuren) return worte::ueber(wer, worte::satz(QStringLiteral("Alle Kegel im Ziel")));
    QStringList teile;
    if (haus.isEmpty())
        teile << QStringLiteral("Keiner im Haus");
    else
        teile << QStringLiteral("Im Haus ") + worte::kegel(haus);
    if (bahn.isEmpty())
        teile << QStringLiteral("Keiner auf der Bahn");
    else
        teile << worte::reihe(bahn);
    if (ziel.isEmpty())
        teile << QStringLiteral("Ziel leer");
    else
        teile << worte::anfang(worte::imZiel(ziel));
    return worte::ueber(wer, worte::satz(worte::glieder(teile)));
}

QString kopf(const Spiel& s) {
    // The throw belongs to its thrower: once the turn has passed, the head
    // says whose it was.
    const QString amZugText = amZug(s);
    const bool eigenerWurf = s.werfer() == s.amzugGezeigt() || !worte::istSitz(s.werfer());
    if (!amZugText.isEmpty() && !wurf(s).isEmpty())
        return eigenerWurf ? worte::satz(amZugText + worte::zusatz(wurf(s)))
                           : worte::saetze({worte::satz(amZugText), worte::satz(wurfVon(s))});
    return worte::satz(amZugText.isEmpty() ? wurf(s) : amZugText);
}

QString brett(const Spiel& s) {
    QStringList zeilen;
    for (uint8_t p = 1; p <= spielerzahl; ++p)
        if (imSpiel(s, p)) zeilen << stellung(s, p);
    if (zeilen.isEmpty()) return worte::satz(QStringLiteral("Kein Spiel"));

    QStringList vorne;
    if (!kopf(s).isEmpty()) vorne << kopf(s);
    // In the order of the keys, as the choice is said.
    std::vector<uint8_t> wahl = waehlbar(s);
    std::sort(wahl.begin(), wahl.end());
    if (!wahl.empty()) {
        vorne << worte::kopf(QStringLiteral("Wähle einen Kegel"));
        for (uint8_t k : wahl) vorne << worte::satz(zug(s, k));
    }
    return (vorne + zeilen).join(QLatin1Char('\n'));
}

QString tempo(int p) {
    return QStringLiteral("Tempo %1 von 100").arg(p);
}

}  // namespace kegelhatz::zugang
