/*
 * Maps an image id to its file name through a table indexed by id, and to that file's checksum by
 * searching the list of sums for the name.
 */
#include "bilddateien.h"

#include <string_view>

#include "bildsummen.h"
#include "spiel.h"

namespace kegelhatz {

// Slot 0 is a filler, so ids starting at 1 index directly; names must stay in id order.
const char* bilddatei(int id) {
    // clang-format off
    static const char* const namen[bild::anzahl + 1] = {
        "",           "f_ohne.bmp",      "w1.bmp",          "w2.bmp",          "w3.bmp",
        "w4.bmp",     "w5.bmp",          "w6.bmp",          "f_rot.bmp",       "f_gelb.bmp",
        "f_gruen.bmp", "f_blau.bmp",     "f_zielrot.bmp",   "f_zielgelb.bmp",  "f_zielgruen.bmp",
        "f_zielblau.bmp", "f_rothell.bmp", "f_gelbhell.bmp", "f_gruenhell.bmp", "f_blauhell.bmp",
    };
    // clang-format on
    return id >= 1 && id <= bild::anzahl ? namen[id] : "";
}

const char* bildsumme(int id) {
    const std::string_view datei = bilddatei(id);
    for (const Bildsumme& s : bildsummen)
        if (datei == s.datei) return s.sha256;
    return "";
}

}  // namespace kegelhatz
