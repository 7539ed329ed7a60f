// What the board shows: which image each cell gets at a redraw, the trail of
// a move and the turn display. The window only copies the chosen images.
#include "brett.h"
#include "spiel.h"

namespace kegelhatz {

int Spiel::zielplatzbild(uint8_t p, uint8_t k) const {
    const TSpieler& s = spieler_[p];
    return stellung_.zielslot(p, k) != 0 ? s.figurbild : s.zielbild;
}

// A seat whose art is keiner shows the empty picture even where the position still has a piece in
// that slot.
int Spiel::hausplatzbild(uint8_t p, uint8_t k) const {
    const TSpieler& s = spieler_[p];
    return stellung_.imHausplatz(p, k) && s.art < keiner ? s.figurbild : s.zielbild;
}

void Spiel::brettMalen() {
    for (int i = 1; i <= felder; ++i)
        feld_[i].bild = stellung_.besetzt(i) != 0 ? spieler_[stellung_.besetzt(i)].figurbild : feld_[i].grundbild;
    anzeige_->brettZeichnen();
}

// Call after the move and before amzug_ changes: the figure already holds its destination, so the
// old place must come in as arguments.
Pfad Spiel::pfad(uint8_t k, uint8_t ortVorher, uint8_t posVorher) const {
    Pfad pf;
    const TSpieler& s = spieler_[amzug_];
    const Figur& fig = stellung_.figur(amzug_, k);
    auto male = [&pf](int32_t x, int32_t y) {
        if (pf.anzahl < static_cast<int>(pf.zelle.size())) pf.zelle[pf.anzahl++] = {x, y};
    };
    if (ortVorher == aufBahn && fig.ort == aufBahn) {
        int f = posVorher;
        // Marks the field left but not the destination: 6 to 8 gives 6 and 7. Occupied fields are
        // skipped so their pieces stay visible.
        do {
            if (stellung_.besetzt(f) == 0) male(feld_[f].x, feld_[f].y);
            f = feldNach(f, 1);
        } while (f != fig.pos);
        return pf;
    }
    int vonSlot = 0;
    if (ortVorher == aufBahn && fig.ort == imZiel) {
        // Needs no wrap: with yellow's start on field 10, a throw of at most six enters from field
        // 4 or later.
        for (int f = posVorher; f <= Stellung::start(amzug_) - 1; ++f)
            if (stellung_.besetzt(f) == 0) male(feld_[f].x, feld_[f].y);
        vonSlot = 1;
    } else if (ortVorher == imZiel && fig.ort == imZiel) {
        vonSlot = posVorher;
    }
    // Coming out of the house leaves vonSlot at 0, hence no trail. Home moves cross free slots
    // only, so occupancy goes untested.
    if (vonSlot != 0)
        for (int q = vonSlot; q < fig.pos && q <= figuren; ++q) male(s.ziel[q].x, s.ziel[q].y);
    return pf;
}

void Spiel::showpfad(uint8_t k, uint8_t ortVorher, uint8_t posVorher) {
    if (!anzeige_) return;
    const Pfad pf = pfad(k, ortVorher, posVorher);
    if (pf.anzahl > 0) anzeige_->pfadZeichnen(pf);
}

}  // namespace kegelhatz
