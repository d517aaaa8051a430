/*
 * Integer and real draws are answered from two separate first-in, first-out queues, so a script
 * fixes the order within each kind but not between them. Failures here are non-fatal: the draw
 * still returns a value and the test runs on. The draw count and the empty-queue check tell a test
 * afterwards how far its script was used.
 */
#pragma once
// A random source that hands out queued values and fails the test on a draw nobody scripted.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/platform/Random.h"

namespace testing_support {

class ScriptedRandom : public engine::RandomSource {
public:
    ScriptedRandom& ints(std::initializer_list<int64_t> values) {
        ints_.insert(ints_.end(), values);
        return *this;
    }
    ScriptedRandom& floats(std::initializer_list<float> values) {
        floats_.insert(floats_.end(), values);
        return *this;
    }

    int64_t intRange(int64_t lo, int64_t hiExclusive) override {
        ++draws_;
        if (ints_.empty()) {
            ADD_FAILURE() << "unscripted integer draw in [" << lo << ", " << hiExclusive << ")";
            return lo;
        }
        const int64_t v = ints_.front();
        ints_.pop_front();
        // A misfit is reported yet returned unclamped: for bounds 0 and 3, a queued 2 passes and a
        // queued 3 fails.
        EXPECT_TRUE(v >= lo && v < hiExclusive)
            << "scripted " << v << " outside [" << lo << ", " << hiExclusive << ")";
        return v;
    }
    float floatRange(float lo, float hi) override {
        ++draws_;
        if (floats_.empty()) {
            ADD_FAILURE() << "unscripted real draw in [" << lo << ", " << hi << "]";
            return lo;
        }
        const float v = floats_.front();
        floats_.pop_front();
        // Unlike the integer draw, hi itself is allowed, so a scripted 1.0 is valid for value01.
        EXPECT_TRUE(v >= lo && v <= hi) << "scripted " << v << " outside [" << lo << ", " << hi << "]";
        return v;
    }
    float value01() override { return floatRange(0.0f, 1.0f); }

    int draws() const { return draws_; }
    bool exhausted() const { return ints_.empty() && floats_.empty(); }

private:
    std::deque<int64_t> ints_;
    std::deque<float> floats_;
    int draws_ = 0;
};

}  // namespace testing_support
