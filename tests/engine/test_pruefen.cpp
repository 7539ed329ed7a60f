// The engine's self-check: silent on every state play can reach (the seeded
// games elsewhere run it after every throw), and naming each kind of damage.
#include <functional>

#include "testspiel.h"

namespace kegelhatz::test {
namespace {

// One way to damage a valid position, and the message that must follow from it.
struct Schaden {
    const char* name;
    // Writes straight into the engine's data, past the methods that would keep field, piece, house
    // and home in step.
    std::function<void(Spiel&)> anrichten;
    const char* meldung;  // the start of what pruefe() reports
};

class Selbstpruefung : public Brett, public ::testing::WithParamInterface<Schaden> {};

// The position is shown to be valid before the damage is done, so whatever pruefe() then reports
// comes from that damage alone.
TEST_P(Selbstpruefung, NamesTheBrokenInvariant) {
    // Seat 4 is left out on purpose: the cases that give it counts or the turn need a seat that
    // does not play. Red's piece on field 12 and yellow's in home slot 2 are what the other cases
    // break.
    aufstellen("CCC-");
    spiel.stelle(1, 1, aufBahn, 12);
    spiel.stelle(2, 1, imZiel, 2);
    ASSERT_TRUE(stimmig(spiel));
    GetParam().anrichten(spiel);
    const auto fehler = spiel.pruefe();
    ASSERT_TRUE(fehler.has_value());
    // rfind with start 0 yields 0 only if the report begins with the expected text, so pruefe()
    // may add details after it.
    EXPECT_EQ(fehler->rfind(GetParam().meldung, 0), 0u) << *fehler;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Selbstpruefung,
    ::testing::Values(
        Schaden{"FieldHalfOccupied", [](Spiel& s) { s.feld[12].figur = 0; }, "Feld halb besetzt"},
        Schaden{"FieldNamesAnAbsentPiece", [](Spiel& s) { s.feld[13] = s.feld[12]; },
                "Feld nennt eine Figur, die anderswo steht"},
        Schaden{"PieceLeftItsFieldUnsaid", [](Spiel& s) { s.spieler[1].figur[1].pos = 14; },
                "Feld nennt eine Figur, die anderswo steht"},
        Schaden{"HouseSlotStillFull", [](Spiel& s) { s.spieler[1].haus[1].belegt = 1; },
                "Hausplatz passt nicht zu seiner Figur"},
        Schaden{"HomeSlotForgotten", [](Spiel& s) { s.spieler[2].ziel[2].belegt = 0; },
                "Zielplatz hält etwas anderes"},
        Schaden{"WegDisagreesWithField", [](Spiel& s) { s.spieler[1].figur[1].weg = 3; },
                "Weg der Figur passt nicht zu ihrem Feld"},
        Schaden{"FieldClearedBehindTheEnginesBack",
                [](Spiel& s) {
                    // Field, piece and house slot are changed together here, unlike the cases
                    // above, which change a single entry and leave the others contradicting it.
                    // The expected message is therefore a different one.
                    s.feld[12] = TFeld{};
                    s.spieler[1].figur[1] = TFigur{};
                    s.spieler[1].haus[1].belegt = 1;
                },
                "Platz der Figur weicht von ihrem Ort ab"},
        Schaden{"PlaceWithoutFinishing", [](Spiel& s) { s.stat[3].platz = 1, s.platzzahl = 1; },
                "Platzierter Spieler ist nicht fertig"},
        Schaden{"SeatThatDoesNotPlayHasCounts", [](Spiel& s) { s.stat[4].sechser = 1; },
                "Ein Sitz, der nicht spielt, hat Zählerstände"},
        Schaden{"KnockOutsDoNotAddUp", [](Spiel& s) { s.stat[1].gegnerraus = 1; },
                "Geschlagene und erlittene Würfe weichen ab"},
        Schaden{"MoreSixesThanThrows", [](Spiel& s) { s.stat[2].sechser = 1; }, "Mehr Sechsen als Würfe"},
        Schaden{"TurnWithASeatThatDoesNotPlay", [](Spiel& s) { s.amzug = 4; },
                "Am Zug ist ein Sitz, der nicht spielt"}),
    NachName());

}  // namespace
}  // namespace kegelhatz::test
