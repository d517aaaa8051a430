#pragma once
// Random sources. The engine's draws (integer range with the upper end excluded, real range and
// 0-to-1 value with both ends included) go through a replaceable source so that tests can script
// exact draws. The game keeps its own generator (records/MyUtils) on the same interface.
#include <cstdint>
#include <memory>
#include <random>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform integer in [lo, hiExclusive); callers guarantee lo < hiExclusive.
    virtual int64_t intRange(int64_t lo, int64_t hiExclusive) = 0;
    // Uniform real in [lo, hi], both ends possible.
    virtual float floatRange(float lo, float hi) = 0;
    // Uniform real in [0, 1], both ends possible.
    virtual float value01() = 0;
};

class GeneratorSource : public RandomSource {
public:
    explicit GeneratorSource(uint64_t seed) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    int64_t intRange(int64_t lo, int64_t hiExclusive) override;
    float floatRange(float lo, float hi) override;
    float value01() override;

private:
    std::mt19937_64 gen_;
};

// The engine's generator, seeded from the clock at first use.
class Random {
public:
    // Integer in [lo, hiExclusive); lo when hiExclusive is not above lo.
    static int range(int lo, int hiExclusive);
    // Real in [lo, hi], both ends possible.
    static float range(float lo, float hi);
    static float value();
    static void seed(uint64_t s);
    // Installs another source (a scripted one in tests); null restores the generator.
    // Returns the source that was installed before.
    static std::shared_ptr<RandomSource> setSource(std::shared_ptr<RandomSource> source);
    static RandomSource& source();
};

}  // namespace engine
