// The engine's self-check: silent on every state play can reach (the seeded
// games elsewhere run it after every throw), and naming each kind of damage.
#include <functional>

#include "testspiel.h"

namespace kegelhatz {

// Reaches past the one writer to break what the self-check checks.
struct Eingriff {
    static auto& feld(Spiel& s, int i) { return s.stellung_.feld_[i]; }
    static Figur& figur(Spiel& s, int p, int k) { return s.stellung_.figur_[p][k]; }
    static uint8_t& haus(Spiel& s, int p) { return s.stellung_.imHaus_[p]; }
    static uint8_t& zielslot(Spiel& s, int p, int q) { return s.stellung_.ziel_[p][q]; }
    static Statistikzeile& stat(Spiel& s, int p) { return s.stat_[p]; }
    static uint8_t& platzzahl(Spiel& s) { return s.platzzahl_; }
    static uint8_t& amzug(Spiel& s) { return s.amzug_; }
    static uint8_t& wuerfe(Spiel& s) { return s.wuerfe_; }
    static int32_t& augenzahl(Spiel& s) { return s.augenzahl_; }
};

namespace test {
namespace {

using E = Eingriff;

// One way to damage a valid position, and the message that must follow from it.
struct Schaden {
    const char* name;
    // Writes straight into the engine's data, past the methods that would keep field, piece, house
    // and home in step.
    std::function<void(Spiel&)> anrichten;
    const char* meldung;  // the start of what pruefe() reports
};

class Selbstpruefung : public Brett, public ::testing::WithParamInterface<Schaden> {};

TEST_P(Selbstpruefung, NamesTheBrokenInvariant) {
    stelle("C:12,H,H,H/C:Z2,H,H,H/C:H,H,H,H/- 1 1 0");
    ASSERT_TRUE(stimmig(spiel));
    GetParam().anrichten(spiel);
    const auto fehler = spiel.pruefe();
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->rfind(GetParam().meldung, 0), 0u) << *fehler;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Selbstpruefung,
    ::testing::Values(
        Schaden{"FieldHalfOccupied", [](Spiel& s) { E::feld(s, 12).figur = 0; }, "Feld halb besetzt"},
        Schaden{"FieldNamesAnAbsentPiece", [](Spiel& s) { E::feld(s, 13) = E::feld(s, 12); },
                "Feld nennt eine Figur, die anderswo steht"},
        Schaden{"PieceLeftItsFieldUnsaid", [](Spiel& s) { E::figur(s, 1, 1).pos = 14; },
                "Feld nennt eine Figur, die anderswo steht"},
        Schaden{"HouseSlotStillFull", [](Spiel& s) { E::haus(s, 1) |= 1u << 1; },
                "Hausplatz passt nicht zu seiner Figur"},
        Schaden{"HomeSlotForgotten", [](Spiel& s) { E::zielslot(s, 2, 2) = 0; },
                "Zielplatz hält etwas anderes"},
        Schaden{"WegDisagreesWithField", [](Spiel& s) { E::figur(s, 1, 1).weg = 3; },
                "Weg der Figur passt nicht zu ihrem Feld"},
        Schaden{"FieldClearedBehindTheEnginesBack",
                [](Spiel& s) {
                    E::feld(s, 12) = {};
                    E::figur(s, 1, 1) = Figur{};
                    E::haus(s, 1) |= 1u << 1;
                },
                "Platz der Figur weicht von ihrem Ort ab"},
        Schaden{"PlaceWithoutFinishing", [](Spiel& s) { E::stat(s, 3).rang = 1, E::platzzahl(s) = 1; },
                "Platzierter Spieler ist nicht fertig"},
        Schaden{"SeatThatDoesNotPlayHasCounts", [](Spiel& s) { E::stat(s, 4).sechser = 1; },
                "Ein Sitz, der nicht spielt, hat Zählerstände"},
        Schaden{"KnockOutsDoNotAddUp", [](Spiel& s) { E::stat(s, 1).gegnerraus = 1; },
                "Geschlagene und erlittene Würfe weichen ab"},
        Schaden{"MoreSixesThanThrows", [](Spiel& s) { E::stat(s, 2).sechser = 1; }, "Mehr Sechsen als Würfe"},
        Schaden{"TurnWithASeatThatDoesNotPlay", [](Spiel& s) { E::amzug(s) = 4; },
                "Am Zug ist ein Sitz, der nicht spielt"}),
    NachName());

// The throws left after a six: one for the thrower (also one who has just
// finished with it), or three for the next seat when it moved nothing.
// Never two, and a finished seat is on turn at no other moment.
struct ZugSchaden {
    const char* name;
    const char* zeile;  // a position play reaches
    int wuerfe, augen;  // what the damage makes of the throws left and the last throw
    const char* meldung;
};

class ZugNachSechs : public Brett, public ::testing::WithParamInterface<ZugSchaden> {};

TEST_P(ZugNachSechs, NamesTheImpossibleTurn) {
    stelle(GetParam().zeile);
    ASSERT_TRUE(stimmig(spiel));
    E::wuerfe(spiel) = static_cast<uint8_t>(GetParam().wuerfe);
    E::augenzahl(spiel) = GetParam().augen;
    const auto fehler = spiel.pruefe();
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->rfind(GetParam().meldung, 0), 0u) << *fehler;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZugNachSechs,
    ::testing::Values(
        ZugSchaden{"FinishedSeatWithThreeThrows", "F1:Z1,Z2,Z3,Z4/C:H,H,H,H/-/- 1 1 6", 3, 6,
                   "Am Zug ist ein fertiger Sitz"},
        ZugSchaden{"FinishedSeatAfterAFive", "F1:Z1,Z2,Z3,Z4/C:H,H,H,H/-/- 1 1 6", 1, 5,
                   "Am Zug ist ein fertiger Sitz"},
        ZugSchaden{"TwoThrowsLeftAfterASix", "C:H,H,H,H/C:H,H,H,H/-/- 1 3 6", 2, 6,
                   "Zwei Würfe übrig nach einer Sechs"}),
    NachName());

}  // namespace
}  // namespace test
}  // namespace kegelhatz
