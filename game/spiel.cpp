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

void Spiel::zuruecksetzen() {
    ende_ = false;
    platzzahl_ = 0;
    wurfzahl_ = 0;
    augenzahl_ = 0;
    bewegt_ = false;
    gesetzt_ = 0;
    werfer_ = 0;
    versuch_ = 0;
    bericht_ = {};
    berichtzahl_ = 0;
    zuege_ = {};
    // Neither the timer nor the button is live during the set-up.
    weiter_ = Wurfbericht::Weiter::keiner;
    endeMelden_ = false;
}

void Spiel::init(const std::array<Sitz, spielerzahl>& sitze) {
    KEGELHATZ_VORAUSSETZUNG(spielbar(sitze));
    zufall_->neuSaeen();
    zuruecksetzen();
    wuerfe_ = 3;
    spielerEintragen(sitze);
    figurenInsHaus();
    statistikVorbereiten();
    const uint32_t gewuerfelt = beginnerAuslosen();
    eingerichtet_ = true;
    if (anzeige_) {
        neuerBericht(Wurfbericht::beginn);
        bericht_.los = static_cast<uint8_t>(gewuerfelt);
        bericht_.amzug = amzug_;
        bericht_.wuerfe = wuerfe_;
        // The button comes on once this has been told.
        bericht_.weiter = Wurfbericht::Weiter::knopf;
        const Wurfbericht b = bericht_;
        anzeige_->berichtet(b);
    }
    // A throw while that is told would start the game inside its own
    // set-up. (A game ended meanwhile stays ended.)
    if (!ende_) weiter_ = Wurfbericht::Weiter::knopf;
}

// Names and kinds of the four seats (their start fields are fixed when the
// game is made).
void Spiel::spielerEintragen(const std::array<Sitz, spielerzahl>& sitze) {
    for (int i = 1; i <= spielerzahl; ++i) {
        Teilnehmer& s = spieler_[i];
        s.name = sitze[i - 1].name;
        s.art = std::min<uint8_t>(sitze[i - 1].art, keiner);
        s.wert = 0;
    }
}

// Every piece back into its house with no steps travelled.
void Spiel::figurenInsHaus() { stellung_ = Stellung(); }

void Spiel::statistikVorbereiten() {
    for (int k = 1; k <= spielerzahl; ++k) {
        Statistikzeile& st = stat_[k];
        const Teilnehmer& s = spieler_[k];
        st.spielername = s.name;
        st.art = s.art;
        st.rang = st.selbstraus = st.gegnerraus = st.sechser = 0;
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

void Spiel::beenden() {
    ende_ = true;
    weiter_ = Wurfbericht::Weiter::keiner;
    endeMelden_ = anzeige_ != nullptr;
}

void Spiel::stop() {
    beenden();
    endeMelden_ = false;
    // The old rule summed the low bytes of the position values, which skipped
    // the statistics of games that had been played; any move counts instead.
    if (anzeige_) anzeige_->spielBeendet(bewegt_);
}

void Spiel::berichten() {
    bericht_.amzug = amzug_;
    bericht_.wuerfe = wuerfe_;
    bericht_.werfer = werfer_;
    bericht_.weiter = weiter_;
    bericht_.vorbei = ende_;
    const Wurfbericht b = bericht_;
    anzeige_->berichtet(b);
    // The end comes after the report that brought it.
    if (endeMelden_ && ende_) {
        endeMelden_ = false;
        anzeige_->spielBeendet(bewegt_);
    }
}

}  // namespace kegelhatz
