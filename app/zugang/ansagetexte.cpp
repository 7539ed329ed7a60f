#include "ansagetexte.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "brett.h"
#include "zugangstexte.h"

namespace kegelhatz {

namespace ansagetext {

QString gezogen(const Spiel& s, const Zug& z, bool weiter) {
    QString t = (weiter ? QString() : QStringLiteral("Kegel ")) + zugang::zugWorte(weiter ? 0 : z.k, z.von, z.nach, true);
    if (z.opfer != 0) t += QStringLiteral(", wirft %1 raus").arg(zugang::spieler(s, z.opfer));
    return t;
}

QString wurf(const Spiel& s, const Wurfbericht& b, bool weiter) {
    const QString augen = QString::number(b.augen);
    if (b.gezogen) return augen + QStringLiteral(", ") + gezogen(s, b.zug, weiter);
    if (!b.nichts || !b.weitergereicht) return augen;
    if (b.verfallen) return augen + QStringLiteral(", nicht setzbar");
    return augen + (b.versuch >= 3 ? QStringLiteral(", dreimal keine Sechs") : QStringLiteral(", kein Zug möglich"));
}

QString amZug(const Spiel& s, uint8_t p) {
    return QStringLiteral("Am Zug: %1.").arg(zugang::spieler(s, p));
}

QString fertig(const Spiel& s, uint8_t p) {
    return QStringLiteral("%1 ist fertig, Platz %2.").arg(zugang::spieler(s, p)).arg(s.stat(p).platz);
}

QString ergebnis(const std::array<TStatistik, spielerzahl + 1>& stat, const QString& verlauf) {
    std::vector<uint8_t> sitze;
    for (uint8_t p = 1; p <= spielerzahl; ++p)
        if (stat[p].art != keiner) sitze.push_back(p);
    // Places first, in their order; a seat without a place (the game was
    // ended early) after them.
    std::vector<uint8_t> folge = sitze;
    std::stable_sort(folge.begin(), folge.end(), [&](uint8_t a, uint8_t b) {
        const int pa = stat[a].platz > 0 ? stat[a].platz : 99;
        const int pb = stat[b].platz > 0 ? stat[b].platz : 99;
        return pa < pb;
    });
    QStringList teile{QStringLiteral("Spielende.")};
    for (uint8_t p : folge) {
        const QString wer = zugang::spieler(stat[p].spielername, p);
        teile << (stat[p].platz > 0 ? QStringLiteral("Platz %1: %2.").arg(stat[p].platz).arg(wer)
                                    : QStringLiteral("Ohne Platz: %1.").arg(wer));
    }
    for (uint8_t p : sitze)
        teile << QStringLiteral("%1: Gegner raus %2, selbst raus %3, Sechser %4.")
                     .arg(zugang::spieler(stat[p].spielername, p))
                     .arg(stat[p].gegnerraus)
                     .arg(stat[p].selbstraus)
                     .arg(stat[p].sechser);
    if (!verlauf.isEmpty()) teile << verlauf;
    return teile.join(QLatin1Char(' '));
}

}  // namespace ansagetext

void Ansager::neu() {
    gemeldet_ = 0;
    lauf_ = 0;
    rundeVon_ = letzteFigur_ = 0;
    runde_.clear();
    ansage_.verwirf();
}

QString Ansager::wer(uint8_t p) const {
    return p == gemeldet_ ? QString() : zugang::spieler(spiel_, p) + QStringLiteral(": ");
}

void Ansager::rundeSagen() {
    if (runde_.isEmpty()) return;
    ansage_.merke(zugang::spieler(spiel_, rundeVon_) + QStringLiteral(": ") + runde_.join(QStringLiteral("; ")) +
                  QLatin1Char('.'));
    // Its thrower has been named.
    gemeldet_ = rundeVon_;
    runde_.clear();
    rundeVon_ = letzteFigur_ = 0;
}

void Ansager::bericht(const Wurfbericht& b) {
    // A game that has ended says nothing more; its last lines went out
    // before its boxes.
    if (spiel_.ende() != 0) {
        runde_.clear();
        return;
    }
    if (b.anlass == Wurfbericht::beginn) {
        // The box says who begins.
        gemeldet_ = b.spieler;
        return;
    }
    // A finisher's provisional report (before its box, the turn not yet
    // handed on) and its final one share their number: the second brings
    // only the turn.
    if (b.lauf == 0 || b.lauf != lauf_) {
        const bool gesammelt = b.anlass == Wurfbericht::wurf && b.selbst && !b.wahlFaellig;
        if (gesammelt) {
            if (rundeVon_ != b.spieler) rundeSagen();
            rundeVon_ = b.spieler;
            runde_ << ansagetext::wurf(spiel_, b, b.gezogen && b.zug.k == letzteFigur_);
            letzteFigur_ = b.gezogen ? b.zug.k : 0;
        } else {
            rundeSagen();
            if (b.anlass == Wurfbericht::wurf) {
                const QString wurf = wer(b.spieler) + ansagetext::wurf(spiel_, b);
                // A choice is due: the player must act on it now.
                if (b.wahlFaellig)
                    ansage_.sage(wurf + QStringLiteral(". ") + zugang::wahl(spiel_));
                else
                    ansage_.merke(wurf + QLatin1Char('.'));
                gemeldet_ = b.spieler;
            } else if (b.gezogen) {
                // A choice made: its throw has been said.
                ansage_.merke(ansagetext::gezogen(spiel_, b.zug) + QLatin1Char('.'));
            }
        }
        if (b.platz != 0) {
            rundeSagen();
            ansage_.merke(ansagetext::fertig(spiel_, b.spieler));
        }
    }
    lauf_ = b.lauf;
    if (!b.weitergereicht && !b.vorbei) return;
    rundeSagen();
    if (b.vorbei || b.amzug == gemeldet_) return;
    // A seat that throws by itself is named by its own turn's line.
    if (spiel_.wirftSelbst()) {
        gemeldet_ = 0;
        return;
    }
    gemeldet_ = b.amzug;
    ansage_.merke(ansagetext::amZug(spiel_, b.amzug));
}

void Ansager::vorMeldung() {
    rundeSagen();
    // Said before the box opens; its own loop would say it later.
    ansage_.sage(QString());
}

}  // namespace kegelhatz
