#include "ansagetexte.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "brett.h"
#include "zugangstexte.h"

namespace kegelhatz {

namespace ansagetext {

QString gezogen(const worte::Namen& namen, const Zug& z, bool weiter) {
    // The piece by its number alone: the move's words around it tell it
    // from the throw.
    QString t = worte::zug(weiter ? 0 : z.k, z.von, z.nach, worte::Zugform::knapp);
    if (worte::istSitz(z.opfer)) t += worte::schlag(namen[z.opfer]);
    return t;
}

QString wurf(const worte::Namen& namen, const Wurfbericht& b, bool weiter, bool rest) {
    const QString augen = QString::number(b.augen);
    if (b.gezogen) return augen + worte::zusatz(gezogen(namen, b.zug, weiter));
    if (!b.nichts) return augen;
    // Nothing moved and the turn goes on: the tries it has left (a seat
    // with every piece in the house has three for a six).
    if (!b.weitergereicht) return rest && b.wuerfe > 0 ? augen + worte::zusatz(worte::noch(b.wuerfe)) : augen;
    if (b.verfallen) return augen + worte::zusatz(QStringLiteral("nicht setzbar"));
    return augen + worte::zusatz(b.versuch >= 3 ? QStringLiteral("keine Sechs") : QStringLiteral("kein Zug möglich"));
}

QString amZug(const worte::Namen& namen, uint8_t p) {
    return worte::satz(worte::amZug(namen[worte::istSitz(p) ? p : 0]));
}

QString fertig(const worte::Namen& namen, uint8_t p, int rang) {
    return worte::satz(worte::fertig(namen[worte::istSitz(p) ? p : 0], rang));
}

QString ergebnis(const std::array<Statistikzeile, spielerzahl + 1>& stat, const QString& verlauf) {
    std::vector<uint8_t> sitze;
    for (uint8_t p = 1; p <= spielerzahl; ++p)
        if (stat[p].art != keiner) sitze.push_back(p);
    // Places first, in their order; a seat without a place (the game was
    // ended early) after them.
    std::vector<uint8_t> folge = sitze;
    std::stable_sort(folge.begin(), folge.end(), [&](uint8_t a, uint8_t b) {
        const int pa = stat[a].rang > 0 ? stat[a].rang : 99;
        const int pb = stat[b].rang > 0 ? stat[b].rang : 99;
        return pa < pb;
    });
    std::array<std::string, spielerzahl + 1> typed;
    std::array<bool, spielerzahl + 1> dabei{};
    for (uint8_t p : sitze) {
        typed[p] = stat[p].spielername;
        dabei[p] = true;
    }
    const worte::Namen namen = worte::sitze(typed, dabei);
    QStringList teile{worte::satz(QStringLiteral("Spielende"))};
    for (uint8_t p : folge) teile << worte::satz(worte::platz(stat[p].rang, namen[p]));
    for (uint8_t p : sitze)
        teile << worte::satz(worte::reihe({namen[p], QStringLiteral("Gegner raus %1").arg(stat[p].gegnerraus),
                                           QStringLiteral("selbst raus %1").arg(stat[p].selbstraus),
                                           QStringLiteral("Sechser %1").arg(stat[p].sechser)}));
    if (!verlauf.isEmpty()) teile << verlauf;
    return worte::saetze(teile);
}

}  // namespace ansagetext

namespace {

// Enough to go back over a round of four seats and more.
constexpr qsizetype verlaufslaenge = 12;

}  // namespace

Ansager::Mitschrift::Mitschrift(Ansage& ansage) : ansage_(ansage) {
    // The lines noted here go out together with whatever else was noted in
    // that turn: those of its own are one utterance of the memory.
    gesagt_ = QObject::connect(&ansage_, &Ansage::gesagt, [this] {
        if (unterwegs_.isEmpty()) return;
        verlauf_ << unterwegs_.join(QLatin1Char(' '));
        unterwegs_.clear();
        if (verlauf_.size() > verlaufslaenge) verlauf_.removeFirst();
        zurueck_ = -1;
    });
}

Ansager::Mitschrift::~Mitschrift() { QObject::disconnect(gesagt_); }

void Ansager::Mitschrift::merke(const QString& zeile) {
    if (zeile.isEmpty()) return;
    unterwegs_ << zeile;
    ansage_.merke(zeile);
}

void Ansager::Mitschrift::sage(const QString& zeile) {
    if (!zeile.isEmpty()) unterwegs_ << zeile;
    ansage_.sage(zeile);
}

void Ansager::Mitschrift::verwirf() {
    unterwegs_.clear();
    verlauf_.clear();
    zurueck_ = -1;
    ansage_.verwirf();
}

QString Ansager::Mitschrift::nochmal(bool davor) {
    if (verlauf_.isEmpty()) return QString();
    zurueck_ = davor && zurueck_ >= 0 ? std::min<int>(zurueck_ + 1, int(verlauf_.size()) - 1) : 0;
    return verlauf_[verlauf_.size() - 1 - zurueck_];
}

void Ansager::wartet(uint8_t p) {
    if (worte::istSitz(p)) ansage_.merke(worte::satz(worte::wartet(namen_[p])));
}

void Ansager::neu(const worte::Namen& namen) {
    namen_ = namen;
    gemeldet_ = 0;
    rundeVon_ = letzteFigur_ = 0;
    runde_.clear();
    ansage_.verwirf();
}

QString Ansager::wer(uint8_t p) const {
    return p == gemeldet_ || !worte::istSitz(p) ? QString() : worte::wuerfelt(namen_[p], QString());
}

void Ansager::rundeSagen() {
    if (runde_.isEmpty()) return;
    // The thrower once, then each throw a sentence of its own.
    ansage_.merke(worte::satz(worte::wuerfelt(namen_[rundeVon_], worte::glieder(runde_))));
    // Its thrower has been named.
    gemeldet_ = rundeVon_;
    runde_.clear();
    rundeVon_ = letzteFigur_ = 0;
}

void Ansager::bericht(const Wurfbericht& b) {
    if (b.anlass == Wurfbericht::beginn) {
        // The box says who begins.
        gemeldet_ = b.spieler;
        return;
    }
    const bool gesammelt = b.anlass == Wurfbericht::wurf && b.selbst && !b.wahlFaellig;
    if (gesammelt) {
        if (rundeVon_ != b.spieler) rundeSagen();
        rundeVon_ = b.spieler;
        runde_ << ansagetext::wurf(namen_, b, b.gezogen && b.zug.k == letzteFigur_);
        letzteFigur_ = b.gezogen ? b.zug.k : 0;
    } else {
        rundeSagen();
        if (b.anlass == Wurfbericht::wurf) {
            const QString wurf = worte::satz(wer(b.spieler) + ansagetext::wurf(namen_, b, false, true));
            // A choice is due: the player must act on it now.
            if (b.wahlFaellig)
                ansage_.sage(worte::saetze({wurf, zugang::wahl(b, namen_)}));
            else
                ansage_.merke(wurf);
            gemeldet_ = b.spieler;
        } else if (b.gezogen) {
            // A choice made: its throw has been said.
            ansage_.merke(worte::satz(ansagetext::gezogen(namen_, b.zug)));
        }
    }
    // A finisher comes in the report of its move, once; its box follows
    // and says the place: the screen reader reads the box as it opens,
    // and a line here would say it a second time. Orca 48 (beside Qt 6.8)
    // takes a key from its own keyboard device after the program has
    // answered it, so the key that made the move cuts the box it has just
    // begun to read: there the place is said here as well.
    if (b.rang != 0) {
        rundeSagen();
        if (ansagetext::fertigAuchAngesagt) ansage_.merke(ansagetext::fertig(namen_, b.spieler, b.rang));
    }
    if (!b.weitergereicht && !b.vorbei) return;
    // A seat that throws by itself is named by its own turn's line; the
    // gathered turn names its thrower.
    const uint8_t genannt = runde_.isEmpty() ? gemeldet_ : rundeVon_;
    if (b.vorbei || b.amzug == genannt || b.weiter == Wurfbericht::Weiter::uhr) {
        rundeSagen();
        if (!b.vorbei && b.amzug != gemeldet_) gemeldet_ = 0;
        return;
    }
    // The player whose turn it is now hears it first, before the turn the
    // timer played (which runs on while the player listens or acts).
    ansage_.merke(ansagetext::amZug(namen_, b.amzug));
    rundeSagen();
    gemeldet_ = b.amzug;
}

void Ansager::vorMeldung() {
    rundeSagen();
    // Said before the box opens; its own loop would say it later.
    ansage_.sage(QString());
}

}  // namespace kegelhatz
