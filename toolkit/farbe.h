// Colours in the game come as 32-bit $00BBGGRR values (red in the low byte);
// these two helpers convert between that form and QColor.
#pragma once

#include <QColor>
#include <cstdint>

namespace kegelhatz {

inline QColor alsQColor(uint32_t bbggrr) {
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

inline uint32_t alsBbggrr(const QColor& c) {
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

}  // namespace kegelhatz
