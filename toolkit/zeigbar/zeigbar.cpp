/*
 * Copies the text in one pass from left to right, taking per step one ASCII byte, one complete
 * UTF-8 character or one byte that fits neither, and appends it to the result unchanged or as an
 * escape.
 */
#include "zeigbar.h"

namespace kegelhatz {

std::string zeigbar(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string r;
    auto byte = [&](unsigned char c) {
        r += "\\x";
        r += hex[c >> 4];
        r += hex[c & 15];
    };
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '\n': r += "\\n"; break;
                case '\r': r += "\\r"; break;
                case '\t': r += "\\t"; break;
                case '\\': r += "\\\\"; break;
                default:
                    if (c < 0x20 || c == 0x7f)
                        byte(c);
                    else
                        r += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        // A UTF-8 sequence: its length from the lead byte, then continuation
        // bytes, no overlong forms, no surrogates, nothing past U+10FFFF.
        const int laenge = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 ? 2 : 0;
        // The lead byte's own bits; the loop shifts in six more per continuation byte. 0xc3 0xbc
        // gives 3, then 3 << 6 | 0x3c = 0xfc, an ü.
        char32_t u = laenge == 4 ? c & 7 : laenge == 3 ? c & 15 : c & 31;
        // The length is checked before the loop reads ahead, so a sequence cut off by the text's
        // end is not read past it.
        bool gut = laenge > 0 && i + laenge <= text.size() && c < 0xf5;
        for (int k = 1; gut && k < laenge; ++k) {
            const unsigned char f = static_cast<unsigned char>(text[i + k]);
            gut = (f & 0xc0) == 0x80;
            u = u << 6 | (f & 0x3f);
        }
        gut = gut && !(laenge == 3 && u < 0x800) && !(laenge == 4 && (u < 0x10000 || u > 0x10ffff)) &&
              !(u >= 0xd800 && u <= 0xdfff);
        if (!gut) {
            // Only this one byte is given up, so a good character right behind a broken sequence
            // survives: 0xe2 before an A becomes \xe2 and A.
            byte(c);
            ++i;
            continue;
        }
        // C1 controls, line and paragraph separators and the marks that
        // change the direction of the text around them.
        const bool steuer = u < 0xa0 || u == 0x61c || u == 0x200e || u == 0x200f ||
                            (u >= 0x2028 && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069);
        if (steuer) {
            r += "\\u";
            // Four digits are enough: the largest value escaped here is 0x2069.
            for (int s = 12; s >= 0; s -= 4) r += hex[(u >> s) & 15];
        } else {
            r.append(text.substr(i, static_cast<size_t>(laenge)));
        }
        i += laenge;
    }
    return r;
}

}  // namespace kegelhatz
