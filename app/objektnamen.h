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
inline constexpr const char* tonwahl = "kommentar";
inline constexpr const char* schiene = "spur";
inline constexpr const char* klotz = "klotz";
inline constexpr const char* augenzahl = "augenzahl";
inline constexpr const char* amZugText = "Label1";
inline constexpr const char* kegelrahmen = "Shape4";
inline constexpr const char* kegelAmZug = "DrawGrid2";
inline constexpr const char* aktiverspieler = "aktiverspieler";
inline constexpr const char* wuerfeln = "wuerfeln";
inline constexpr const char* trennlinie = "Shape3";
inline constexpr const char* geworfen = "next";
inline constexpr const char* eineText = "Label2";
inline constexpr const char* wuerfel = "DrawGrid3";
inline constexpr const char* tipsetzen = "tipsetzen";
inline constexpr const char* info = "info";
inline constexpr const char* tonspieler = "MediaPlayer1";
inline constexpr const char* spielende = "stopbutton";
inline constexpr const char* timer = "timer";
// The frame of the keyboard cursor on the board.
inline constexpr const char* tastaturcursor = "tastaturcursor";
}  // namespace spiel

// The start window: a name field and a kind of player per seat.
namespace start {
inline constexpr const char* fenster = "Form2";
inline constexpr const char* nameKopf = "Label6";
inline constexpr const char* artKopf = "Label2";
// The seats' colour labels.
inline constexpr std::array<const char*, 4> farbe = {"Label1", "Label3", "Label4", "Label5"};
inline constexpr std::array<const char*, 4> name = {"name1", "name2", "name3", "name4"};
inline constexpr std::array<const char*, 4> art = {"radio1", "radio2", "radio3", "radio4"};
inline constexpr const char* ok = "ok";
inline constexpr const char* ende = "cancel";
}  // namespace start

// The statistics window: the results table.
namespace statistik {
inline constexpr const char* fenster = "Form3";
// The seats' colour labels beside the table's rows.
inline constexpr std::array<const char*, 4> farbe = {"Label1", "Label2", "Label3", "Label4"};
inline constexpr const char* tabelle = "StringGrid1";
inline constexpr const char* verlauf = "Label5";
inline constexpr const char* weiter = "Button1";
}  // namespace statistik

// The rules F1 shows, over any window: the dialog and its text.
namespace regeln {
inline constexpr const char* fenster = "Spielregeln";
inline constexpr const char* text = "Regeltext";
}  // namespace regeln

}  // namespace kegelhatz::objektname
