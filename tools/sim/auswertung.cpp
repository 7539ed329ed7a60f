#include "auswertung.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kegelhatz::sim {

void Zeile::dazu(const Zeile& z) {
    spiele += z.spiele;
    for (int i = 1; i <= spielerzahl; ++i) platz[i] += z.platz[i];
    gegnerraus += z.gegnerraus;
    selbstraus += z.selbstraus;
    sechser += z.sechser;
    wuerfe += z.wuerfe;
}

void Auswertung::spielDazu(const std::array<Zeile, spielerzahl + 1>& sitze, int starter, long long wurfzahl) {
    ++spiele;
    ++begonnen[starter];
    // The order of play runs from the starter through the seats that play,
    // seat 4 followed by seat 1, as the game hands the turn on.
    int stelle = 1;
    for (int i = 0, p = starter; i < spielerzahl; ++i, p = p % spielerzahl + 1) {
        if (sitze[p].spiele == 0) continue;
        sitz[p].dazu(sitze[p]);
        zugfolge[stelle++].dazu(sitze[p]);
    }
    if (wurfzahl >= static_cast<long long>(wurfzahlen.size())) wurfzahlen.resize(wurfzahl + 1);
    ++wurfzahlen[wurfzahl];
}

void Auswertung::dazu(const Auswertung& a) {
    spiele += a.spiele;
    wuerfe += a.wuerfe;
    for (int i = 1; i <= spielerzahl; ++i) {
        sitz[i].dazu(a.sitz[i]);
        zugfolge[i].dazu(a.zugfolge[i]);
        begonnen[i] += a.begonnen[i];
    }
    for (int t = 1; t <= 6; ++t) augen[t] += a.augen[t];
    if (a.wurfzahlen.size() > wurfzahlen.size()) wurfzahlen.resize(a.wurfzahlen.size());
    for (size_t n = 0; n < a.wurfzahlen.size(); ++n) wurfzahlen[n] += a.wurfzahlen[n];
}

Intervall wilson(long long treffer, long long n) {
    constexpr double z = 1.959963984540054;  // the normal distribution's 97.5 % point
    const double nn = static_cast<double>(n);
    const double p = static_cast<double>(treffer) / nn;
    const double z2 = z * z;
    const double mitte = (p + z2 / (2 * nn)) / (1 + z2 / nn);
    const double halb = z / (1 + z2 / nn) * std::sqrt(p * (1 - p) / nn + z2 / (4 * nn * nn));
    return {std::max(0.0, mitte - halb), std::min(1.0, mitte + halb)};
}

double chiQuadrat(std::span<const long long> anzahl) {
    double summe = 0;
    for (long long a : anzahl) summe += static_cast<double>(a);
    const double erwartet = summe / static_cast<double>(anzahl.size());
    double x = 0;
    for (long long a : anzahl) {
        const double d = static_cast<double>(a) - erwartet;
        x += d * d / erwartet;
    }
    return x;
}

double chiQuadratP(double x, int freiheitsgrade) {
    if (x <= 0) return 1.0;
    // The upper tail is the regularized incomplete gamma Q(k/2, x/2). For a
    // whole k it is a finite sum: for even k e^(-x/2) times the first k/2
    // terms of the exponential series in x/2; for odd k the tail of one
    // degree, erfc(sqrt(x/2)), plus terms in half powers of x/2.
    const double h = x / 2;
    const bool gerade = freiheitsgrade % 2 == 0;
    double vorn = 0;  // the odd case's tail of one degree
    double term = 1;  // (x/2)^j / j!, or (x/2)^(j-1/2) / Gamma(j+1/2) for odd k
    double j = 0;
    if (!gerade) {
        vorn = std::erfc(std::sqrt(h));
        term = std::sqrt(h) / (std::sqrt(std::numbers::pi) / 2);
        j = 0.5;
    }
    double summe = 0;
    for (int n = 0; n < freiheitsgrade / 2; ++n) {
        summe += term;
        j += 1;
        term *= h / j;
    }
    // e^(-x/2) joins the sum through logarithms: for large x it underflows
    // while the sum grows.
    const double rest = summe > 0 ? std::exp(std::log(summe) - h) : 0.0;
    return std::min(1.0, vorn + rest);
}

double quantil(const std::vector<long long>& haeufigkeit, double q) {
    long long n = 0;
    for (long long a : haeufigkeit) n += a;
    // The value at rank r (0-based) in the sorted list of all values.
    auto wert = [&](long long r) {
        for (size_t v = 0; v < haeufigkeit.size(); ++v) {
            if (r < haeufigkeit[v]) return static_cast<double>(v);
            r -= haeufigkeit[v];
        }
        return static_cast<double>(haeufigkeit.size() - 1);
    };
    const double stelle = q * static_cast<double>(n - 1);
    const long long unten = static_cast<long long>(std::floor(stelle));
    const double a = wert(unten);
    if (unten + 1 >= n) return a;
    return a + (stelle - static_cast<double>(unten)) * (wert(unten + 1) - a);
}

}  // namespace kegelhatz::sim
