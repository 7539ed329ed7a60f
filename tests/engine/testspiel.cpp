#include "testspiel.h"

namespace kegelhatz::test {

void Brett::aufstellen(const char* arten, uint8_t beginner) {
    std::array<Sitz, 4> sitze;
    const char* namen[4] = {"ROT", "GELB", "GRÜN", "BLAU"};
    int spielende = 0, index = -1;
    for (int i = 0; i < 4; ++i) {
        sitze[i].name = namen[i];
        sitze[i].art = arten[i] == 'M' ? mensch : arten[i] == 'C' ? computer : keiner;
        if (sitze[i].art != keiner) {
            if (i + 1 == beginner) index = spielende;
            ++spielende;
        }
    }
    ASSERT_GE(index, 0) << "the starting player must play";
    zufall.werte = {static_cast<uint32_t>(index), 0};
    spiel.init(sitze);
    ASSERT_EQ(spiel.amzug, beginner);
}

void Brett::stelle(uint8_t p, uint8_t k, uint8_t ort, uint8_t pos) {
    TSpieler& s = spiel.spieler[p];
    TFigur& f = s.figur[k];
    if (f.ort == aufBahn) {
        spiel.feld[f.pos].besetzt = spiel.feld[f.pos].figur = 0;
    } else if (f.ort == imZiel) {
        s.ziel[f.pos].belegt = 0;
    }
    f.ort = ort;
    f.pos = ort == imHaus ? 0 : pos;
    s.haus[k].belegt = ort == imHaus;
    if (ort == aufBahn) {
        spiel.feld[pos].besetzt = p;
        spiel.feld[pos].figur = k;
        f.weg = static_cast<uint8_t>((pos - s.start + 40) % 40);
    } else if (ort == imZiel) {
        s.ziel[pos].belegt = k;
        f.weg = 0;
    }
    spiel.abgleichen();
}

void Brett::wertNeu(uint8_t p) {
    int32_t w = 0;
    for (int k = 1; k <= 4; ++k) {
        const TFigur& f = spiel.spieler[p].figur[k];
        w += f.ort == imHaus ? -5 : f.ort == aufBahn ? f.weg : 50;
    }
    spiel.spieler[p].wert = w;
}

void Brett::wirf(int t) {
    spiel.augenzahl = t;
    spiel.setmoveable();
}

std::string Brett::markiert() const {
    std::string s;
    for (int k = 1; k <= 4; ++k)
        if (spiel.spieler[spiel.amzug].figur[k].beweglich != 0)
        {
            if (!s.empty()) s += ' ';
            s += static_cast<char>('0' + k);
        }
    return s;
}

void Brett::pruefeKonsistenz() const {
    int aufFeldern = 0;
    for (int i = 1; i <= 40; ++i) {
        const TFeld& f = spiel.feld[i];
        ASSERT_EQ(f.besetzt == 0, f.figur == 0) << "field " << i;
        for (int p = 1; p <= 4; ++p)
            ASSERT_EQ((spiel.maske[p] >> i & 1) != 0, f.besetzt == p) << "mask of " << p << " at " << i;
        if (f.besetzt != 0) {
            ++aufFeldern;
            const TFigur& fig = spiel.spieler[f.besetzt].figur[f.figur];
            ASSERT_EQ(fig.ort, aufBahn) << "field " << i;
            ASSERT_EQ(fig.pos, i) << "field " << i;
        }
    }
    // The kept-up counts and masks must equal freshly computed ones.
    Spiel frisch = spiel;
    frisch.abgleichen();
    ASSERT_EQ(frisch.maske, spiel.maske);
    ASSERT_EQ(frisch.zielmaske, spiel.zielmaske);
    ASSERT_EQ(frisch.imhaus, spiel.imhaus);
    ASSERT_EQ(frisch.imziel, spiel.imziel);
    int aufBahnGezaehlt = 0;
    for (int p = 1; p <= 4; ++p) {
        const TSpieler& s = spiel.spieler[p];
        for (int k = 1; k <= 4; ++k) {
            const TFigur& f = s.figur[k];
            ASSERT_LE(f.ort, imZiel);
            ASSERT_EQ(s.haus[k].belegt, f.ort == imHaus ? 1 : 0) << "house of " << p << "/" << k;
            if (f.ort == aufBahn) {
                ++aufBahnGezaehlt;
                ASSERT_EQ(spiel.feld[f.pos].besetzt, p);
                ASSERT_EQ(spiel.feld[f.pos].figur, k);
            } else if (f.ort == imZiel) {
                ASSERT_GE(f.pos, 1);
                ASSERT_LE(f.pos, 4);
                ASSERT_EQ(s.ziel[f.pos].belegt, k) << "home of " << p << "/" << k;
            } else {
                ASSERT_EQ(f.pos, 0);
            }
        }
        for (int q = 1; q <= 4; ++q)
            if (s.ziel[q].belegt != 0) {
                const TFigur& f = s.figur[s.ziel[q].belegt];
                ASSERT_EQ(f.ort, imZiel);
                ASSERT_EQ(f.pos, q);
            }
    }
    ASSERT_EQ(aufFeldern, aufBahnGezaehlt);
}

}  // namespace kegelhatz::test
