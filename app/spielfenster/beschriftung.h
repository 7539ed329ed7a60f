// What the game window writes: the hints under the die, the capture
// message, the boxes of a game's beginning and of a finisher, and the
// results table's row names. The one place where these texts are worded;
// the engine reports the facts (wurfbericht.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "spiel.h"
#include "wurfbericht.h"

namespace kegelhatz::beschriftung {

// The hint `tipsetzen` after a report ("SETZEN" while a choice is due,
// "gesetzt" after a move, a finisher's once its boxes have closed, "Nicht
// setzbar!" after a six that brought nothing); nothing when the report
// leaves the hint as it was.
std::optional<std::string_view> hinweis(const Wurfbericht& b);
// The message `info` after a report: whose piece was knocked out, on two
// lines; nothing when the report leaves it as it was.
std::optional<std::string> info(const Spiel& s, const Wurfbericht& b);
// "Anna würfelt eine 5 und beginnt."
std::string beginnt(const Spiel& s, const Wurfbericht& b);
// "Anna ist 1.er"
std::string platz(const Spiel& s, const Wurfbericht& b);
inline constexpr std::string_view weiterspielen = "Weiterspielen?";
// The results table's name of seat p: "Anna  -Men.", "Bert  -Com.",
// "  kein Mitspieler".
std::string tabellenname(const Statistikzeile& st);
// The statistics with their row names, as the results window shows them.
std::array<Statistikzeile, spielerzahl + 1> tabelle(const Spiel& s);

}  // namespace kegelhatz::beschriftung
