#include "zugangstexte.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "brett.h"
#include "lage.h"
#include "namen.h"
#include "sitztafel.h"
#include "spiel.h"

namespace kegelhatz::zugang {

namespace {

// "1", "1 und 2", "1, 2 und 4".
QString aufzaehlung(const QStringList& teile) {
    if (teile.size() <= 1) return teile.join(QString());
    return teile.mid(0, teile.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") +
           teile.last();
}

bool spieltMit(const Spiel& s, uint8_t p) {
    if (s.spieler(p).art != keiner) return true;
    // A finished player leaves the turn order but keeps its pieces home.
    for (uint8_t k = 1; k <= figuren; ++k)
        if (s.stellung().figur(p, k).ort != imZiel) return false;
    return true;
}

// Steps travelled from the start field, for ordering pieces on the track.
int schritte(uint8_t p, const Figur& f) {
    return schritteVon(Stellung::start(p), f.pos);
}

bool istSpieler(uint8_t p) {
    return p >= 1 && p <= spielerzahl;
}

}  // namespace

QString ort(int platz) {
    if (platz == hausplatz) return QStringLiteral("im Haus");
    if (platz <= felder) return QStringLiteral("Feld %1").arg(platz);
    return QStringLiteral("Platz %1").arg(platz - felder);
}

QString zugWorte(uint8_t k, int von, int nach, bool knapp) {
    const QString kegel = k != 0 ? QString::number(k) + QLatin1Char(' ') : QString();
    const auto feld = [knapp](int platz) { return knapp && platz >= 1 && platz <= felder ? QString::number(platz) : ort(platz); };
    if (von == hausplatz) return kegel + QStringLiteral("aus dem Haus auf %1").arg(ort(nach));
    if (von > felder) return kegel + QStringLiteral("im Ziel von %1 auf %2").arg(ort(von), ort(nach));
    if (nach > felder) return kegel + QStringLiteral("von %1 ins Ziel auf %2").arg(feld(von), ort(nach));
    return kegel + QStringLiteral("von %1 auf %2").arg(feld(von), feld(nach));
}

namespace {

// Piece k's move without "Kegel": "2 von Feld 5 auf Feld 8, wirft GELB".
QString zugOhneKegel(const Spiel& s, uint8_t k) {
    if (k < 1 || k > figuren || !istSpieler(s.amzug())) return QString();
    const int nach = s.wohin(k);
    if (nach == hausplatz) return QString();
    QString t = zugWorte(k, s.stellung().platz(s.amzug(), k), nach);
    if (s.schlaegtAus(k))
        t += QStringLiteral(", wirft ") + spieler(s, s.stellung().besetzt(size_t(nach)));
    return t;
}

// The same with what else the move leads to (entering the home its words
// say already): "2 von Feld 5 auf Feld 8, wirft GELB, GRÜN 4 dahinter", "1
// von Feld 40 auf Feld 43, aus der Gefahr, Startfeld frei".
QString option(const Spiel& s, uint8_t k) {
    QString t = zugOhneKegel(s, k);
    if (t.isEmpty()) return t;
    const Wurfbericht::Folge f = lage::folge(s.stellung(), lage::mitspieler(s), s.amzug(), k, s.augenzahl());
    if (f.bedroher != 0)
        t += f.abstand == 0 ? QStringLiteral(", auf dem Startfeld von ") + spieler(s, f.bedroher)
                            : QStringLiteral(", %1 %2 dahinter").arg(spieler(s, f.bedroher)).arg(f.abstand);
    if (f.entkommt) t += QStringLiteral(", aus der Gefahr");
    if (f.raeumtStart) t += QStringLiteral(", Startfeld frei");
    return t;
}

}  // namespace

QString farbwort(uint8_t p) {
    // Made once: every name that is said asks for its colour.
    static const std::array<QString, spielerzahl> woerter = [] {
        std::array<QString, spielerzahl> w;
        for (size_t i = 0; i < w.size(); ++i)
            w[i] = QString::fromUtf8(sitztafel[i].wort.data(), qsizetype(sitztafel[i].wort.size()));
        return w;
    }();
    return istSpieler(p) ? woerter[size_t(p - 1)] : QString();
}

QString spieler(const Spiel& s, uint8_t p) {
    if (!istSpieler(p)) return QString();
    return spieler(s.spieler(p).name, p);
}

QString spieler(const std::string& typed, uint8_t p) {
    if (!istSpieler(p)) return QString();
    const QString name = ohneRichtungszeichen(QString::fromStdString(typed)).trimmed();
    const QString farbe = farbwort(p);
    if (name.isEmpty()) return farbe;
    if (name.compare(farbe, Qt::CaseInsensitive) == 0) return name;
    return QStringLiteral("%1 (%2)").arg(name, farbe);
}

QString wurf(const Spiel& s) {
    if (s.wurfzahl() <= 0 || s.augenzahl() < 1 || s.augenzahl() > 6) return QString();
    return QStringLiteral("Wurf: %1").arg(s.augenzahl());
}

QString wurfVon(const Spiel& s) {
    // `next` names the thrower of the throw the die shows.
    const QString w = wurf(s);
    if (w.isEmpty() || !istSpieler(s.nextspieler())) return w;
    return w + QStringLiteral(" von ") + spieler(s, s.nextspieler());
}

QString amZug(const Spiel& s) {
    if (s.aktiverspieler() == 0) return QString();
    return QStringLiteral("Am Zug: ") + spieler(s, s.aktiverspieler());
}

QString geworfenVon(const Spiel& s) {
    if (s.nextspieler() == 0) return QString();
    return QStringLiteral("Gewürfelt hat ") + spieler(s, s.nextspieler());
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
    const QString t = zugOhneKegel(s, k);
    return t.isEmpty() ? t : QStringLiteral("Kegel ") + t;
}

QString wahl(const Spiel& s) {
    // In the order of the keys that take them.
    std::vector<uint8_t> wahl = waehlbar(s);
    std::sort(wahl.begin(), wahl.end());
    QStringList teile;
    for (uint8_t k : wahl) teile << option(s, k);
    if (teile.isEmpty()) return QString();
    return QStringLiteral("Wähle einen Kegel: ") + teile.join(QStringLiteral("; ")) +
           QLatin1Char('.');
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
    for (uint8_t k : aufDerBahn)
        bahn << QStringLiteral("Kegel %1 auf Feld %2").arg(k).arg(st.figur(p, k).pos);
    for (uint8_t q = 1; q <= figuren; ++q)
        if (st.zielslot(p, q) != 0) ziel << QString::number(q);

    const QString wer = spieler(s, p) + QStringLiteral(": ");
    if (ziel.size() == figuren) return wer + QStringLiteral("alle Kegel im Ziel.");
    QStringList teile;
    if (haus.isEmpty())
        teile << QStringLiteral("keiner im Haus");
    else if (haus.size() == 1)
        teile << QStringLiteral("1 Kegel im Haus (Kegel %1)").arg(haus.first());
    else
        teile << QStringLiteral("%1 Kegel im Haus (Kegel %2)")
                     .arg(haus.size())
                     .arg(aufzaehlung(haus));
    if (bahn.isEmpty())
        teile << QStringLiteral("keiner auf der Bahn");
    else
        teile << bahn.join(QStringLiteral(", "));
    if (ziel.isEmpty())
        teile << QStringLiteral("Ziel leer");
    else
        teile << QStringLiteral("im Ziel Platz %1 belegt").arg(aufzaehlung(ziel));
    return wer + teile.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QString kopf(const Spiel& s) {
    // The throw belongs to its thrower: once the turn has passed, the head
    // says whose it was.
    const QString amZugText = amZug(s);
    const bool eigenerWurf = s.nextspieler() == s.aktiverspieler() || !istSpieler(s.nextspieler());
    if (!amZugText.isEmpty() && !wurf(s).isEmpty())
        return eigenerWurf ? amZugText + QStringLiteral(", ") + wurf(s) + QLatin1Char('.')
                           : amZugText + QStringLiteral(". ") + wurfVon(s) + QLatin1Char('.');
    if (!amZugText.isEmpty() || !wurf(s).isEmpty())
        return (amZugText.isEmpty() ? wurf(s) : amZugText) + QLatin1Char('.');
    return QString();
}

QString brett(const Spiel& s) {
    QStringList zeilen;
    for (uint8_t p = 1; p <= spielerzahl; ++p)
        if (spieltMit(s, p)) zeilen << stellung(s, p);
    if (zeilen.isEmpty()) return QStringLiteral("Kein Spiel.");

    QStringList vorne;
    if (!kopf(s).isEmpty()) vorne << kopf(s);
    const std::vector<uint8_t> wahl = waehlbar(s);
    if (!wahl.empty()) {
        vorne << QStringLiteral("Wähle einen Kegel:");
        for (uint8_t k : wahl) vorne << zug(s, k) + QLatin1Char('.');
    }
    return (vorne + zeilen).join(QLatin1Char('\n'));
}

QString tempo(int p) {
    return QStringLiteral("Tempo %1 von 100").arg(p);
}

}  // namespace kegelhatz::zugang
