// Setting up a game, ending it, and the game's random numbers.
#include <algorithm>
#include <chrono>

#include "spiel.h"
#include "vorbedingung.h"

namespace kegelhatz {

namespace {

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
// One per thread, so games on several threads share nothing.
Uhrzufall& standardzufall() {
    thread_local Uhrzufall z;
    return z;
}
}  // namespace

Spiel::Spiel(Anzeige* anzeige, Zufall& zufall)
    : anzeige_(anzeige), zufall_(&zufall), wurfquelle_(&zufall) {
}

Spiel::Spiel(Anzeige& anzeige, Zufall& zufall) : Spiel(&anzeige, zufall) {}

Spiel::Spiel(Anzeige& anzeige) : Spiel(&anzeige, standardzufall()) {}

Spiel::Spiel(Zufall& zufall) : Spiel(nullptr, zufall) {}

std::optional<std::array<Sitz, spielerzahl>> sitzeAus(std::string_view arten,
                                                      const std::array<std::string, spielerzahl>& namen) {
    if (arten.size() != spielerzahl) return std::nullopt;
    std::array<Sitz, spielerzahl> sitze;
    for (size_t i = 0; i < sitze.size(); ++i) {
        const char c = arten[i];
        if (c != 'M' && c != 'C' && c != '-') return std::nullopt;
        sitze[i] = {namen[i], c == 'M' ? mensch : c == 'C' ? computer : keiner};
    }
    return sitze;
}

bool Spiel::spielbar(const std::array<Sitz, spielerzahl>& sitze) {
    for (const Sitz& s : sitze)
        if (s.art < keiner) return true;
    return false;
}

void Spiel::setpos(int i, int col, int row) {
    feld_[i].x = zellgroesse * col;
    feld_[i].y = zellgroesse * row;
}

void Spiel::initfeld() {
    // The cells below draw the board's cross of 40 fields on 11 x 11 cells.
    static_assert(felder == 40, "the board's picture has cells for 40 track fields");
    // The fields are free already: init has put every piece in its house.
    for (int i = 1; i <= felder; ++i) feld_[i].grundbild = leerbild_;
    for (int p = 1; p <= spielerzahl; ++p) feld_[Stellung::start(p)].grundbild = spieler_[p].zielbild;
    for (int i = 1; i <= felder; ++i) {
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

void Spiel::init(const std::array<Sitz, spielerzahl>& sitze) {
    KEGELHATZ_VORAUSSETZUNG(spielbar(sitze));
    zufall_->neuSaeen();
    wuerfe_ = 3;
    versuch_ = 0;
    bericht_ = {};
    berichtzahl_ = 0;
    ende_ = 0;
    platzzahl_ = 0;
    wurfzahl_ = 0;
    bewegt_ = false;
    gesetzt_ = 0;
    zugOffen_ = false;
    marken_ = schlaegt_ = 0;
    augenzahl_ = 0;
    // Neither the timer nor the button is live during the set-up: the
    // display is told both states outright, and the button comes on at the
    // end, once the announcement of who begins has been read.
    timerEnabled_ = false;
    wuerfelnEnabled_ = false;
    if (anzeige_) {
        anzeige_->timerGeaendert(false);
        anzeige_->wuerfelnGeaendert(false);
    }
    spielerEintragen(sitze);
    figurenInsHaus();
    plaetzeSetzen();
    statistikVorbereiten();
    aktiverspieler_ = 0;
    nextspieler_ = 0;
    // The last game's capture message and hint go, on the window too.
    meldeInfo("");
    tipp("");
    const uint32_t gewuerfelt = beginnerAuslosen();
    initfeld();
    showfeld();
    // Announced over the new game's board, already drawn with the beginner's
    // turn.
    if (anzeige_ && gewuerfelt) {
        neuerBericht(Wurfbericht::beginn);
        bericht_.augen = static_cast<uint8_t>(gewuerfelt);
        berichten();
    }
    // A throw under that box would start the game inside its own set-up.
    // (A game ended while the box was open stays ended.)
    if (ende_ == 0) setWuerfeln(true);
}

// Names, kinds, colours and images of the four seats (their start fields
// are fixed when the game is made).
void Spiel::spielerEintragen(const std::array<Sitz, spielerzahl>& sitze) {
    for (int n = 1; n <= 6; ++n) wuerfelbild_[n] = bild::wuerfel(n);
    leerbild_ = bild::leer;
    for (int i = 1; i <= spielerzahl; ++i) {
        TSpieler& s = spieler_[i];
        s.name = sitze[i - 1].name;
        s.art = std::min<uint8_t>(sitze[i - 1].art, keiner);
        s.figurbild = bild::figur(i);
        s.zielbild = bild::ziel(i);
        s.spurbild = bild::spur(i);
        s.wert = 0;
    }
}

// Every piece back into its house with no steps travelled and no
// destination.
void Spiel::figurenInsHaus() {
    stellung_ = Stellung();
    neu_.fill(0);
    bewertung_.fill(0);
}

// Pixel positions of the home and house slots.
void Spiel::plaetzeSetzen() {
    // Four homes of four slots along the cross's arms, four houses of 2 x 2
    // in the corners.
    static_assert(spielerzahl == 4 && figuren == 4, "the board's picture has four houses and homes of four slots");
    auto setze = [](TPlatz& pl, int c, int r) { pl.x = zellgroesse * c, pl.y = zellgroesse * r; };
    for (int k = 1; k <= figuren; ++k) {
        setze(spieler_[1].ziel[k], 5, k);
        setze(spieler_[2].ziel[k], 10 - k, 5);
        setze(spieler_[3].ziel[k], 5, 10 - k);
        setze(spieler_[4].ziel[k], k, 5);
    }
    for (int j = 1; j <= 2; ++j) {
        setze(spieler_[1].haus[j], 8 + j, 0), setze(spieler_[1].haus[j + 2], 8 + j, 1);
        setze(spieler_[2].haus[j], 8 + j, 10), setze(spieler_[2].haus[j + 2], 8 + j, 9);
        setze(spieler_[3].haus[j], j - 1, 10), setze(spieler_[3].haus[j + 2], j - 1, 9);
        setze(spieler_[4].haus[j], j - 1, 0), setze(spieler_[4].haus[j + 2], j - 1, 1);
    }
}

void Spiel::statistikVorbereiten() {
    for (int k = 1; k <= spielerzahl; ++k) {
        TStatistik& st = stat_[k];
        const TSpieler& s = spieler_[k];
        st.name = s.art == mensch     ? s.name + "  -Men."
                  : s.art == computer ? s.name + "  -Com."
                                      : std::string("  kein Mitspieler");
        st.spielername = s.name;
        st.art = s.art;
        st.platz = st.selbstraus = st.gegnerraus = st.sechser = 0;
    }
}

// Lots for the starting player among the seats that play, and the number
// announced with it (returned; it is shown only, 0 when nobody plays).
uint32_t Spiel::beginnerAuslosen() {
    uint32_t n = 0;
    for (int i = 1; i <= spielerzahl; ++i) n += spieler_[i].art < keiner;
    // The caller checks that somebody plays; without a player the draw has
    // nobody to pick, so the first seat keeps the turn and nothing is asked.
    amzug_ = 1;
    if (n == 0) return 0;
    uint32_t r = zufall_->bis(n);
    for (int i = 1; i <= spielerzahl; ++i) {
        if (spieler_[i].art < keiner && r-- == 0) {
            amzug_ = static_cast<uint8_t>(i);
            break;
        }
    }
    return zufall_->bis(3) + 4;
}

void Spiel::beginnt(uint8_t p) {
    KEGELHATZ_VORAUSSETZUNG(wurfzahl_ == 0 && p >= 1 && p <= spielerzahl && spieler_[p].art != keiner);
    amzug_ = p;
}

void Spiel::stop() {
    ende_ = 1;
    zugOffen_ = false;
    // The old rule summed the low bytes of the position values, which skipped
    // the statistics of games that had been played; any move counts instead.
    if (anzeige_) anzeige_->spielBeendet(bewegt_);
}

}  // namespace kegelhatz
