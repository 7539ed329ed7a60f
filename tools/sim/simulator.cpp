#include "simulator.h"

#include <charconv>
#include <chrono>
#include <ostream>

#include "skriptzufall.h"
#include "spiel.h"

namespace kegelhatz::sim {

namespace {

// The whole text is a number of type T.
template <class T>
bool zahl(const std::string& s, T& wert) {
    const char* ende = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), ende, wert);
    return ec == std::errc() && ptr == ende && !s.empty();
}

void orte(std::ostream& out, const Spiel& s) {
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 4; ++k) {
            const TFigur& f = s.spieler[p].figur[k];
            if (f.ort == imHaus)
                out << " H";
            else if (f.ort == aufBahn)
                out << " T" << int(f.pos);
            else
                out << " Z" << int(f.pos);
        }
}

}  // namespace

std::optional<Optionen> lies(const std::vector<std::string>& args, std::string& fehler) {
    Optionen o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--trace") {
            o.trace = true;
            continue;
        }
        if (a == "--pruefen") {
            o.pruefen = true;
            continue;
        }
        if (a != "--seats" && a != "--start" && a != "--dice" && a != "--seed" && a != "--games") {
            fehler = "unknown option: " + a;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            fehler = a + " needs a value";
            return std::nullopt;
        }
        const std::string& v = args[++i];
        if (a == "--seats") {
            if (v.size() != 4 || v.find_first_not_of("C-") != std::string::npos) {
                fehler = "--seats takes four characters C or -: " + v;
                return std::nullopt;
            }
            o.sitze = v;
        } else if (a == "--start") {
            long long n = 0;
            if (!zahl(v, n) || n < 1 || n > 4) {
                fehler = "--start takes a player 1..4: " + v;
                return std::nullopt;
            }
            o.start = static_cast<int>(n);
        } else if (a == "--dice") {
            o.wuerfel.clear();
            o.wuerfelGegeben = true;
            size_t von = 0;
            while (von <= v.size()) {
                size_t bis = v.find(',', von);
                if (bis == std::string::npos) bis = v.size();
                long long n = 0;
                if (!zahl(v.substr(von, bis - von), n) || n < 1 || n > 6) {
                    fehler = "--dice takes throws 1..6: " + v.substr(von, bis - von);
                    return std::nullopt;
                }
                o.wuerfel.push_back(static_cast<int>(n));
                von = bis + 1;
            }
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!zahl(v, n)) {
                fehler = "--seed takes a number: " + v;
                return std::nullopt;
            }
            o.seed = n;
        } else {
            long long n = 0;
            if (!zahl(v, n) || n < 1) {
                fehler = "--games takes a number of at least 1: " + v;
                return std::nullopt;
            }
            o.spiele = n;
        }
    }
    if (o.sitze.find('C') == std::string::npos) {
        fehler = "--seats needs at least one playing seat: " + o.sitze;
        return std::nullopt;
    }
    if (o.start != 0 && o.sitze[o.start - 1] != 'C') {
        fehler = "--start names a seat that does not play: " + std::to_string(o.start);
        return std::nullopt;
    }
    if (o.wuerfelGegeben && o.spiele > 1) {
        fehler = "--dice cannot be used with --games above 1";
        return std::nullopt;
    }
    return o;
}

Ergebnis spiele(const Optionen& opt, std::ostream& out) {
    Uhrzufall zufall = opt.seed ? Uhrzufall(*opt.seed) : Uhrzufall();
    Skriptzufall liste;
    liste.wuerfe(opt.wuerfel);
    Spiel spiel(zufall);  // no window
    if (opt.wuerfelGegeben) spiel.setzeWurfquelle(liste);
    // Every throw comes from the timer, as in a window set to "voll".
    spiel.modus = voll;
    spiel.ton = false;
    const std::array<Sitz, 4> sitze = *sitzeAus(opt.sitze);

    Ergebnis e;
    const auto t0 = std::chrono::steady_clock::now();
    for (long long g = 0; g < opt.spiele; ++g) {
        spiel.init(sitze);
        if (opt.start != 0) spiel.amzug = static_cast<uint8_t>(opt.start);
        bool fertig = true;
        while (spiel.ende == 0) {
            if (opt.wuerfelGegeben && liste.leer()) {
                fertig = false;
                break;
            }
            const uint8_t werfer = spiel.amzug;
            const uint8_t platzVorher = spiel.platzzahl;
            if (!spiel.naechsterWurf()) break;  // cannot happen with computer seats only
            if (opt.pruefen)
                if (auto f = spiel.pruefe()) {
                    e.fehler = "game " + std::to_string(g + 1) + ", throw " + std::to_string(spiel.wurfzahl) + ": " + *f;
                    fertig = false;
                    break;
                }
            if (opt.trace) {
                out << spiel.wurfzahl << ' ' << int(werfer) << ' ' << spiel.augenzahl << ' '
                    << int(spiel.gesetzt);
                orte(out, spiel);
                out << '\n';
                if (spiel.platzzahl != platzVorher)
                    out << "platz " << int(werfer) << ' ' << spiel.stat[werfer].platz << '\n';
            }
        }
        e.wuerfe += spiel.wurfzahl;
        if (!fertig) break;
        ++e.spiele;
        if (opt.trace) {
            out << "ende\n";
            for (int p = 1; p <= 4; ++p)
                out << "stat " << p << ' ' << spiel.stat[p].platz << ' ' << spiel.stat[p].gegnerraus
                    << ' ' << spiel.stat[p].selbstraus << ' ' << spiel.stat[p].sechser << '\n';
            out << "wurfzahl " << spiel.wurfzahl << '\n';
        }
    }
    e.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return e;
}

}  // namespace kegelhatz::sim
