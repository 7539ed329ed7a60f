/*
 * Turns the totals of a run into a German text report or a JSON document, and formats the progress
 * line. Both writers read the same options and results and take intervals, quantiles and the
 * chi-square test from the shared statistics functions, so their figures agree. The text path
 * makes strings first, collects them row by row in a table and prints once the column widths are
 * known. The JSON path keeps plain numbers and writes null for statistics that have no games or
 * throws behind them.
 */
#include "bericht.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "sitztafel.h"

namespace kegelhatz::sim {

namespace {

constexpr int freiheitsgrade = 5;  // six faces, one total

// German digit grouping: 1.234.567
std::string gruppiert(std::string ziffern) {
    // A leading minus is left out of the count, or -123456 would become -.123.456.
    const size_t anfang = !ziffern.empty() && ziffern[0] == '-' ? 1 : 0;
    // Works from the right, so the positions still to come stay valid: 1234567 gets a dot at 4,
    // then at 1.
    for (size_t i = ziffern.size(); i > anfang + 3; i -= 3) ziffern.insert(i - 3, ".");
    return ziffern;
}

std::string ganz(long long n) { return gruppiert(std::to_string(n)); }

// A decimal comma and grouped digits: 1.234,5
std::string dezimal(double x, int stellen) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, x);
    std::string s = puffer;
    // Only the whole part is grouped. With stellen 0 there is no point, and substr(0, npos) takes
    // the whole text.
    const size_t punkt = s.find('.');
    std::string vorn = gruppiert(s.substr(0, punkt));
    return punkt == std::string::npos ? vorn : vorn + "," + s.substr(punkt + 1);
}

std::string prozent(double anteil) { return dezimal(100 * anteil, 2) + " %"; }

constexpr const char* fehlt = "–";

// Columns of text, the first left-aligned, the others right-aligned.
class Tabelle {
public:
    void zeile(std::vector<std::string> z) { zeilen_.push_back(std::move(z)); }
    void schreibe(std::ostream& out) const {
        // Widths need all rows, hence two passes. Rows may differ in length: the list grows to the
        // longest, new columns starting at width 0.
        std::vector<size_t> breite;
        for (const auto& z : zeilen_) {
            breite.resize(std::max(breite.size(), z.size()));
            for (size_t i = 0; i < z.size(); ++i) breite[i] = std::max(breite[i], textbreite(z[i]));
        }
        for (const auto& z : zeilen_) {
            std::string zeile;
            for (size_t i = 0; i < z.size(); ++i) {
                // Counted in characters, not bytes, or cells with "ä" or "–" would shift the
                // columns. It cannot go below zero, as breite[i] is the column's maximum.
                const std::string luecke(breite[i] - textbreite(z[i]), ' ');
                zeile += i == 0 ? z[i] + luecke : "  " + luecke + z[i];
            }
            out << zeile << '\n';
        }
    }

private:
    std::vector<std::vector<std::string>> zeilen_;
};

// Also the number of place columns, of rows in the order of play, and the n in the even share 1/n.
int mitspieler(const Optionen& opt) {
    return static_cast<int>(std::count(opt.sitze.begin(), opt.sitze.end(), 'C'));
}

// The rows of one split (by seat or by order of play) with their columns.
void zeilenblock(std::ostream& out, const char* titel, int plaetze,
                 const std::vector<std::pair<std::string, const Zeile*>>& zeilen,
                 const std::array<long long, spielerzahl + 1>* begonnen) {
    Tabelle t;
    std::vector<std::string> kopf{titel};
    for (int i = 1; i <= plaetze; ++i) kopf.push_back(std::to_string(i) + ".");
    for (const char* s : {"Siege", "95-%-Intervall", "schlägt", "geschlagen", "Sechser", "6er-Anteil"})
        kopf.push_back(s);
    if (begonnen) kopf.push_back("begann");
    t.zeile(kopf);
    for (size_t r = 0; r < zeilen.size(); ++r) {
        const Zeile& z = *zeilen[r].second;
        std::vector<std::string> c{zeilen[r].first};
        for (int i = 1; i <= plaetze; ++i) c.push_back(ganz(z.platz[i]));
        const double n = static_cast<double>(z.spiele);
        if (z.spiele > 0) {
            // wilson() divides by the number of games, so it is called only when there are some.
            const Intervall w = wilson(z.platz[1], z.spiele);
            c.push_back(prozent(z.platz[1] / n));
            c.push_back(dezimal(100 * w.unten, 2) + " – " + prozent(w.oben));
            c.push_back(dezimal(z.gegnerraus / n, 3));
            c.push_back(dezimal(z.selbstraus / n, 3));
            c.push_back(dezimal(z.sechser / n, 3));
        } else {
            // Five dashes for the five columns from "Siege" to "Sechser", so the row stays as long
            // as the header; the share of sixes follows separately because it depends on throws,
            // not games.
            for (int i = 0; i < 5; ++i) c.push_back(fehlt);
        }
        c.push_back(z.wuerfe > 0 ? prozent(static_cast<double>(z.sechser) / z.wuerfe) : fehlt);
        // Looked up by row, not by seat number: row r reads entry r + 1, so the caller must pack
        // the array in row order.
        if (begonnen) c.push_back(ganz((*begonnen)[static_cast<int>(r) + 1]));
        t.zeile(c);
    }
    t.schreibe(out);
}

// The playing seats' numbers, in seat order.
std::vector<int> spielendeSitze(const Optionen& opt) {
    // The string counts from 0, seats from 1: a 'C' at indexes 0, 1 and 3 gives seats 1, 2 and 4.
    std::vector<int> s;
    for (int p = 1; p <= spielerzahl; ++p)
        if (opt.sitze[p - 1] == 'C') s.push_back(p);
    return s;
}

}  // namespace

size_t textbreite(const std::string& text) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "ä" with two
    // bytes and "–" with three both count as 1.
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return n;
}

std::string fortschrittszeile(long long fertig, long long gesamt, double sekunden) {
    const double rate = sekunden > 0 ? fertig / sekunden : 0.0;
    // The percentage is rounded down by whole-number division: 999 of 1000 shows 99 %, and 100 %
    // appears only when fertig reaches gesamt.
    std::string z = ganz(fertig) + " von " + ganz(gesamt) + " Spielen (" +
                    std::to_string(gesamt > 0 ? fertig * 100 / gesamt : 100) + " %), " +
                    ganz(std::llround(rate)) + " Spiele/s";
    // Without a rate there is nothing to divide by, and the estimate is left out.
    if (rate > 0) {
        const long long rest = std::llround((gesamt - fertig) / rate);
        char puffer[32];
        // Hours appear only from 3600 seconds on: 3725 gives 1:02:05, 65 gives 1:05.
        if (rest >= 3600)
            std::snprintf(puffer, sizeof puffer, "%lld:%02lld:%02lld", rest / 3600, rest / 60 % 60, rest % 60);
        else
            std::snprintf(puffer, sizeof puffer, "%lld:%02lld", rest / 60, rest % 60);
        z += ", noch etwa ";
        z += puffer;
    }
    return z;
}

void schreibeTabelle(std::ostream& out, const Optionen& opt, const Ergebnis& e) {
    const int n = mitspieler(opt);
    out << "Ergebnisse aus " << ganz(e.spiele) << (e.spiele == 1 ? " Spiel" : " Spielen") << " (Sitze "
        << opt.sitze << ", "
        << (opt.start ? "Spieler " + std::to_string(opt.start) + " beginnt immer" : std::string("Beginner ausgelost"))
        << (opt.wuerfelGegeben ? ", Würfe vorgegeben" : "") << ", Seed " << e.seed << ")\n";
    if (opt.wuerfelGegeben && e.spiele == 0)
        out << "Die vorgegebenen Würfe gingen vor dem Ende des Spiels aus; es zählt nur bei den Augen.\n";
    out << '\n';

    // The rows point into e instead of copying its counts; e outlives both lists.
    std::vector<std::pair<std::string, const Zeile*>> sitze, folge;
    for (int p : spielendeSitze(opt)) sitze.emplace_back(std::to_string(p) + " " + std::string(sitzfarbe(p).klein), &e.sitz[p]);
    for (int i = 1; i <= n; ++i)
        folge.emplace_back(i == 1 ? std::string("beginnt") : std::to_string(i) + ". am Zug", &e.zugfolge[i]);
    // Packs the starts into row order for zeilenblock(): with seats 2 and 4 playing, entry 1 holds
    // seat 2's starts and entry 2 seat 4's.
    std::array<long long, spielerzahl + 1> begonnen{};
    {
        int r = 1;
        for (int p : spielendeSitze(opt)) begonnen[r++] = e.begonnen[p];
    }
    zeilenblock(out, "Sitz", n, sitze, &begonnen);
    out << '\n';
    // No column of starts here, since the first row is the starting player itself.
    zeilenblock(out, "Zugfolge", n, folge, nullptr);
    out << "\n1. bis " << n << ".: wie oft so beendet. Siege: Anteil der 1. Plätze mit 95-%-Intervall (Wilson).\n"
        << "schlägt, geschlagen, Sechser: je Spiel. 6er-Anteil: Sechser unter den eigenen Würfen (gleich verteilt: 16,67 %).\n"
        << "Ohne Vor- oder Nachteil von Sitz und Zugfolge gewönne jeder " << prozent(1.0 / n) << " der Spiele.\n\n";

    Tabelle w;
    w.zeile({"Würfe je Spiel", "Mittel", "Median", "5-%-Quantil", "95-%-Quantil", "Maximum"});
    if (e.spiele > 0) {
        long long summe = 0;
        // Each length counts as often as it occurred: two games of 40 throws and one of 70 sum to
        // 150, a mean of 50,0.
        for (size_t k = 0; k < e.wurfzahlen.size(); ++k) summe += static_cast<long long>(k) * e.wurfzahlen[k];
        // The maximum is the last index, because spielDazu() grows the list just far enough for
        // the longest game.
        w.zeile({"", dezimal(static_cast<double>(summe) / e.spiele, 1), dezimal(quantil(e.wurfzahlen, 0.5), 1),
                 dezimal(quantil(e.wurfzahlen, 0.05), 1), dezimal(quantil(e.wurfzahlen, 0.95), 1),
                 ganz(static_cast<long long>(e.wurfzahlen.size()) - 1)});
    } else {
        w.zeile({"", fehlt, fehlt, fehlt, fehlt, fehlt});
    }
    w.schreibe(out);
    out << '\n';

    Tabelle a;
    std::vector<std::string> kopf{"Augen"}, anzahl{"Anzahl"}, anteil{"Anteil"};
    for (int t = 1; t <= 6; ++t) {
        kopf.push_back(std::to_string(t));
        anzahl.push_back(ganz(e.augen[t]));
        anteil.push_back(e.wuerfe > 0 ? prozent(static_cast<double>(e.augen[t]) / e.wuerfe) : fehlt);
    }
    kopf.push_back("zusammen");
    anzahl.push_back(ganz(e.wuerfe));
    anteil.push_back(e.wuerfe > 0 ? prozent(1.0) : fehlt);
    a.zeile(kopf);
    a.zeile(anzahl);
    a.zeile(anteil);
    a.schreibe(out);
    // With no throws the expected count would be 0 and the statistic 0 divided by 0.
    if (e.wuerfe > 0) {
        // Entry 0 is no face. Left in, it would count as a seventh face that never came up,
        // lowering the expected count and raising the statistic.
        const double x = chiQuadrat(std::span(e.augen).subspan(1));
        const double p = chiQuadratP(x, freiheitsgrade);
        // A p below 0,0001 is given as a bound, as four decimals could show it as 0,0000.
        out << "Chi-Quadrat-Test auf gleich verteilte Augen: χ² = " << dezimal(x, 2) << " bei "
            << freiheitsgrade << " Freiheitsgraden, " << (p < 0.0001 ? "p < 0,0001" : "p = " + dezimal(p, 4)) << '\n'
            << (p < 0.01 ? "Die Augen sind sehr wahrscheinlich nicht gleich verteilt (p < 0,01).\n"
                         : "Kein Anzeichen für ungleich verteilte Augen (p ≥ 0,01).\n");
    }
}

void schreibeJson(std::ostream& out, const Optionen& opt, const Ergebnis& e) {
    using Json = nlohmann::ordered_json;
    // j comes with the row's identifying keys already set; the ordered JSON type keeps them in
    // front of the counts added here.
    auto zeile = [](Json j, const Zeile& z) {
        j["spiele"] = z.spiele;
        // Four entries even when fewer seats play, unlike the table, which shows only the places
        // that can occur.
        j["plaetze"] = {z.platz[1], z.platz[2], z.platz[3], z.platz[4]};
        j["siege"] = z.platz[1];
        if (z.spiele > 0) {
            const Intervall w = wilson(z.platz[1], z.spiele);
            j["siegquote"] = static_cast<double>(z.platz[1]) / z.spiele;
            j["wilson95"] = {w.unten, w.oben};
        } else {
            j["siegquote"] = nullptr;
            j["wilson95"] = nullptr;
        }
        j["gegnerraus"] = z.gegnerraus;
        j["selbstraus"] = z.selbstraus;
        j["sechser"] = z.sechser;
        j["wuerfe"] = z.wuerfe;
        return j;
    };

    Json j;
    j["format"] = 1;
    Json o;
    o["sitze"] = opt.sitze;
    // A start of 0 means the starter is drawn by lot, and is written as null.
    o["start"] = opt.start ? Json(opt.start) : Json(nullptr);
    o["seed"] = e.seed;
    o["seed_gegeben"] = opt.seed.has_value();
    // The number of games asked for; the top-level "spiele" holds the number finished.
    o["spiele"] = opt.spiele;
    o["jobs"] = opt.jobs;
    o["wuerfel"] = opt.wuerfelGegeben ? Json(opt.wuerfel) : Json(nullptr);
    j["optionen"] = o;
    j["spiele"] = e.spiele;
    // Fewer games than asked for: a signal or the self-check stopped the run.
    j["vollstaendig"] = e.spiele == opt.spiele;
    // The key is present only when the run was stopped with a reason.
    if (!e.abbruch.empty()) j["abbruch"] = e.abbruch;
    j["wuerfe"] = e.wuerfe;
    j["sekunden"] = e.sekunden;
    j["spiele_pro_sekunde"] = e.sekunden > 0 ? e.spiele / e.sekunden : 0.0;

    j["sitze"] = Json::array();
    for (int p : spielendeSitze(opt)) {
        Json s = zeile(Json{{"sitz", p}, {"farbe", std::string(sitzfarbe(p).klein)}}, e.sitz[p]);
        s["begonnen"] = e.begonnen[p];
        j["sitze"].push_back(s);
    }
    j["zugfolge"] = Json::array();
    for (int i = 1; i <= mitspieler(opt); ++i) j["zugfolge"].push_back(zeile(Json{{"stelle", i}}, e.zugfolge[i]));

    Json w;
    if (e.spiele > 0) {
        long long summe = 0;
        Json haeufigkeit = Json::array();
        for (size_t k = 0; k < e.wurfzahlen.size(); ++k) {
            summe += static_cast<long long>(k) * e.wurfzahlen[k];
            // Pairs of throws and games, only for lengths that occurred, so readers must not take
            // the position in the array for the length.
            if (e.wurfzahlen[k] > 0) haeufigkeit.push_back({k, e.wurfzahlen[k]});
        }
        w["mittel"] = static_cast<double>(summe) / e.spiele;
        w["median"] = quantil(e.wurfzahlen, 0.5);
        w["p5"] = quantil(e.wurfzahlen, 0.05);
        w["p95"] = quantil(e.wurfzahlen, 0.95);
        // Needs at least one counted game: on an empty list the unsigned size() - 1 would wrap
        // round to a huge number.
        w["max"] = e.wurfzahlen.size() - 1;
        w["haeufigkeit"] = haeufigkeit;
    } else {
        // The same keys as with games, so a reader finds them in either case.
        for (const char* k : {"mittel", "median", "p5", "p95", "max"}) w[k] = nullptr;
        w["haeufigkeit"] = Json::array();
    }
    j["wurfzahl"] = w;

    Json a;
    a["anzahl"] = Json::array();
    for (int t = 1; t <= 6; ++t) a["anzahl"].push_back(e.augen[t]);
    a["freiheitsgrade"] = freiheitsgrade;
    if (e.wuerfe > 0) {
        const double x = chiQuadrat(std::span(e.augen).subspan(1));
        a["chi2"] = x;
        a["p"] = chiQuadratP(x, freiheitsgrade);
    } else {
        a["chi2"] = nullptr;
        a["p"] = nullptr;
    }
    j["augen"] = a;

    // dump() without an indent puts the whole document on one line.
    out << j.dump() << '\n';
}

}  // namespace kegelhatz::sim
