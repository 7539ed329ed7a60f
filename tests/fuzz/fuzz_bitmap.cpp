// Any bytes as a bitmap file: the reader refuses them with a reason or
// gives a picture within the edge limit, and the same picture every time
// (a byte taken from uninitialised memory would differ between two runs).
#include <cstdint>
#include <cstdlib>

#include "bmpleser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray datei =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString grund;
    const QImage a = kegelhatz::leseBitmap(datei, &grund);
    if (a.isNull()) {
        if (grund.isEmpty()) std::abort();
        return 0;
    }
    if (a.width() > kegelhatz::groessteBildkante || a.height() > kegelhatz::groessteBildkante)
        std::abort();
    // Something else lies on the heap now; the picture must not change.
    const QImage b = kegelhatz::leseBitmap(datei);
    if (a != b) std::abort();
    return 0;
}
