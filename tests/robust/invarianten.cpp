/*
 * Judges a throw by comparing two snapshots of where the pieces stand, one from before it and one
 * from after; a broken rule comes back as text, and empty text means none was found.
 */
#include "invarianten.h"

namespace kegelhatz::test {

namespace {

QString text(const char* was, int a = -1, int b = -1) {
    QString t = QString::fromUtf8(was);
    if (a >= 0) t += QStringLiteral(" [%1]").arg(a);
    if (b >= 0) t += QStringLiteral(" [%1]").arg(b);
    return t;
}

}  // namespace

Standorte standorteVon(const Spiel& s) {
    Standorte st;
    for (size_t p = 1; p <= 4; ++p)
        for (size_t k = 1; k <= 4; ++k)
            st.platz[p][k] = {s.stellung().figur(p, k).ort, s.stellung().figur(p, k).pos};
    return st;
}

QString pruefeSpiel(const Spiel& s) {
    return QString::fromStdString(s.pruefe().value_or(std::string()));
}

QString pruefeZug(const Standorte& vorher, const Standorte& nachher, uint8_t werfer, bool* bewegt) {
    int eigene = 0, fremde = 0;
    for (size_t p = 1; p <= 4; ++p)
        for (size_t k = 1; k <= 4; ++k) {
            const auto& a = vorher.platz[p][k];
            const auto& b = nachher.platz[p][k];
            if (a == b) continue;
            if (p == werfer) {
                ++eigene;
                continue;
            }
            ++fremde;
            // Element 0 is ort: another player's piece may only go from track to house, so one
            // that leaves a home slot fails.
            if (a[0] != aufBahn || b[0] != imHaus)
                return text("another player's piece moved by itself", int(p), int(k));
        }
    if (bewegt) *bewegt = eigene > 0;
    if (eigene > 1) return text("pieces of the thrower moved for one throw", eigene);
    if (fremde > 1) return text("pieces knocked out by one move", fremde);
    // Decided after the loop, because a victim with a lower player number than the thrower is met
    // before the thrower's own move.
    if (fremde == 1 && eigene == 0) return text("knocked out without a move");
    return {};
}

}  // namespace kegelhatz::test
