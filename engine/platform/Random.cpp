/*
 * Sends the static draws of Random to whichever source is installed, and supplies the default one,
 * a 64-bit Mersenne Twister. The default generator is held apart from the installed source, so it
 * outlives a replacement and comes back with its state intact.
 */
#include "engine/platform/Random.h"

#include <chrono>

namespace engine {

int64_t GeneratorSource::intRange(int64_t lo, int64_t hiExclusive) {
    if (hiExclusive <= lo) return lo;
    // The distribution includes both bounds, hence the minus one.
    std::uniform_int_distribution<int64_t> d(lo, hiExclusive - 1);
    return d(gen_);
}

float GeneratorSource::floatRange(float lo, float hi) {
    // Written as a negation so that a NaN bound also returns lo.
    if (!(hi > lo)) return lo;
    // 24 random bits over [0, 2^24] so that both ends can come out exactly.
    const int64_t bits = intRange(0, (int64_t{1} << 24) + 1);
    // Drawing 2^23 gives t = 0.5, so a range of 2 to 4 yields 3.
    const double t = static_cast<double>(bits) / static_cast<double>(int64_t{1} << 24);
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * t);
}

float GeneratorSource::value01() { return floatRange(0.0f, 1.0f); }

namespace {

std::shared_ptr<GeneratorSource>& generator() {
    static auto gen = std::make_shared<GeneratorSource>(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return gen;
}

std::shared_ptr<RandomSource>& installed() {
    static std::shared_ptr<RandomSource> src = generator();
    return src;
}

}  // namespace

int Random::range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return static_cast<int>(installed()->intRange(lo, hiExclusive));
}

float Random::range(float lo, float hi) { return installed()->floatRange(lo, hi); }

float Random::value() { return installed()->value01(); }

// Reseeds the built-in generator even while another source is installed; the seed does not go to
// that source.
void Random::seed(uint64_t s) { generator()->seed(s); }

std::shared_ptr<RandomSource> Random::setSource(std::shared_ptr<RandomSource> source) {
    auto old = installed();
    installed() = source ? std::move(source) : std::shared_ptr<RandomSource>(generator());
    return old;
}

RandomSource& Random::source() { return *installed(); }

}  // namespace engine
