#include "invarianten.h"

namespace kegelhatz::test {

namespace {

QString text(const char* was, int a = -1, int b = -1) {
    QString t = QString::fromUtf8(was);
    if (a >= 0) t += QStringLiteral(" [%1]").arg(a);
    if (b >= 0) t += QStringLiteral(" [%1]").arg(b);
    return t;
}

}  // namespace

Stellung stellungVon(const Spiel& s) {
    Stellung st;
    for (size_t p = 1; p <= 4; ++p)
        for (size_t k = 1; k <= 4; ++k)
            st.platz[p][k] = {s.spieler[p].figur[k].ort, s.spieler[p].figur[k].pos};
    return st;
}

QString pruefeSpiel(const Spiel& s, const std::array<bool, 5>& gespielt, bool plaetze) {
    int aufFeldern = 0;
    for (int i = 1; i <= 40; ++i) {
        const TFeld& f = s.feld[size_t(i)];
        if (f.besetzt > 4 || f.figur > 4) return text("field holds no valid piece", i);
        if ((f.besetzt == 0) != (f.figur == 0)) return text("field half occupied", i);
        for (int p = 1; p <= 4; ++p)
            if (((s.maske[size_t(p)] >> i) & 1) != uint64_t(f.besetzt == p))
                return text("field mask disagrees with the board", p, i);
        if (f.besetzt != 0) {
            ++aufFeldern;
            const TFigur& fig = s.spieler[f.besetzt].figur[f.figur];
            if (fig.ort != aufBahn || fig.pos != i)
                return text("field names a piece that is elsewhere", i, f.besetzt);
        }
    }
    // The kept-up counts must be what the records give.
    Spiel frisch = s;
    frisch.abgleichen();
    if (frisch.maske != s.maske || frisch.zielmaske != s.zielmaske || frisch.imhaus != s.imhaus ||
        frisch.imziel != s.imziel)
        return text("kept-up masks or counts differ from the records");

    int aufBahnGezaehlt = 0;
    int platziert = 0;
    for (int p = 1; p <= 4; ++p) {
        const TSpieler& sp = s.spieler[size_t(p)];
        int zuhause = 0;
        for (int k = 1; k <= 4; ++k) {
            const TFigur& f = sp.figur[size_t(k)];
            if (f.ort > imZiel) return text("piece has no valid place", p, k);
            if (sp.haus[size_t(k)].belegt != (f.ort == imHaus ? 1 : 0))
                return text("house slot disagrees with its piece", p, k);
            if (f.ort == aufBahn) {
                ++aufBahnGezaehlt;
                if (f.pos < 1 || f.pos > 40) return text("piece off the track", p, k);
                if (s.feld[f.pos].besetzt != p || s.feld[f.pos].figur != k)
                    return text("piece's field holds something else", p, k);
            } else if (f.ort == imZiel) {
                ++zuhause;
                if (f.pos < 1 || f.pos > 4) return text("piece beyond the home", p, k);
                if (sp.ziel[f.pos].belegt != k) return text("home slot holds something else", p, k);
            } else if (f.pos != 0) {
                return text("piece in the house has a position", p, k);
            }
        }
        for (int q = 1; q <= 4; ++q) {
            const uint8_t k = sp.ziel[size_t(q)].belegt;
            if (k > 4) return text("home slot holds no valid piece", p, q);
            if (k != 0 && (sp.figur[k].ort != imZiel || sp.figur[k].pos != q))
                return text("home slot names a piece that is elsewhere", p, q);
        }
        const TStatistik& st = s.stat[size_t(p)];
        if (!gespielt[size_t(p)]) {
            if (zuhause != 0 || sp.figur[1].ort + sp.figur[2].ort + sp.figur[3].ort +
                                        sp.figur[4].ort !=
                                    0)
                return text("a seat that does not play has moved", p);
            if (st.sechser != 0 || st.gegnerraus != 0 || st.selbstraus != 0 || st.platz != 0)
                return text("a seat that does not play has counts", p);
        }
        if (st.platz != 0) {
            ++platziert;
            if (zuhause != 4 || sp.art != keiner) return text("placed player not finished", p);
        } else if (zuhause == 4 && plaetze) {
            return text("finished player has no place", p);
        }
        if (st.sechser < 0 || st.gegnerraus < 0 || st.selbstraus < 0)
            return text("negative count", p);
    }
    if (aufFeldern != aufBahnGezaehlt) return text("pieces on the track differ from the board");
    if (plaetze && platziert != s.platzzahl)
        return text("number of places differs from platzzahl");

    if (s.amzug < 1 || s.amzug > 4 || !gespielt[s.amzug])
        return text("the turn is with a seat that does not play", s.amzug);
    if (s.wuerfe > 3) return text("more than three throws left", s.wuerfe);

    int32_t raus = 0, rein = 0, sechser = 0;
    for (size_t p = 1; p <= 4; ++p) {
        raus += s.stat[p].gegnerraus;
        rein += s.stat[p].selbstraus;
        sechser += s.stat[p].sechser;
    }
    if (raus != rein) return text("knock-outs made and suffered differ", raus, rein);
    if (sechser > s.wurfzahl) return text("more sixes than throws", sechser, s.wurfzahl);
    if (s.wurfzahl > 0 && (s.augenzahl < 1 || s.augenzahl > 6))
        return text("last throw out of range", s.augenzahl);
    return {};
}

QString pruefeZug(const Stellung& vorher, const Stellung& nachher, uint8_t werfer, bool* bewegt) {
    int eigene = 0, fremde = 0;
    for (size_t p = 1; p <= 4; ++p)
        for (size_t k = 1; k <= 4; ++k) {
            const auto& a = vorher.platz[p][k];
            const auto& b = nachher.platz[p][k];
            if (a == b) continue;
            if (p == werfer) {
                ++eigene;
                continue;
            }
            ++fremde;
            if (a[0] != aufBahn || b[0] != imHaus)
                return text("another player's piece moved by itself", int(p), int(k));
        }
    if (bewegt) *bewegt = eigene > 0;
    if (eigene > 1) return text("pieces of the thrower moved for one throw", eigene);
    if (fremde > 1) return text("pieces knocked out by one move", fremde);
    if (fremde == 1 && eigene == 0) return text("knocked out without a move");
    return {};
}

}  // namespace kegelhatz::test
