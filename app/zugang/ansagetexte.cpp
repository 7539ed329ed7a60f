#include "ansagetexte.h"

#include <QStringList>
#include <QTimer>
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
    gemeldet_ = werfer_ = 0;
    versuche_ = 0;
    wurfOffen_ = gezogen_ = nichtSetzbar_ = ohneZug_ = false;
    zugwechsel_.clear();
    fertigGesagt_.fill(false);
}

Ansage::Rang Ansager::rang() const {
    return automatisch_ ? Ansage::Rang::laufend : Ansage::Rang::wichtig;
}

void Ansager::wurfVorbei() {
    if (!wurfOffen_) return;
    wurfOffen_ = false;
    if (ohneZug_ && !gezogen_) {
        if (!nichtSetzbar_) ansage_.merke(ansagetext::keinZug(versuche_), rang());
        versuche_ = 0;
    }
    ohneZug_ = false;
    if (!zugwechsel_.isEmpty()) ansage_.merke(zugwechsel_, zugwechselRang_);
    zugwechsel_.clear();
}

void Ansager::wurf(int t) {
    wurfVorbei();
    const uint8_t p = spiel_.amzug();
    if (p != werfer_) versuche_ = 0;
    werfer_ = p;
    ++versuche_;
    automatisch_ = spiel_.wirftSelbst();
    wurfOffen_ = true;
    gezogen_ = nichtSetzbar_ = ohneZug_ = false;
    ansage_.merke(ansagetext::gewuerfelt(spiel_, p, t), rang());
    // A throw is handled within one turn of the event loop; the turn
    // display drawn before the next throw belongs to none.
    QTimer::singleShot(0, &ansage_, [this] { wurfVorbei(); });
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
    nichtSetzbar_ = true;
    ansage_.merke(QString::fromUtf8(text.data(), qsizetype(text.size())), rang());
}

void Ansager::zug(const Zug& z) {
    gezogen_ = true;
    versuche_ = 0;
    // A move outside a throw is a player's choice.
    ansage_.merke(ansagetext::gezogen(z), wurfOffen_ ? rang() : Ansage::Rang::wichtig);
    ansage_.merke(ansagetext::rausgeworfen(spiel_, z), Ansage::Rang::wichtig);
}

void Ansager::amZug() {
    // During a throw the turn is shown before the move it may bring, and
    // again when the turn passes: whether it passed without a move is known
    // once the throw has been handled, and the turn line waits till then.
    const bool offen = wurfOffen_ && !gezogen_;
    if (offen) ohneZug_ = true;
    const uint8_t p = spiel_.aktiverspieler();
    if (p == 0 || spiel_.ende() != 0 || p == gemeldet_) return;
    gemeldet_ = p;
    // A human who throws by hand is waiting for this line; the timer's
    // next throw makes it old news at once.
    const auto r = spiel_.wirftSelbst() ? Ansage::Rang::laufend : Ansage::Rang::wichtig;
    if (offen) {
        zugwechsel_ = ansagetext::amZug(spiel_, p);
        zugwechselRang_ = r;
    } else {
        ansage_.merke(ansagetext::amZug(spiel_, p), r);
    }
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
