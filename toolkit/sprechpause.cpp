#include "sprechpause.h"

#include <algorithm>

namespace kegelhatz {

void Sprechpause::gesagt(int64_t dauer) {
    const int64_t jetzt = uhr_();
    // Behind what still runs; the part beyond the bound is not waited for.
    ende_ = std::min(std::max(ende_, jetzt) + std::max<int64_t>(dauer, 0), jetzt + hoechstens);
}

int64_t Sprechpause::rest() const {
    return std::clamp<int64_t>(ende_ - uhr_(), 0, hoechstens);
}

}  // namespace kegelhatz
