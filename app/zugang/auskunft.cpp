#include "auskunft.h"

#include <QKeyEvent>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "ansage.h"
#include "brett.h"
#include "lage.h"
#include "spiel.h"
#include "zugangstexte.h"

namespace kegelhatz::auskunft {

namespace {

bool istSitz(int p) { return p >= 1 && p <= spielerzahl; }

// "1", "1 und 2", "1, 2 und 4".
QString aufzaehlung(const QStringList& teile) {
    if (teile.size() <= 1) return teile.join(QString());
    return teile.mid(0, teile.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") + teile.last();
}

bool fertig(const Spiel& s, uint8_t p) { return s.stat(p).platz != 0; }

// Whether seat p is in this game: it throws, or it has finished.
bool imSpiel(const Spiel& s, uint8_t p) { return s.spieler(p).art != keiner || fertig(s, p); }

// "auf Feld 15, noch 25" or "im Ziel auf Platz 2".
QString ortUndRest(const Stellung& st, uint8_t p, uint8_t k) {
    const Figur& f = st.figur(p, k);
    if (f.ort == imZiel) return QStringLiteral("im Ziel auf Platz %1").arg(f.pos);
    return QStringLiteral("auf Feld %1, noch %2").arg(f.pos).arg(lage::nochZuGehen(st, p, k));
}

// The pieces of seat p in the house and on the track or in the home, by
// their numbers.
struct Kegelorte {
    QStringList haus;
    std::vector<uint8_t> draussen;
};

Kegelorte kegelorte(const Stellung& st, uint8_t p) {
    Kegelorte o;
    for (uint8_t k = 1; k <= figuren; ++k) {
        if (st.figur(p, k).ort == imHaus)
            o.haus << QString::number(k);
        else
            o.draussen.push_back(k);
    }
    return o;
}

// The nearer of two threats: the lower throw, a piece on the track before
// one coming out of the house.
int rang(const lage::Treffer& t) { return 2 * t.augen + (t.ausDemHaus() ? 1 : 0); }

// Who threatens, in few words: "GELB 3 dahinter", "GELB aus dem Haus".
QString bedroher(const Spiel& s, const lage::Treffer& t) {
    return t.ausDemHaus() ? zugang::spieler(s, t.taeter) + QStringLiteral(" aus dem Haus")
                          : QStringLiteral("%1 %2 dahinter").arg(zugang::spieler(s, t.taeter)).arg(t.augen);
}

// One seat's pieces in a sentence: each one out of the house with its
// place and the fields it still has to go, then those in the house, by
// number (`mitNummern`, for my own) or counted.
QString kegelSatz(const Stellung& st, uint8_t p, bool mitNummern) {
    const Kegelorte o = kegelorte(st, p);
    QStringList teile;
    for (uint8_t k : o.draussen) teile << QStringLiteral("Kegel %1 ").arg(k) + ortUndRest(st, p, k);
    if (o.haus.size() == figuren)
        teile << QStringLiteral("alle im Haus");
    else if (!o.haus.isEmpty())
        teile << (mitNummern ? QStringLiteral("Kegel ") + aufzaehlung(o.haus) + QStringLiteral(" im Haus")
                             : QStringLiteral("%1 im Haus").arg(o.haus.size()));
    return teile.join(QStringLiteral("; ")) + QLatin1Char('.');
}

}  // namespace

uint8_t ich(const Spiel& s) {
    const uint8_t amzug = s.amzug();
    if (!istSitz(amzug)) return 0;
    for (int i = 0; i < spielerzahl; ++i) {
        const uint8_t p = static_cast<uint8_t>((amzug - 1 + i) % spielerzahl + 1);
        if (s.spieler(p).art == mensch) return p;
    }
    return amzug;
}

QString meineKegel(const Spiel& s) {
    const uint8_t p = ich(s);
    if (!istSitz(p)) return QString();
    const Stellung& st = s.stellung();
    const QString wer = zugang::spieler(s, p) + QStringLiteral(": ");
    if (st.alleImZiel(p)) return wer + QStringLiteral("alle im Ziel.");
    return wer + kegelSatz(st, p, true);
}

QString andere(const Spiel& s) {
    const uint8_t ichSitz = ich(s);
    const Stellung& st = s.stellung();
    QStringList saetze;
    for (uint8_t p = 1; p <= spielerzahl; ++p) {
        if (p == ichSitz || !imSpiel(s, p)) continue;
        const QString wer = zugang::spieler(s, p) + QStringLiteral(": ");
        if (fertig(s, p)) {
            saetze << wer + QStringLiteral("fertig, Platz %1.").arg(s.stat(p).platz);
            continue;
        }
        saetze << wer + kegelSatz(st, p, false);
    }
    return saetze.isEmpty() ? QStringLiteral("Keine Gegner.") : saetze.join(QLatin1Char(' '));
}

QString gefahr(const Spiel& s) {
    const uint8_t p = ich(s);
    if (!istSitz(p)) return QString();
    const Stellung& st = s.stellung();
    const lage::Mitspieler mit = lage::mitspieler(s);
    const std::vector<lage::Treffer> gegenMich = lage::bedroht(st, mit, p);
    QStringList saetze;
    for (uint8_t k = 1; k <= figuren; ++k) {
        if (st.figur(p, k).ort != aufBahn) continue;
        const QString kegel = QStringLiteral("Kegel %1 auf Feld %2").arg(k).arg(st.figur(p, k).pos);
        // Each threatening seat once, with its nearest piece.
        QStringList wer;
        for (uint8_t q = 1; q <= spielerzahl; ++q) {
            const lage::Treffer* naechster = nullptr;
            for (const lage::Treffer& t : gegenMich)
                if (t.opferKegel == k && t.taeter == q && (!naechster || rang(t) < rang(*naechster))) naechster = &t;
            if (naechster) wer << bedroher(s, *naechster);
        }
        if (!wer.isEmpty()) {
            saetze << kegel + QStringLiteral(" bedroht: ") + aufzaehlung(wer) + QLatin1Char('.');
            continue;
        }
        const lage::Abstaende a = lage::naechsteFremde(st, p, k);
        QStringList abstand;
        if (a.hinten != 0) abstand << QStringLiteral("Gegner %1 dahinter").arg(a.hinten);
        if (a.vorn != 0) abstand << QStringLiteral("%1%2 voraus").arg(a.hinten != 0 ? QString() : QStringLiteral("Gegner ")).arg(a.vorn);
        saetze << kegel + QStringLiteral(" sicher") +
                      (abstand.isEmpty() ? QString() : QStringLiteral(", ") + abstand.join(QStringLiteral(", "))) +
                      QLatin1Char('.');
    }
    if (saetze.isEmpty()) saetze << QStringLiteral("Kein Kegel auf der Bahn.");

    QStringList treffer;
    for (const lage::Treffer& t : lage::trifft(st, mit, p))
        treffer << QStringLiteral("mit %1 Kegel %2 %3 auf Feld %4")
                       .arg(t.augen)
                       .arg(t.kegel)
                       .arg(zugang::spieler(s, t.opfer))
                       .arg(st.platz(t.opfer, t.opferKegel));
    saetze << (treffer.isEmpty() ? QStringLiteral("Kein Schlag möglich.")
                                 : QStringLiteral("Schlagen: ") + treffer.join(QStringLiteral("; ")) + QLatin1Char('.'));
    return saetze.join(QLatin1Char(' '));
}

QString ueberblick(const Spiel& s) {
    const Stellung& st = s.stellung();
    QStringList saetze;
    std::vector<uint8_t> fertige;
    for (uint8_t p = 1; p <= spielerzahl; ++p)
        if (fertig(s, p)) fertige.push_back(p);
    std::sort(fertige.begin(), fertige.end(), [&](uint8_t a, uint8_t b) { return s.stat(a).platz < s.stat(b).platz; });
    for (uint8_t p : fertige) saetze << QStringLiteral("Platz %1: %2.").arg(s.stat(p).platz).arg(zugang::spieler(s, p));
    QStringList imZiel;
    for (uint8_t p = 1; p <= spielerzahl; ++p)
        if (imSpiel(s, p) && !fertig(s, p))
            imZiel << QStringLiteral("%1 %2").arg(zugang::spieler(s, p)).arg(st.zielzahl(p));
    if (!imZiel.isEmpty()) saetze << QStringLiteral("Im Ziel: ") + imZiel.join(QStringLiteral(", ")) + QLatin1Char('.');
    if (s.ende() == 0 && istSitz(s.amzug()))
        saetze << QStringLiteral("Am Zug: ") + zugang::spieler(s, s.amzug()) + QLatin1Char('.');
    if (s.augenzahl() >= 1 && s.augenzahl() <= 6) {
        QString wurf = QStringLiteral("Wurf: %1").arg(s.augenzahl());
        if (istSitz(s.nextspieler())) wurf += QStringLiteral(" von ") + zugang::spieler(s, s.nextspieler());
        saetze << wurf + QLatin1Char('.');
    }
    return saetze.join(QLatin1Char(' '));
}

QString antwort(const Spiel& s, const QKeyEvent& taste) {
    if (taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return QString();
    switch (taste.key()) {
        case Qt::Key_M:
            return meineKegel(s);
        case Qt::Key_A:
            return andere(s);
        case Qt::Key_G:
            return gefahr(s);
        case Qt::Key_U:
            return ueberblick(s);
        default:
            return QString();
    }
}

bool beantworte(const Spiel& s, const QKeyEvent& taste, Ansage& ansage) {
    const QString a = antwort(s, taste);
    if (a.isEmpty()) return false;
    ansage.sage(a);
    return true;
}

QString tastenText() {
    return QStringLiteral("M meine Kegel, A andere Spieler, G Gefahr, U Überblick");
}

}  // namespace kegelhatz::auskunft
