// Little-endian fields of a file header, read from a zeroed block of fixed
// size: a header shorter than the block reads as zeros past its end, and
// every field lies in bounds by type, not only by the callers' size checks.
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace kegelhatz {

template <std::size_t N>
class Kopfblock {
public:
    explicit Kopfblock(const QByteArray& daten) {
        std::memcpy(roh_.data(), daten.constData(), std::min(N, std::size_t(daten.size())));
    }

    quint16 u16(std::size_t at) const { return qFromLittleEndian<quint16>(roh_.data() + at); }
    quint32 u32(std::size_t at) const { return qFromLittleEndian<quint32>(roh_.data() + at); }

private:
    std::array<uchar, N> roh_{};
};

}  // namespace kegelhatz
