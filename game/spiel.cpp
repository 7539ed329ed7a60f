// Setting up a game, ending it, and the game's random numbers.
#include <algorithm>
#include <chrono>

#include "spiel.h"

namespace kegelhatz {

namespace bild {
const char* datei(int id) {
    static const char* const namen[anzahl + 1] = {
        "",           "f_ohne.bmp",      "w1.bmp",          "w2.bmp",          "w3.bmp",
        "w4.bmp",     "w5.bmp",          "w6.bmp",          "f_rot.bmp",       "f_gelb.bmp",
        "f_gruen.bmp", "f_blau.bmp",     "f_zielrot.bmp",   "f_zielgelb.bmp",  "f_zielgruen.bmp",
        "f_zielblau.bmp", "f_rothell.bmp", "f_gelbhell.bmp", "f_gruenhell.bmp", "f_blauhell.bmp",
    };
    return id >= 1 && id <= anzahl ? namen[id] : "";
}
}  // namespace bild

namespace {
constexpr uint32_t farben[5] = {0, 0x000000FF, 0x0000FFFF, 0x00008000, 0x00FF0000};

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

Uhrzufall::Uhrzufall() { neuSaeen(); }

Uhrzufall::Uhrzufall(uint64_t seed) : fest_(true) { saeen(seed); }

void Uhrzufall::saeen(uint64_t seed) {
    s_[0] = splitmix(seed);
    s_[1] = splitmix(seed);
}

void Uhrzufall::neuSaeen() {
    if (fest_) return;
    // The time of day in milliseconds, as the game has always seeded.
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    saeen(static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(jetzt).count() % 86400000));
}

uint32_t Uhrzufall::bis(uint32_t n) {
    // xoroshiro128+; the top 32 bits scaled to 0..n-1.
    const uint64_t s0 = s_[0];
    uint64_t s1 = s_[1];
    const uint64_t r = s0 + s1;
    s1 ^= s0;
    s_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
    s_[1] = (s1 << 37) | (s1 >> 27);
    return static_cast<uint32_t>(((r >> 32) * n) >> 32);
}

namespace {
Uhrzufall& standardzufall() {
    static Uhrzufall z;
    return z;
}
}  // namespace

Spiel::Spiel(Anzeige& anzeige)
    : anzeige_(&anzeige), zufall_(&standardzufall()), wurfquelle_(zufall_) {}

Spiel::Spiel(Anzeige& anzeige, Zufall& zufall)
    : anzeige_(&anzeige), zufall_(&zufall), wurfquelle_(&zufall) {}

bool Spiel::spielbar(const std::array<Sitz, 4>& sitze) {
    for (const Sitz& s : sitze)
        if (s.art < keiner) return true;
    return false;
}

void Spiel::setpos(int i, int col, int row) {
    feld[i].x = 36 * col;
    feld[i].y = 36 * row;
}

void Spiel::initfeld() {
    for (int i = 1; i <= 40; ++i) {
        feld[i].besetzt = 0;
        feld[i].figur = 0;
        feld[i].grundbild = leerbild;
    }
    for (int p = 1; p <= 4; ++p) feld[spieler[p].start].grundbild = spieler[p].zielbild;
    for (int i = 1; i <= 40; ++i) {
        if (i <= 4)
            setpos(i, 6, i);
        else if (i <= 8)
            setpos(i, i + 2, 4);
        else if (i == 9)
            setpos(i, 10, 5);
        else if (i <= 13)
            setpos(i, 20 - i, 6);
        else if (i <= 18)
            setpos(i, 6, i - 8);
        else if (i == 19)
            setpos(i, 5, 10);
        else if (i <= 24)
            setpos(i, 4, 30 - i);
        else if (i <= 28)
            setpos(i, 28 - i, 6);
        else if (i == 29)
            setpos(i, 0, 5);
        else if (i <= 34)
            setpos(i, i - 30, 4);
        else if (i <= 38)
            setpos(i, 4, 38 - i);
        else
            setpos(i, i - 34, 0);
    }
}

void Spiel::init(const std::array<Sitz, 4>& sitze) {
    zufall_->neuSaeen();
    wuerfe = 3;
    ende = 0;
    platzzahl = 0;
    wurfzahl = 0;
    bewegt = false;
    gesetzt = 0;
    zugOffen_ = false;
    augenzahl = 0;
    timerEnabled = false;
    wuerfelnEnabled = true;
    anzeige_->timerGeaendert(false);
    anzeige_->wuerfelnGeaendert(true);
    for (int i = 1; i <= 4; ++i) {
        spieler[i].farbe = farben[i];
        spieler[i].name = sitze[i - 1].name;
        spieler[i].art = std::min<uint8_t>(sitze[i - 1].art, keiner);
    }
    for (int n = 1; n <= 6; ++n) wuerfelbild[n] = bild::wuerfel(n);
    leerbild = bild::leer;
    for (int i = 1; i <= 4; ++i) {
        TSpieler& s = spieler[i];
        for (int k = 1; k <= 4; ++k) {
            s.figur[k].ort = imHaus;
            s.figur[k].pos = 0;
            s.figur[k].neu = 0;
            s.figur[k].weg = 0;
            s.ziel[k].belegt = 0;
            s.haus[k].belegt = 1;
        }
        s.start = static_cast<uint8_t>(i == 1 ? 40 : 10 * (i - 1));
        s.wert = 0;
    }
    for (int k = 1; k <= 4; ++k) {
        spieler[1].ziel[k].x = 36 * 5, spieler[1].ziel[k].y = 36 * k;
        spieler[2].ziel[k].x = 36 * (10 - k), spieler[2].ziel[k].y = 36 * 5;
        spieler[3].ziel[k].x = 36 * 5, spieler[3].ziel[k].y = 36 * (10 - k);
        spieler[4].ziel[k].x = 36 * k, spieler[4].ziel[k].y = 36 * 5;
        TStatistik& st = stat[k];
        const TSpieler& s = spieler[k];
        st.name = s.art == mensch     ? s.name + "  -Men."
                  : s.art == computer ? s.name + "  -Com."
                                      : std::string("  kein Mitspieler");
        st.platz = st.selbstraus = st.gegnerraus = st.sechser = 0;
    }
    for (int i = 1; i <= 4; ++i) {
        spieler[i].figurbild = bild::figur(i);
        spieler[i].zielbild = bild::ziel(i);
        spieler[i].spurbild = bild::spur(i);
    }
    for (int j = 1; j <= 2; ++j) {
        auto setze = [](TPlatz& pl, int c, int r) { pl.x = 36 * c, pl.y = 36 * r; };
        setze(spieler[1].haus[j], 8 + j, 0), setze(spieler[1].haus[j + 2], 8 + j, 1);
        setze(spieler[2].haus[j], 8 + j, 10), setze(spieler[2].haus[j + 2], 8 + j, 9);
        setze(spieler[3].haus[j], j - 1, 10), setze(spieler[3].haus[j + 2], j - 1, 9);
        setze(spieler[4].haus[j], j - 1, 0), setze(spieler[4].haus[j + 2], j - 1, 1);
    }
    aktiverspieler = 0;
    nextspieler = 0;
    info.clear();
    tipsetzen = {};

    uint32_t n = 0;
    for (int i = 1; i <= 4; ++i) n += spieler[i].art < keiner;
    // The caller checks that somebody plays; without a player the draw has
    // nobody to pick, so the first seat keeps the turn and nothing is asked.
    amzug = 1;
    if (n > 0) {
        uint32_t r = zufall_->bis(n);
        for (int i = 1; i <= 4; ++i) {
            if (spieler[i].art < keiner && r-- == 0) {
                amzug = static_cast<uint8_t>(i);
                break;
            }
        }
        const uint32_t d = zufall_->bis(3) + 4;
        anzeige_->meldung(spieler[amzug].name + " würfelt eine " + std::to_string(d) +
                          " und beginnt.");
    }
    initfeld();
    abgleichen();
    showfeld();
}

void Spiel::stop() {
    ende = 1;
    zugOffen_ = false;
    // The old rule summed the low bytes of the position values, which skipped
    // the statistics of games that had been played; any move counts instead.
    anzeige_->spielBeendet(bewegt);
}

// The display hears of changes only; init tells it both states outright.
void Spiel::setWuerfeln(bool an) {
    if (wuerfelnEnabled == an) return;
    wuerfelnEnabled = an;
    if (zeichnen) anzeige_->wuerfelnGeaendert(an);
}

void Spiel::setTimer(bool an) {
    if (timerEnabled == an) return;
    timerEnabled = an;
    if (zeichnen) anzeige_->timerGeaendert(an);
}

}  // namespace kegelhatz
