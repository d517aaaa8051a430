#pragma once
// Scripts the game's generator for one item test and checks that every scripted value was drawn.
#include <initializer_list>
#include <memory>

#include "records/MyUtils.h"
#include "support/ScriptedRandom.h"

namespace item_test {

class Draws {
public:
    explicit Draws(std::initializer_list<int64_t> ints = {})
        : script_(std::make_shared<testing_support::ScriptedRandom>()) {
        script_->ints(ints);
        old_ = MyUtils::setSource(script_);
    }
    ~Draws() {
        EXPECT_TRUE(script_->exhausted()) << "scripted draws left over";
        MyUtils::setSource(old_);
    }
    Draws& then(std::initializer_list<int64_t> ints) {
        script_->ints(ints);
        return *this;
    }
    int used() const { return script_->draws(); }

private:
    std::shared_ptr<testing_support::ScriptedRandom> script_;
    std::shared_ptr<engine::RandomSource> old_;
};

// Seeds the real generator for a distribution test and restores nothing else.
inline void seedGame(uint64_t s) {
    MyUtils::seed(s);
}

}  // namespace item_test
