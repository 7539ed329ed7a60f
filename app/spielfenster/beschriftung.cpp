#include "beschriftung.h"

namespace kegelhatz::beschriftung {

namespace {
// A report of a throw or a choice sets the hint and the message anew; the
// beginning and a set-up position clear them; the timer's tick that only
// hands the throw to the button leaves them.
bool neuBeschriftet(const Wurfbericht& b) { return b.anlass != Wurfbericht::keiner; }
}  // namespace

std::optional<std::string_view> hinweis(const Wurfbericht& b) {
    if (!neuBeschriftet(b)) return std::nullopt;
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
    return s.spieler(b.spieler).name + " würfelt eine " + std::to_string(b.augen) + " und beginnt.";
}

std::string platz(const Spiel& s, const Wurfbericht& b) {
    return s.spieler(b.spieler).name + " ist " + std::to_string(b.platz) + ".er";
}

std::string tabellenname(const TStatistik& st) {
    return st.art == mensch     ? st.spielername + "  -Men."
           : st.art == computer ? st.spielername + "  -Com."
                                : std::string("  kein Mitspieler");
}

std::array<TStatistik, spielerzahl + 1> tabelle(const Spiel& s) {
    std::array<TStatistik, spielerzahl + 1> t = s.statistik();
    for (int p = 1; p <= spielerzahl; ++p) t[p].name = tabellenname(t[p]);
    return t;
}

}  // namespace kegelhatz::beschriftung
