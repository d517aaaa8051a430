/*
 * Supplies random draws, random positions, local time ticks and id strings. Integer draws go
 * through a replaceable source, which starts as a generator seeded from the steady clock;
 * setSource swaps it and hands back the old one. Ids join a prefix, localTicks and the idSeed
 * counter, so two made in the same tick still differ in the counter.
 */
#include "records/MyUtils.h"
#include "records/WorldState.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>

ZM_WORLD_STATE(MyUtils::idSeed, Run, WorldState::kNotSaved);

namespace {

std::shared_ptr<engine::GeneratorSource>& generator() {
    static auto gen = std::make_shared<engine::GeneratorSource>(
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count()));
    return gen;
}

std::shared_ptr<engine::RandomSource>& installed() {
    static std::shared_ptr<engine::RandomSource> src = generator();
    return src;
}

}  // namespace

int MyUtils::getRandom(int min, int max) {
    if (max <= min)
        return min;
    // The exclusive bound is max + 1, taken in 64 bits so that max = INT_MAX does not overflow.
    return static_cast<int>(installed()->intRange(min, static_cast<int64_t>(max) + 1));
}

std::shared_ptr<engine::RandomSource> MyUtils::setSource(std::shared_ptr<engine::RandomSource> source) {
    auto old = installed();
    installed() = source ? std::move(source) : std::shared_ptr<engine::RandomSource>(generator());
    return old;
}

// Reseeds the built-in generator even while another source is installed; integer draws follow the
// new seed once setSource(nullptr) brings that generator back.
void MyUtils::seed(uint64_t s) {
    generator()->seed(s);
}

// Draws through engine::Random and not through installed().
engine::Vec3 MyUtils::getRandomPos(float radius) {
    const float x = engine::Random::range(-radius, radius);
    const float y = engine::Random::range(-radius, radius);
    return {x, y, 0.0f};
}

int64_t MyUtils::localTicks() {
    // Ticks of the Unix epoch counted from 0001-01-01.
    constexpr int64_t kEpochTicks = 621355968000000000;
    const auto now = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    const int64_t sinceEpoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    // The offset is in seconds, and a second holds 10,000,000 ticks: at UTC+8, 28800 seconds add
    // 288,000,000,000 ticks.
    return kEpochTicks + sinceEpoch + static_cast<int64_t>(local.tm_gmtoff) * 10000000;
}

std::string MyUtils::getUUID(const std::string& pre) {
    // The lock around the counter guards nothing on our one game thread. It wraps back to 1
    // rather than overflow.
    idSeed = idSeed < std::numeric_limits<int>::max() ? idSeed + 1 : 1;
    return pre + std::to_string(localTicks()) + std::to_string(idSeed);
}

std::string MyUtils::getUUID() {
    return getUUID(std::string());
}
