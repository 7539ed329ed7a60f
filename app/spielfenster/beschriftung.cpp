#include "beschriftung.h"

namespace kegelhatz::beschriftung {

namespace {
// A report of a throw or a choice sets the hint and the message anew; the
// beginning and a set-up position clear them; the timer's tick that only
// hands the throw to the button, and the answer to "play on?", leave them.
bool neuBeschriftet(const Wurfbericht& b) {
    return b.anlass != Wurfbericht::keiner && b.anlass != Wurfbericht::antwort;
}
}  // namespace

std::optional<std::string_view> hinweis(const Wurfbericht& b) {
    // A finisher's move is hinted once its boxes have closed, with the
    // answer to "play on?"; while they are open the hint stays as the throw
    // left it ("SETZEN" after a choice).
    if (b.anlass == Wurfbericht::antwort && !b.vorbei) return "gesetzt";
    if (!neuBeschriftet(b)) return std::nullopt;
    if (b.rang != 0) return b.anlass == Wurfbericht::wahl ? std::nullopt : std::optional<std::string_view>("");
    if (b.gezogen) return "gesetzt";
    if (b.wahlFaellig) return "SETZEN";
    if (b.verfallen) return "Nicht setzbar!";
    return "";
}

std::optional<std::string> info(const Spiel& s, const Wurfbericht& b) {
    if (!neuBeschriftet(b)) return std::nullopt;
    if (!b.gezogen || b.zug.opfer == 0) return std::string();
    return s.spieler(b.zug.opfer).name + "\ngeworfen.";
}

std::string beginnt(const Spiel& s, const Wurfbericht& b) {
    return s.spieler(b.spieler).name + " würfelt eine " + std::to_string(b.los) + " und beginnt.";
}

std::string platz(const Spiel& s, const Wurfbericht& b) {
    return s.spieler(b.spieler).name + " ist " + std::to_string(b.rang) + ".er";
}

std::string tabellenname(const Statistikzeile& st) {
    return st.art == mensch     ? st.spielername + "  -Men."
           : st.art == computer ? st.spielername + "  -Com."
                                : std::string("  kein Mitspieler");
}

std::array<Statistikzeile, spielerzahl + 1> tabelle(const Spiel& s) {
    std::array<Statistikzeile, spielerzahl + 1> t = s.statistik();
    for (int p = 1; p <= spielerzahl; ++p) t[p].name = tabellenname(t[p]);
    return t;
}

}  // namespace kegelhatz::beschriftung
