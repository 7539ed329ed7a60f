// The objectNames of every window's controls, as the layout names them.
// Players' automation and the tests find the controls by these names, so
// they stay exactly as they are, whatever the code calls the controls.
#pragma once

#include <array>

namespace kegelhatz::objektname {

// The game window.
namespace spiel {
inline constexpr const char* fenster = "Form1";
inline constexpr const char* brettrahmen = "Shape5";
inline constexpr const char* brett = "DrawGrid1";
inline constexpr const char* automatik = "auto";
inline constexpr const char* ton = "kommentar";
inline constexpr const char* schiene = "spur";
inline constexpr const char* regler = "klotz";
inline constexpr const char* augenzahl = "augenzahl";
inline constexpr const char* amZugText = "Label1";
inline constexpr const char* kegelrahmen = "Shape4";
inline constexpr const char* kegelAmZug = "DrawGrid2";
inline constexpr const char* amZugName = "aktiverspieler";
inline constexpr const char* wuerfeln = "wuerfeln";
inline constexpr const char* trennlinie = "Shape3";
inline constexpr const char* geworfen = "next";
inline constexpr const char* eineText = "Label2";
inline constexpr const char* wuerfel = "DrawGrid3";
inline constexpr const char* hinweis = "tipsetzen";
inline constexpr const char* info = "info";
inline constexpr const char* tonspieler = "MediaPlayer1";
inline constexpr const char* spielende = "stopbutton";
inline constexpr const char* uhr = "timer";
}  // namespace spiel

// The start window: a name field and a kind of player per seat.
namespace start {
inline constexpr std::array<const char*, 4> name = {"name1", "name2", "name3", "name4"};
inline constexpr std::array<const char*, 4> art = {"radio1", "radio2", "radio3", "radio4"};
}  // namespace start

// The statistics window: the results table.
namespace statistik {
inline constexpr const char* tabelle = "StringGrid1";
}  // namespace statistik

}  // namespace kegelhatz::objektname
