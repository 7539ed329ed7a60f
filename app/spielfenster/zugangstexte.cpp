/*
 * Turns the current state of a game into German sentences meant to be read aloud. Each text is
 * built afresh from the Spiel passed in, which is only read, and nothing is kept between calls. An
 * empty string means there is nothing to say, so callers can leave that part out. brett joins the
 * rest together: turn and throw first, then a zug line for each piece waehlbar returns, then one
 * stellung line per player taking part.
 */
#include "zugangstexte.h"

#include <QStringList>
#include <algorithm>

#include "spiel.h"

namespace kegelhatz::zugang {

namespace {

// "1", "1 und 2", "1, 2 und 4".
QString aufzaehlung(const QStringList& teile) {
    // Also keeps an empty list away from last() below, which needs at least one element.
    if (teile.size() <= 1) return teile.join(QString());
    return teile.mid(0, teile.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") +
           teile.last();
}

bool spieltMit(const Spiel& s, uint8_t p) {
    if (s.spieler[p].art != keiner) return true;
    // A finished player leaves the turn order but keeps its pieces home.
    for (uint8_t k = 1; k <= 4; ++k)
        if (s.spieler[p].figur[k].ort != imZiel) return false;
    return true;
}

// Steps travelled from the start field, for ordering pieces on the track.
int schritte(const Spiel& s, uint8_t p, const TFigur& f) {
    // Adding 40 keeps the remainder from going negative past field 40: with start 31, a piece on
    // field 5 gives 5 - 31 + 40 = 14 steps, not -26.
    return (f.pos - s.spieler[p].start + 40) % 40;
}

// ", wirft GELB" when the field holds another player's piece.
QString schlag(const Spiel& s, int feld) {
    // Checked before the field number is used as an index.
    if (feld < 1 || feld > 40) return QString();
    const uint8_t b = s.feld[size_t(feld)].besetzt;
    // besetzt holds the number of the player standing there, 0 for a free field; a piece of the
    // mover's own is not announced as thrown.
    if (b == 0 || b == s.amzug) return QString();
    return QStringLiteral(", wirft ") + spieler(s, b);
}

}  // namespace

QString farbwort(uint8_t p) {
    switch (p) {
        case 1: return QStringLiteral("Rot");
        case 2: return QStringLiteral("Gelb");
        case 3: return QStringLiteral("Grün");
        case 4: return QStringLiteral("Blau");
        default: return QString();
    }
}

QString spieler(const Spiel& s, uint8_t p) {
    if (p < 1 || p > 4) return QString();
    const QString name = QString::fromStdString(s.spieler[p].name).trimmed();
    const QString farbe = farbwort(p);
    if (name.isEmpty()) return farbe;
    if (name.compare(farbe, Qt::CaseInsensitive) == 0) return name;
    // Both values go into one arg call, so a typed name containing "%2" is not itself filled in.
    return QStringLiteral("%1 (%2)").arg(name, farbe);
}

QString wurf(const Spiel& s) {
    if (s.wurfzahl <= 0 || s.augenzahl < 1 || s.augenzahl > 6) return QString();
    return QStringLiteral("Wurf: %1").arg(s.augenzahl);
}

QString amZug(const Spiel& s) {
    if (s.aktiverspieler == 0) return QString();
    return QStringLiteral("Am Zug: ") + spieler(s, s.aktiverspieler);
}

QString geworfenVon(const Spiel& s) {
    if (s.nextspieler == 0) return QString();
    return QStringLiteral("Gewürfelt hat ") + spieler(s, s.nextspieler);
}

std::vector<uint8_t> waehlbar(const Spiel& s) {
    std::vector<uint8_t> k;
    // The range check on amzug also protects the index into spieler below.
    if (s.ende != 0 || s.tipsetzen != "SETZEN" || s.amzug < 1 || s.amzug > 4) return k;
    const uint8_t p = s.amzug;
    for (uint8_t i = 1; i <= 4; ++i)
        if (s.beweglich(i)) k.push_back(i);
    // Ranks fall into separate bands: house 0, track 100 to 139 since schritte stays below 40,
    // home from 200 up. The stable sort leaves house pieces, which all rank 0, in number order.
    auto rang = [&](uint8_t i) {
        const TFigur& f = s.spieler[p].figur[i];
        return f.ort == imHaus ? 0 : f.ort == aufBahn ? 100 + schritte(s, p, f) : 200 + f.pos;
    };
    std::stable_sort(k.begin(), k.end(), [&](uint8_t a, uint8_t b) { return rang(a) < rang(b); });
    return k;
}

// Describes the move without testing whether it is allowed, so k should come from waehlbar.
QString zug(const Spiel& s, uint8_t k) {
    if (k < 1 || k > 4 || s.amzug < 1 || s.amzug > 4) return QString();
    const TSpieler& sp = s.spieler[s.amzug];
    const TFigur& f = sp.figur[k];
    const int t = s.augenzahl;
    const int start = sp.start;
    const QString kegel = QStringLiteral("Kegel %1 ").arg(k);
    switch (f.ort) {
        case imHaus:
            return kegel + QStringLiteral("aus dem Haus auf Feld %1").arg(start) +
                   schlag(s, start);
        case aufBahn: {
            // A throw that reaches or passes the start field from below turns into the home row:
            // start 11, field 8 and a throw of 5 give 8 + 5 - 11 + 1, slot 3.
            if (f.pos < start && f.pos + t >= start)
                return kegel +
                       QStringLiteral("von Feld %1 ins Ziel auf Platz %2")
                           .arg(f.pos)
                           .arg(f.pos + t - start + 1);
            // The track closes after field 40: from 38 a throw of 5 makes 43, which is field 3.
            const int d = f.pos + t > 40 ? f.pos + t - 40 : f.pos + t;
            return kegel + QStringLiteral("von Feld %1 auf Feld %2").arg(f.pos).arg(d) +
                   schlag(s, d);
        }
        default:
            // For a piece at home, pos counts home slots, not track fields.
            return kegel +
                   QStringLiteral("von Zielplatz %1 auf Zielplatz %2").arg(f.pos).arg(f.pos + t);
    }
}

// p is used as an index unchecked and must be 1 to 4.
QString stellung(const Spiel& s, uint8_t p) {
    const TSpieler& sp = s.spieler[p];
    QStringList haus, bahn, ziel;
    for (uint8_t k = 1; k <= 4; ++k) {
        const TFigur& f = sp.figur[k];
        if (f.ort == imHaus) haus << QString::number(k);
    }
    std::vector<uint8_t> aufDerBahn;
    for (uint8_t k = 1; k <= 4; ++k)
        if (sp.figur[k].ort == aufBahn) aufDerBahn.push_back(k);
    // Least travelled first, the same order in which waehlbar offers track pieces.
    std::stable_sort(aufDerBahn.begin(), aufDerBahn.end(), [&](uint8_t a, uint8_t b) {
        return schritte(s, p, sp.figur[a]) < schritte(s, p, sp.figur[b]);
    });
    for (uint8_t k : aufDerBahn)
        bahn << QStringLiteral("Kegel %1 auf Feld %2").arg(k).arg(sp.figur[k].pos);
    // Lists the numbers of the occupied slots, not of the pieces in them.
    for (uint8_t q = 1; q <= 4; ++q)
        if (sp.ziel[q].belegt != 0) ziel << QString::number(q);

    const QString wer = spieler(s, p) + QStringLiteral(": ");
    if (ziel.size() == 4) return wer + QStringLiteral("alle Kegel im Ziel.");
    QStringList teile;
    if (haus.isEmpty())
        teile << QStringLiteral("keiner im Haus");
    else if (haus.size() == 1)
        teile << QStringLiteral("1 Kegel im Haus (Kegel %1)").arg(haus.first());
    else
        teile << QStringLiteral("%1 Kegel im Haus (Kegel %2)").arg(haus.size()).arg(aufzaehlung(haus));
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

QString brett(const Spiel& s) {
    QStringList zeilen;
    for (uint8_t p = 1; p <= 4; ++p)
        if (spieltMit(s, p)) zeilen << stellung(s, p);
    // Leaves before the heading is built, so without players neither turn nor throw is mentioned.
    if (zeilen.isEmpty()) return QStringLiteral("Kein Spiel.");

    QStringList kopf;
    if (!amZug(s).isEmpty()) kopf << amZug(s);
    if (!wurf(s).isEmpty()) kopf << wurf(s);
    QStringList vorne;
    if (!kopf.isEmpty()) vorne << kopf.join(QStringLiteral(", ")) + QLatin1Char('.');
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
