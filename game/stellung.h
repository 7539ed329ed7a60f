// Where the pieces stand: the one truth about the board, which nobody but
// its one writer changes. Every figure that follows from the pieces' places
// (the fields' occupancy, the home slots, the pieces in each house, the bit
// masks and position values the rules read for speed) is kept in step by
// `setze` and checked by `pruefe`.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "brett.h"
#include "vorbedingung.h"

namespace kegelhatz {

enum Ort : uint8_t { imHaus = 0, aufBahn = 1, imZiel = 2 };

// A piece as the rules see it: in its house, on track field pos or in home
// slot pos, and the steps it has travelled from its start field (a piece
// knocked back into the house keeps the steps it had).
struct Figur {
    uint8_t ort = imHaus;
    uint8_t pos = 0;
    uint8_t weg = 0;
};

// A place (ort, pos) as one number, as brett.h counts places.
constexpr int platzAus(uint8_t ort, uint8_t pos) {
    return ort == imHaus ? hausplatz : ort == aufBahn ? pos : zielplatz(pos);
}

class Stellung {
public:
    // Every piece in its house, none with steps travelled.
    Stellung();

    // --- the one writer ---
    // Puts piece k of seat p on `platz` (brett.h's numbering) and brings
    // every derived figure into step. The place must be free of the seat's
    // own pieces, and a track field free of anyone's. On the track the
    // piece's steps follow its field, in the home they are 0, in the house it
    // keeps what it had.
    void setze(uint8_t p, uint8_t k, int platz) {
        KEGELHATZ_VORAUSSETZUNG(gueltig(p, k) && platz >= hausplatz && platz <= letzterPlatz);
        KEGELHATZ_VORAUSSETZUNG(platz == platz_[p][k] || platz == hausplatz ||
               (platz <= felder ? feld_[platz].besetzt == 0 : zielslot(p, platz - felder) == 0));
        setzeOhnePruefung(p, k, platz);
    }
    // The steps a piece in the house took with it (a knocked-out piece keeps
    // them; the computer opponent reads them). Only for a piece in the house.
    void setzeHausweg(uint8_t p, uint8_t k, uint8_t weg) {
        KEGELHATZ_VORAUSSETZUNG(gueltig(p, k) && platz_[p][k] == hausplatz && weg < felder);
        figur_[p][k].weg = weg;
    }

    // --- queries ---
    static constexpr bool gueltig(int p, int k) { return p >= 1 && p <= spielerzahl && k >= 1 && k <= figuren; }
    const Figur& figur(uint8_t p, uint8_t k) const { return figur_[p][k]; }
    // The piece's place as one number.
    int platz(uint8_t p, uint8_t k) const { return platz_[p][k]; }
    // Who stands on track field f (0: nobody) and which of their pieces.
    uint8_t besetzt(int f) const { return feld_[f].besetzt; }
    uint8_t figurAuf(int f) const { return feld_[f].figur; }
    // The piece in seat p's home slot q (0: free).
    uint8_t zielslot(uint8_t p, int q) const { return ziel_[p][q]; }
    // Whether piece k of seat p is in its house.
    bool imHausplatz(uint8_t p, uint8_t k) const { return (imHaus_[p] >> k & 1) != 0; }
    // Seat p's start field.
    static constexpr uint8_t start(int p) { return static_cast<uint8_t>(startfeld(p)); }

    // The places seat p holds as bits (the house has none), and every
    // seat's track fields together.
    uint64_t plaetze(uint8_t p) const { return plaetze_[p]; }
    uint64_t bahn() const { return bahn_; }
    // Seat p's pieces in the house (bit k = piece k) and home slots filled
    // (bit q = slot q).
    unsigned hausfiguren(uint8_t p) const { return imHaus_[p]; }
    unsigned zielslots(uint8_t p) const { return static_cast<unsigned>(plaetze_[p] >> felder) & alleFiguren; }
    // Seat p's position value as its pieces stand: -5 a piece in the house,
    // the steps travelled on the track, 50 in the home.
    int32_t wert(uint8_t p) const { return summe_[p]; }
    // Whether only a six can help seat p: nothing on the track and a home
    // without gaps.
    bool nurSechsHilft(uint8_t p) const { return nurSechs_[p]; }

    uint8_t hauszahl(uint8_t p) const { return static_cast<uint8_t>(anzahl(imHaus_[p])); }
    uint8_t zielzahl(uint8_t p) const { return static_cast<uint8_t>(anzahl(zielslots(p))); }
    bool keinerAufBahn(uint8_t p) const { return (plaetze_[p] & bahnBits) == 0; }
    bool alleImZiel(uint8_t p) const { return zielslots(p) == alleFiguren; }
    bool lueckenlos(uint8_t p) const {
        // The filled slots must be the innermost ones, q..4: one run of bits
        // up to bit 4, which adding its lowest bit carries over into bit 5.
        const unsigned zm = zielslots(p);
        return (zm == 0) | (zm + (zm & (0u - zm)) == 1u << (figuren + 1));
    }
    // Steps of piece k of seat p from its start field, as its field gives them.
    uint8_t schritte(uint8_t p, uint8_t k) const {
        return static_cast<uint8_t>(schritteVon(start(p), figur_[p][k].pos));
    }

    // The first broken invariant in words, or nothing when all hold.
    std::optional<std::string> pruefe() const;

private:
    friend struct Eingriff;  // the self-check's test breaks invariants on purpose

    void setzeOhnePruefung(uint8_t p, uint8_t k, int platz);

    struct Feld {
        uint8_t besetzt = 0;
        uint8_t figur = 0;
    };
    // Arrays are indexed as the game counts: seats and pieces 1..4, fields
    // 1..40, home slots 1..4; element 0 is unused.
    std::array<Feld, felder + 1> feld_{};
    std::array<std::array<Figur, figuren + 1>, spielerzahl + 1> figur_{};
    std::array<std::array<uint8_t, figuren + 1>, spielerzahl + 1> ziel_{};
    // Each piece's place (0 house, 1..40 track, 41..44 home).
    std::array<std::array<uint8_t, figuren + 1>, spielerzahl + 1> platz_{};
    std::array<uint64_t, spielerzahl + 1> plaetze_{};
    uint64_t bahn_ = 0;
    std::array<uint8_t, spielerzahl + 1> imHaus_{};
    std::array<int32_t, spielerzahl + 1> summe_{};
    std::array<bool, spielerzahl + 1> nurSechs_{};
};

// A broken invariant in words, with the indices it concerns (-1: none), as
// the self-checks of the position and of the game name it.
std::string befund(const char* was, int a = -1, int b = -1);

}  // namespace kegelhatz
