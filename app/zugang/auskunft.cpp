#include "auskunft.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "ansagetexte.h"
#include "brett.h"
#include "lage.h"
#include "spiel.h"
#include "zugangstexte.h"

namespace kegelhatz::auskunft {

namespace {

using worte::istSitz;

bool fertig(const Spiel& s, uint8_t p) { return s.stat(p).rang != 0; }

// "auf Feld 15, noch 25" or "im Ziel auf Platz 2".
QString ortUndRest(const Stellung& st, uint8_t p, uint8_t k) {
    const QString wo = worte::steht(st.platz(p, k));
    if (st.figur(p, k).ort == imZiel) return wo;
    return wo + worte::zusatz(QStringLiteral("noch %1").arg(lage::nochZuGehen(st, p, k)));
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
    return worte::dahinter(zugang::spieler(s, t.taeter), t.ausDemHaus() ? 0 : t.augen);
}

// One seat's pieces in a sentence: each one out of the house with its
// place and the fields it still has to go, then those in the house, by
// number (`mitNummern`, for my own) or counted.
QString kegelSatz(const Stellung& st, uint8_t p, bool mitNummern) {
    const Kegelorte o = kegelorte(st, p);
    QStringList teile;
    for (uint8_t k : o.draussen) teile << worte::kegel(k) + QLatin1Char(' ') + ortUndRest(st, p, k);
    if (o.haus.size() == figuren)
        teile << QStringLiteral("Alle im Haus");
    else if (!o.haus.isEmpty())
        teile << (mitNummern ? worte::kegel(o.haus) + QStringLiteral(" im Haus")
                             : QStringLiteral("%1 im Haus").arg(o.haus.size()));
    return worte::satz(worte::glieder(teile));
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
    const QString wer = zugang::spieler(s, p);
    if (st.alleImZiel(p)) return worte::ueber(wer, worte::satz(QStringLiteral("Alle im Ziel")));
    return worte::ueber(wer, kegelSatz(st, p, true));
}

QString andere(const Spiel& s) {
    const uint8_t ichSitz = ich(s);
    const Stellung& st = s.stellung();
    QStringList saetze;
    for (uint8_t p = 1; p <= spielerzahl; ++p) {
        if (p == ichSitz || !zugang::imSpiel(s, p)) continue;
        const QString wer = zugang::spieler(s, p);
        if (fertig(s, p)) {
            saetze << worte::satz(QStringLiteral("%1 fertig").arg(wer) +
                                  worte::zusatz(QStringLiteral("Platz %1").arg(s.stat(p).rang)));
            continue;
        }
        saetze << worte::ueber(wer, kegelSatz(st, p, false));
    }
    return saetze.isEmpty() ? worte::satz(QStringLiteral("Keine Gegner")) : worte::saetze(saetze);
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
        const QString kegel = worte::kegel(k) + QLatin1Char(' ') + worte::steht(st.platz(p, k));
        // Each threatening seat once, with its nearest piece.
        QStringList wer;
        for (uint8_t q = 1; q <= spielerzahl; ++q) {
            const lage::Treffer* naechster = nullptr;
            for (const lage::Treffer& t : gegenMich)
                if (t.opferKegel == k && t.taeter == q && (!naechster || rang(t) < rang(*naechster))) naechster = &t;
            if (naechster) wer << bedroher(s, *naechster);
        }
        if (!wer.isEmpty()) {
            saetze << worte::satz(kegel + QStringLiteral(" bedroht von ") + worte::aufzaehlung(wer));
            continue;
        }
        const lage::Abstaende a = lage::naechsteFremde(st, p, k);
        QStringList abstand;
        if (a.hinten != 0) abstand << QStringLiteral("Gegner %1 dahinter").arg(a.hinten);
        if (a.vorn != 0) abstand << QStringLiteral("%1%2 voraus").arg(a.hinten != 0 ? QString() : QStringLiteral("Gegner ")).arg(a.vorn);
        saetze << worte::satz(kegel + QStringLiteral(" sicher") + worte::zusatz(worte::reihe(abstand)));
    }
    if (saetze.isEmpty()) saetze << worte::satz(QStringLiteral("Kein Kegel auf der Bahn"));

    QStringList treffer;
    for (const lage::Treffer& t : lage::trifft(st, mit, p))
        treffer << QStringLiteral("mit %1 ").arg(t.augen) + worte::kegel(t.kegel) + QLatin1Char(' ') +
                       worte::zug(0, t.von, st.platz(t.opfer, t.opferKegel)) + worte::schlag(zugang::spieler(s, t.opfer));
    saetze << (treffer.isEmpty() ? worte::satz(QStringLiteral("Kein Schlag möglich"))
                                 : worte::satz(QStringLiteral("Schlagen ") + worte::reihe(treffer)));
    return worte::saetze(saetze);
}

QString ueberblick(const Spiel& s) {
    const Stellung& st = s.stellung();
    QStringList saetze;
    std::vector<uint8_t> fertige;
    for (uint8_t p = 1; p <= spielerzahl; ++p)
        if (fertig(s, p)) fertige.push_back(p);
    std::sort(fertige.begin(), fertige.end(), [&](uint8_t a, uint8_t b) { return s.stat(a).rang < s.stat(b).rang; });
    for (uint8_t p : fertige) saetze << worte::satz(worte::platz(s.stat(p).rang, zugang::spieler(s, p)));
    QStringList imZiel;
    for (uint8_t p = 1; p <= spielerzahl; ++p)
        if (zugang::imSpiel(s, p) && !fertig(s, p))
            imZiel << QStringLiteral("%1 %2").arg(zugang::spieler(s, p)).arg(st.zielzahl(p));
    if (!imZiel.isEmpty()) saetze << worte::satz(QStringLiteral("Im Ziel ") + worte::reihe(imZiel));
    if (!s.ende() && istSitz(s.amzug())) saetze << worte::satz(worte::amZug(zugang::spieler(s, s.amzug())));
    if (s.augenzahl() >= 1 && s.augenzahl() <= 6) {
        QString wurf = istSitz(s.werfer()) ? worte::wurfVon(s.augenzahl(), zugang::spieler(s, s.werfer()))
                                           : worte::wurf(s.augenzahl());
        // What it did, in the words it was announced with.
        if (s.gesetzt() != 0) wurf += worte::zusatz(ansagetext::gezogen(zugang::namen(s), s.letzterZug()));
        saetze << worte::satz(wurf);
    }
    return worte::saetze(saetze);
}

QString startfelder(const Spiel& s) {
    const uint8_t von = ich(s);
    if (!istSitz(von)) return QString();
    QStringList teile;
    // Mine first, then in the order of play, which is the order round the
    // track; a seat that has finished brings no piece out any more.
    for (int i = 0; i < spielerzahl; ++i) {
        const uint8_t p = static_cast<uint8_t>((von - 1 + i) % spielerzahl + 1);
        if (zugang::imSpiel(s, p) && !fertig(s, p))
            teile << QStringLiteral("%1 %2").arg(zugang::spieler(s, p)).arg(startfeld(p));
    }
    return teile.isEmpty() ? QString() : worte::satz(worte::startfelder(teile));
}

}  // namespace kegelhatz::auskunft
