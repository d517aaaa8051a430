#pragma once
// Installs a scripted source for the game's generator or the engine's draws for one test, and
// checks on the way out that every scripted value was used.
#include <memory>

#include "engine/platform/Random.h"
#include "records/MyUtils.h"
#include "support/ScriptedRandom.h"

namespace records_test {

class GameDraws {
public:
    GameDraws() : script_(std::make_shared<testing_support::ScriptedRandom>()) {
        old_ = MyUtils::setSource(script_);
    }
    ~GameDraws() {
        EXPECT_TRUE(script_->exhausted()) << "scripted game draws left over";
        MyUtils::setSource(old_);
    }
    testing_support::ScriptedRandom& operator*() { return *script_; }
    testing_support::ScriptedRandom* operator->() { return script_.get(); }

private:
    std::shared_ptr<testing_support::ScriptedRandom> script_;
    std::shared_ptr<engine::RandomSource> old_;
};

class EngineDraws {
public:
    EngineDraws() : script_(std::make_shared<testing_support::ScriptedRandom>()) {
        old_ = engine::Random::setSource(script_);
    }
    ~EngineDraws() {
        EXPECT_TRUE(script_->exhausted()) << "scripted engine draws left over";
        engine::Random::setSource(old_);
    }
    testing_support::ScriptedRandom* operator->() { return script_.get(); }

private:
    std::shared_ptr<testing_support::ScriptedRandom> script_;
    std::shared_ptr<engine::RandomSource> old_;
};

}  // namespace records_test
