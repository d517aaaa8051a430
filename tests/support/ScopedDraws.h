#pragma once
// Installs a scripted source for the game's generator (GameDraws) or the engine's draws
// (EngineDraws) for one test, and checks on the way out that every scripted value was used.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "engine/platform/Random.h"
#include "records/MyUtils.h"
#include "support/ScriptedRandom.h"

namespace testing_support {

template <class Generator>
class ScopedDraws {
public:
    explicit ScopedDraws(std::initializer_list<int64_t> ints = {})
        : script_(std::make_shared<ScriptedRandom>()) {
        script_->ints(ints);
        old_ = Generator::setSource(script_);
    }
    ~ScopedDraws() {
        EXPECT_TRUE(script_->exhausted()) << "scripted draws left over";
        Generator::setSource(old_);
    }
    ScopedDraws(const ScopedDraws&) = delete;
    ScopedDraws& operator=(const ScopedDraws&) = delete;

    ScopedDraws& then(std::initializer_list<int64_t> ints) {
        script_->ints(ints);
        return *this;
    }
    int used() const { return script_->draws(); }
    ScriptedRandom& operator*() { return *script_; }
    ScriptedRandom* operator->() { return script_.get(); }

private:
    std::shared_ptr<ScriptedRandom> script_;
    std::shared_ptr<engine::RandomSource> old_;
};

using GameDraws = ScopedDraws<MyUtils>;
using EngineDraws = ScopedDraws<engine::Random>;

}  // namespace testing_support
