#include "records/MyUtils.h"

#include <chrono>
#include <cstdint>

namespace {

std::shared_ptr<engine::GeneratorSource>& generator() {
    static auto gen = std::make_shared<engine::GeneratorSource>(static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count()));
    return gen;
}

std::shared_ptr<engine::RandomSource>& installed() {
    static std::shared_ptr<engine::RandomSource> src = generator();
    return src;
}

}  // namespace

int MyUtils::getRandom(int min, int max) {
    if (max <= min) return min;
    // The exclusive bound is max + 1, taken in 64 bits so that max = INT_MAX does not overflow.
    return static_cast<int>(installed()->intRange(min, static_cast<int64_t>(max) + 1));
}

std::shared_ptr<engine::RandomSource> MyUtils::setSource(std::shared_ptr<engine::RandomSource> source) {
    auto old = installed();
    installed() = source ? std::move(source) : std::shared_ptr<engine::RandomSource>(generator());
    return old;
}

void MyUtils::seed(uint64_t s) { generator()->seed(s); }
