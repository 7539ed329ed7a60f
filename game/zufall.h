// The game's random numbers: the source it draws from, and the clock-seeded
// generator it uses unless a test or the simulator injects another.
#pragma once

#include <cstdint>

namespace kegelhatz {

// Source of the game's random numbers: uniform integers 0..n-1.
class Zufall {
public:
    virtual ~Zufall() = default;
    virtual uint32_t bis(uint32_t n) = 0;
    // Reseeds from the clock; scripted sources ignore it.
    virtual void neuSaeen() {}
};

class Uhrzufall : public Zufall {
public:
    Uhrzufall();
    explicit Uhrzufall(uint64_t seed);
    uint32_t bis(uint32_t n) override;
    void neuSaeen() override;
    void saeen(uint64_t seed);

private:
    uint64_t s_[2];
    // A generator given a seed stays on it, so seeded games repeat exactly.
    bool fest_ = false;
};

}  // namespace kegelhatz
