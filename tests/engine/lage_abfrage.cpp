// The facts lage.h reads from a position, for the model test to compare:
// each line of standard input is a position in the notation, each line of
// output one JSON object of what lage.h finds in it (or {"fehler": …}).
//   rest[p-1][k-1]      fields piece k of seat p still has to go
//   abstand[p-1][k-1]   [behind, ahead] to the nearest piece of another seat
//   treffer             every hit of every seat's next throw:
//                       [seat, piece, from, throw, victim seat, victim piece]
//   folgen              for the seat to move, each throw and each piece that
//                       can move with it: [throw, piece, to, captures,
//                       [[threatening seat, its distance], … nearest first],
//                       escapes, home, frees start]
#include <iostream>
#include <string>

#include "lage.h"
#include "spiel.h"

using namespace kegelhatz;

namespace {

class Still : public Zufall {
public:
    uint32_t bis(uint32_t) override { return 0; }
    void neuSaeen() override {}
};

}  // namespace

int main() {
    Still zufall;
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
        Spiel spiel(zufall);
        if (auto f = spiel.stelleAuf(zeile)) {
            std::cout << "{\"fehler\":\"" << *f << "\"}\n";
            continue;
        }
        const Stellung& st = spiel.stellung();
        const lage::Mitspieler mit = lage::mitspieler(spiel);
        std::cout << "{\"rest\":[";
        for (uint8_t p = 1; p <= spielerzahl; ++p)
            for (uint8_t k = 1; k <= figuren; ++k)
                std::cout << (k == 1 ? p == 1 ? "[" : ",[" : ",") << lage::nochZuGehen(st, p, k) << (k == figuren ? "]" : "");
        std::cout << "],\"abstand\":[";
        for (uint8_t p = 1; p <= spielerzahl; ++p)
            for (uint8_t k = 1; k <= figuren; ++k) {
                const lage::Abstaende a = lage::naechsteFremde(st, p, k);
                std::cout << (k == 1 ? p == 1 ? "[" : ",[" : ",") << '[' << a.hinten << ',' << a.vorn << ']'
                          << (k == figuren ? "]" : "");
            }
        std::cout << "],\"treffer\":[";
        bool erst = true;
        for (uint8_t p = 1; p <= spielerzahl; ++p)
            for (const lage::Treffer& t : lage::trifft(st, mit, p)) {
                std::cout << (erst ? "" : ",") << '[' << int(t.taeter) << ',' << int(t.kegel) << ',' << t.von << ','
                          << int(t.augen) << ',' << int(t.opfer) << ',' << int(t.opferKegel) << ']';
                erst = false;
            }
        std::cout << "],\"folgen\":[";
        erst = true;
        const uint8_t p = spiel.amzug();
        for (int t = 1; t <= 6; ++t) {
            const Zuege z = zuege(st, p, t);
            for (uint8_t k = 1; k <= figuren; ++k) {
                if (z.nach[k] == hausplatz) continue;
                const Wurfbericht::Folge f = lage::folge(st, mit, z, k);
                std::cout << (erst ? "" : ",") << '[' << t << ',' << int(k) << ',' << f.nach << ',' << f.schlaegt << ",[";
                for (int i = 0; i < f.gefahrenzahl; ++i)
                    std::cout << (i == 0 ? "[" : ",[") << int(f.gefahren[size_t(i)].bedroher) << ','
                              << int(f.gefahren[size_t(i)].abstand) << ']';
                std::cout << "]," << f.entkommt << ',' << f.insZiel << ',' << f.raeumtStart << ']';
                erst = false;
            }
        }
        std::cout << "]}\n";
    }
}
