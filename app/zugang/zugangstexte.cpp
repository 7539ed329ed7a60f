#include "zugangstexte.h"

#include <QStringList>
#include <algorithm>

#include "brett.h"
#include "lage.h"
#include "spiel.h"

namespace kegelhatz::zugang {

namespace {

// A piece's place in the order of its seat's way round the board (house,
// track, home), for ordering the pieces on the track and the options as the
// keyboard cursor walks them.
int wegrang(uint8_t p, int platz) {
    if (platz == hausplatz) return 0;
    return platz <= felder ? 1 + schritteVon(Stellung::start(p), platz) : 1 + platz;
}

// The pieces a choice offers, in the order of the keys that take them.
std::vector<uint8_t> nachTasten(unsigned optionen) {
    std::vector<uint8_t> k;
    for (uint8_t i = 1; i <= figuren; ++i)
        if (optionen >> i & 1u) k.push_back(i);
    return k;
}

// One option, as the choice lists it and the cursor says it: "2 von 12 auf
// 17, wirft GELB raus, GRÜN 4 dahinter, aus der Gefahr, Startfeld frei"
// (entering the home its words say already). The fields as the announcer
// says them; the place left stays, as it tells the pieces apart.
QString option(uint8_t k, const Wurfbericht::Folge& f, const worte::Namen& namen) {
    QString t = worte::zug(k, f.von, f.nach, worte::Zugform::zahlen);
    if (worte::istSitz(f.opfer)) t += worte::schlag(namen[f.opfer]);
    QList<worte::Bedroher> wer;
    for (int i = 0; i < f.gefahrenzahl; ++i) {
        const Wurfbericht::Gefahr& g = f.gefahren[size_t(i)];
        if (worte::istSitz(g.bedroher)) wer.push_back({namen[g.bedroher], g.abstand});
    }
    t += worte::zusatz(worte::bedroher(wer));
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
    auto rang = [&](uint8_t i) { return wegrang(p, s.stellung().platz(p, i)); };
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

QString option(const Spiel& s, uint8_t k) {
    if (k < 1 || k > figuren || !worte::istSitz(s.amzug()) || s.wohin(k) == hausplatz) return QString();
    // The facts the choice's report carries, of the same position and throw.
    const Wurfbericht::Folge f = lage::folge(s.stellung(), lage::mitspieler(s), s.zuege(), k);
    return QStringLiteral("Kegel ") + option(k, f, namen(s));
}

QString wahl(const Wurfbericht& b, const worte::Namen& namen) {
    if (!b.wahlFaellig) return QString();
    QStringList teile;
    uint8_t zuerst = 0;
    for (uint8_t k : nachTasten(b.optionen)) {
        teile << option(k, b.folgen[k], namen);
        if (zuerst == 0 || wegrang(b.spieler, b.folgen[k].von) < wegrang(b.spieler, b.folgen[zuerst].von)) zuerst = k;
    }
    if (teile.isEmpty()) return QString();
    // The cursor starts on the first of them along the way (Tastatur).
    teile << worte::rahmen(zuerst);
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
        return wegrang(p, st.platz(p, a)) < wegrang(p, st.platz(p, b));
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
