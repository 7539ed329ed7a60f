/*
 * Builds the German phrases by joining fixed words with numbers and names the caller has already
 * looked up, and keeps no state but the colour words. A place is a single int: hausplatz, a track
 * field from 1 to felder, or a home slot as felder plus its number. Small phrases nest in larger
 * ones, so a change in ort also shows in steht and zug. Most phrases come back without a closing
 * full stop, which satz adds once the sentence is whole.
 */
#include "worte.h"

#include "namen.h"
#include "sitztafel.h"

namespace kegelhatz::worte {

bool istSitz(int p) { return p >= 1 && p <= spielerzahl; }

QString farbe(uint8_t p) {
    // Made once: every name that is said asks for its colour.
    static const std::array<QString, spielerzahl> woerter = [] {
        std::array<QString, spielerzahl> w;
        // Seat p is at index p - 1, here and in the lookup below, so the istSitz test there keeps
        // seat 0 from wrapping round to a huge index.
        for (size_t i = 0; i < w.size(); ++i)
            w[i] = QString::fromUtf8(sitztafel[i].wort.data(), qsizetype(sitztafel[i].wort.size()));
        return w;
    }();
    return istSitz(p) ? woerter[size_t(p - 1)] : QString();
}

QString sitz(const std::string& typed, uint8_t p) {
    if (!istSitz(p)) return QString();
    // The marks go before trimming: they are not white space, so a name of only marks and blanks
    // would otherwise count as typed and hide the colour.
    const QString name = ohneRichtungszeichen(QString::fromStdString(typed)).trimmed();
    const QString f = farbe(p);
    return name.isEmpty() ? f : name;
}

Namen sitze(const std::array<std::string, spielerzahl + 1>& typed, const std::array<bool, spielerzahl + 1>& dabei) {
    Namen n;
    for (uint8_t p = 1; p <= spielerzahl; ++p) n[p] = sitz(typed[p], p);
    // Names are compared in n and extended only in the copy. With "Anna" on seats 1 and 3,
    // extending n itself would make seat 1 "Anna Rot", and seat 3 would then find no match and
    // stay "Anna".
    Namen gesprochen = n;
    for (uint8_t p = 1; p <= spielerzahl; ++p) {
        if (n[p].compare(farbe(p), Qt::CaseInsensitive) == 0) continue;
        for (uint8_t q = 1; q <= spielerzahl; ++q)
            if (q != p && dabei[q] && n[q].compare(n[p], Qt::CaseInsensitive) == 0) {
                gesprochen[p] = n[p] + QLatin1Char(' ') + farbe(p);
                break;
            }
    }
    return gesprochen;
}

QString aufzaehlung(const QStringList& teile) {
    // Also catches the empty list, on which last() below must not be called.
    if (teile.size() <= 1) return teile.join(QString());
    return reihe(teile.mid(0, teile.size() - 1)) + QStringLiteral(" und ") + teile.last();
}

QString satz(const QString& t) { return t.isEmpty() ? t : t + QLatin1Char('.'); }

// Empty parts are not dropped as in saetze; one would leave a stray full stop.
QString glieder(const QStringList& teile) { return teile.join(QStringLiteral(". ")); }

// Empty stays empty, so a caller can append an optional phrase without testing it first.
QString zusatz(const QString& t) { return t.isEmpty() ? t : QStringLiteral(", ") + t; }

QString ueber(const QString& wer, const QString& was) { return wer + QStringLiteral(". ") + was; }

QString kopf(const QString& t) { return satz(t); }

QString reihe(const QStringList& teile) { return teile.join(QStringLiteral(", ")); }

QString saetze(const QStringList& teile) {
    QStringList voll;
    for (const QString& t : teile)
        if (!t.isEmpty()) voll << t;
    return voll.join(QLatin1Char(' '));
}

QString anfang(const QString& t) { return t.isEmpty() ? t : t.front().toUpper() + t.mid(1); }

QString ort(int platz) {
    if (platz == hausplatz) return QStringLiteral("im Haus");
    if (platz <= felder) return QStringLiteral("Feld %1").arg(platz);
    return QStringLiteral("Platz %1").arg(platz - felder);
}

QString steht(int platz) {
    if (platz == hausplatz) return ort(platz);
    if (platz <= felder) return QStringLiteral("auf ") + ort(platz);
    return imZiel({QString::number(platz - felder)});
}

QString imZiel(const QStringList& plaetze) { return QStringLiteral("im Ziel auf Platz ") + aufzaehlung(plaetze); }

QString kegel(uint8_t k) { return QStringLiteral("Kegel %1").arg(k); }

QString kegel(const QStringList& ks) { return QStringLiteral("Kegel ") + aufzaehlung(ks); }

QString zug(uint8_t k, int von, int nach, Zugform form) {
    const QString wer = k != 0 ? QString::number(k) + QLatin1Char(' ') : QString();
    const bool knapp = form == Zugform::knapp;
    // Home slots fall through to ort in every form, so a bare number is always a track field.
    const auto feld = [form](int platz) {
        return form != Zugform::voll && platz >= 1 && platz <= felder ? QString::number(platz) : ort(platz);
    };
    // Settled before the form is looked at, so even knapp says that the piece leaves the house.
    if (von == hausplatz) return wer + QStringLiteral("aus dem Haus auf %1").arg(feld(nach));
    // Where the piece stands is known: where it was said to land, and the
    // throw's steps before the field it reaches.
    if (knapp) {
        if (von <= felder && nach > felder) return wer + QStringLiteral("ins Ziel auf %1").arg(ort(nach));
        return wer + (von > felder ? QStringLiteral("im Ziel auf %1") : QStringLiteral("auf %1")).arg(feld(nach));
    }
    if (von > felder) return wer + QStringLiteral("im Ziel von %1 auf %2").arg(ort(von), ort(nach));
    if (nach > felder) return wer + QStringLiteral("von %1 ins Ziel auf %2").arg(feld(von), ort(nach));
    return wer + QStringLiteral("von %1 auf %2").arg(feld(von), feld(nach));
}

QString schlag(const QString& opfer) { return zusatz(QStringLiteral("wirft %1 raus").arg(opfer)); }

namespace {

// "GELB 3 dahinter", "GELB 2 und 4 dahinter".
QString hinter(const QString& wer, const QString& felder) { return QStringLiteral("%1 %2 dahinter").arg(wer, felder); }

}  // namespace

QString dahinter(const QString& wer, int n) {
    return n == 0 ? wer + QStringLiteral(" aus dem Haus") : hinter(wer, QString::number(n));
}

// Nothing is sorted here: the caller must pass the nearest first, with the house (0) after the
// track distances. The count is of pieces, so two of one seat and one of another give "3 Gegner".
QString bedroher(const QList<Bedroher>& alle) {
    if (alle.size() > 2)
        return QStringLiteral("%1 Gegner, am nächsten ").arg(alle.size()) + dahinter(alle[0].wer, alle[0].felder);
    // The size test comes first, so alle[1] is read only when there are two. An empty list ends as
    // an empty string.
    if (alle.size() < 2 || alle[0].wer != alle[1].wer) {
        QStringList teile;
        for (const Bedroher& b : alle) teile << dahinter(b.wer, b.felder);
        return aufzaehlung(teile);
    }
    // One seat twice: named once. Its house comes last, as the farther.
    if (alle[1].felder == 0) return dahinter(alle[0].wer, alle[0].felder) + QStringLiteral(" und aus dem Haus");
    return hinter(alle[0].wer, aufzaehlung({QString::number(alle[0].felder), QString::number(alle[1].felder)}));
}

QString rahmen(uint8_t k) { return QStringLiteral("Rahmen auf ") + kegel(k); }

QString wurf(int augen) { return QStringLiteral("Wurf %1").arg(augen); }

QString wurfVon(int augen, const QString& wer) { return wurf(augen) + QStringLiteral(" von ") + wer; }

QString noch(int wuerfe) {
    return wuerfe == 1 ? QStringLiteral("noch 1 Wurf") : QStringLiteral("noch %1 Würfe").arg(wuerfe);
}

QString amZug(const QString& wer) { return QStringLiteral("Am Zug ist ") + wer; }

QString wuerfelt(const QString& wer, const QString& wuerfe) { return wer + QStringLiteral(" würfelt ") + wuerfe; }

QString platz(int n, const QString& wer) {
    return (n > 0 ? QStringLiteral("Platz %1 ").arg(n) : QStringLiteral("Ohne Platz ")) + wer;
}

QString fertig(const QString& wer, int n) { return QStringLiteral("%1 ist fertig, Platz %2").arg(wer).arg(n); }

QString wartet(const QString& wer) { return wer + QStringLiteral(" wartet, würfeln drücken"); }

// Each entry already holds name and field; only the heading word depends on how many there are.
QString startfelder(const QStringList& werUndFeld) {
    return (werUndFeld.size() == 1 ? QStringLiteral("Startfeld ") : QStringLiteral("Startfelder ")) +
           reihe(werUndFeld);
}

}  // namespace kegelhatz::worte
