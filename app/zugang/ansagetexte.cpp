#include "ansagetexte.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "brett.h"
#include "zugangstexte.h"

namespace kegelhatz {

namespace ansagetext {

QString gewuerfelt(const Spiel& s, uint8_t p, int t) {
    return QStringLiteral("%1 würfelt %2.").arg(zugang::spieler(s, p)).arg(t);
}

QString gezogen(const Zug& z) {
    return QStringLiteral("Kegel ") + zugang::zugWorte(z.k, z.von, z.nach) + QLatin1Char('.');
}

QString rausgeworfen(const Spiel& s, const Zug& z) {
    if (z.opfer == 0) return QString();
    return QStringLiteral("%1 wirft %2 auf %3 raus.")
        .arg(zugang::spieler(s, z.p), zugang::spieler(s, z.opfer), zugang::ort(z.nach));
}

QString keinZug(int versuche) {
    return versuche >= 3 ? QStringLiteral("Dreimal keine Sechs.") : QStringLiteral("Kein Zug möglich.");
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
    wurfOffen_ = gezogen_ = false;
    fertigGesagt_.fill(false);
}

Ansage::Rang Ansager::rang() const {
    return automatisch_ ? Ansage::Rang::laufend : Ansage::Rang::wichtig;
}

void Ansager::wurf(int t) {
    const uint8_t p = spiel_.amzug();
    automatisch_ = spiel_.wirftSelbst();
    wurfOffen_ = true;
    gezogen_ = false;
    ansage_.merke(ansagetext::gewuerfelt(spiel_, p, t), rang());
}

void Ansager::bericht(const Wurfbericht& b) {
    // A choice's move has been said as it happened.
    if (b.anlass != Wurfbericht::wurf) return;
    wurfOffen_ = false;
    if (b.gezogen || !b.weitergereicht) return;
    // A six that moved nothing has said "Nicht setzbar!" as its hint.
    if (!b.verfallen) ansage_.merke(ansagetext::keinZug(b.versuch), rang());
    amZugSagen();
}

void Ansager::hinweis(std::string_view text) {
    // A human must choose ("SETZEN"): the throw is no longer running play,
    // even when the timer made it, and the choice is said in its own words.
    if (spiel_.wahlOffen()) {
        ansage_.eilt();
        return;
    }
    // After a move ("gesetzt") the move has been said.
    if (text.empty() || gezogen_) return;
    // What remains is a throw that moves nothing ("Nicht setzbar!"); the
    // turn passes with it: no second line for that.
    ansage_.merke(QString::fromUtf8(text.data(), qsizetype(text.size())), rang());
}

void Ansager::zug(const Zug& z) {
    gezogen_ = true;
    // A move outside a throw is a player's choice.
    ansage_.merke(ansagetext::gezogen(z), wurfOffen_ ? rang() : Ansage::Rang::wichtig);
    ansage_.merke(ansagetext::rausgeworfen(spiel_, z), Ansage::Rang::wichtig);
}

void Ansager::amZug() {
    // During a throw the turn is shown before the move it may bring, and
    // again when the turn passes: a turn that passes without a move is said
    // with the throw's report, after the words for that.
    if (wurfOffen_ && !gezogen_) return;
    amZugSagen();
}

void Ansager::amZugSagen() {
    const uint8_t p = spiel_.aktiverspieler();
    if (p == 0 || spiel_.ende() != 0 || p == gemeldet_) return;
    gemeldet_ = p;
    // A human who throws by hand is waiting for this line; the timer's
    // next throw makes it old news at once.
    ansage_.merke(ansagetext::amZug(spiel_, p), spiel_.wirftSelbst() ? Ansage::Rang::laufend : Ansage::Rang::wichtig);
}

void Ansager::vorMeldung() {
    for (uint8_t p = 1; p <= spielerzahl; ++p) {
        if (spiel_.stat(p).platz == 0 || fertigGesagt_[p]) continue;
        fertigGesagt_[p] = true;
        ansage_.merke(ansagetext::fertig(spiel_, p));
    }
    // Said before the box opens; its own loop would say it later.
    ansage_.sage(QString());
}

}  // namespace kegelhatz
