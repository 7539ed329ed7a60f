#include "bilddateien.h"

#include <array>
#include <string>
#include <string_view>

#include "bildsummen.h"
#include "sitztafel.h"
#include "brettbild.h"

namespace kegelhatz {

namespace {
// Appended piece by piece: g++ 12 warns falsely (-Wrestrict) about a literal
// joined to a std::string with +.
std::string zusammen(std::string_view vorn, std::string_view mitte, std::string_view hinten) {
    std::string s;
    s.reserve(vorn.size() + mitte.size() + hinten.size());
    s.append(vorn).append(mitte).append(hinten);
    return s;
}

// Every id's file: the free field and the die's faces by their own names,
// each seat's pictures from the stem of its colour.
struct Dateinamen {
    std::array<std::string, bild::anzahl + 1> name;
    Dateinamen() {
        name[bild::leer] = "f_ohne.bmp";
        for (int n = 1; n <= bild::wuerfelseiten; ++n) name[bild::wuerfel(n)] = zusammen("w", std::to_string(n), ".bmp");
        for (int p = 1; p <= spielerzahl; ++p) {
            const std::string_view stamm = sitzfarbe(p).stamm;
            name[bild::figur(p)] = zusammen("f_", stamm, ".bmp");
            name[bild::ziel(p)] = zusammen("f_ziel", stamm, ".bmp");
            name[bild::spur(p)] = zusammen("f_", stamm, "hell.bmp");
        }
    }
};
}  // namespace

const char* bilddatei(int id) {
    static const Dateinamen namen;
    return id >= 1 && id <= bild::anzahl ? namen.name[size_t(id)].c_str() : "";
}

const char* bildsumme(int id) {
    const std::string_view datei = bilddatei(id);
    for (const Bildsumme& s : bildsummen)
        if (datei == s.datei) return s.sha256;
    return "";
}

}  // namespace kegelhatz
