#pragma once
// A random source that writes down every draw asked of it, its bounds both inclusive, and answers
// by a fixed rule (always the low or always the high bound), so that a run's draws can be held
// against a golden list. A draw repeated until it differs from earlier ones (a weapon's distinct
// affixes) never ends under a fixed answer: keep such paths out of a recorded run. Real draws write "real";
// the engine's draws (the quality roll) are written with "engine ".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "records/MyUtils.h"

namespace testing_support {

class RecordingRandom : public engine::RandomSource {
public:
    enum class Answer { Low, High };
    RecordingRandom(std::shared_ptr<std::vector<std::string>> draws, Answer answer, std::string prefix)
        : draws_(std::move(draws)), answer_(answer), prefix_(std::move(prefix)) {}

    int64_t intRange(int64_t lo, int64_t hiExclusive) override {
        draws_->push_back(prefix_ + std::to_string(lo) + ".." + std::to_string(hiExclusive - 1));
        return answer_ == Answer::Low ? lo : hiExclusive - 1;
    }
    float floatRange(float lo, float hi) override {
        draws_->push_back(prefix_ + "real");
        return answer_ == Answer::Low ? lo : hi;
    }
    float value01() override { return floatRange(0.0f, 1.0f); }

private:
    std::shared_ptr<std::vector<std::string>> draws_;
    Answer answer_;
    std::string prefix_;
};

// Installs recording sources for the game's and the engine's draws while it lives.
class RecordedDraws {
public:
    explicit RecordedDraws(RecordingRandom::Answer answer = RecordingRandom::Answer::Low)
        : draws_(std::make_shared<std::vector<std::string>>()) {
        oldGame_ = MyUtils::setSource(std::make_shared<RecordingRandom>(draws_, answer, ""));
        oldEngine_ = engine::Random::setSource(std::make_shared<RecordingRandom>(draws_, answer, "engine "));
    }
    ~RecordedDraws() {
        MyUtils::setSource(oldGame_);
        engine::Random::setSource(oldEngine_);
    }
    RecordedDraws(const RecordedDraws&) = delete;
    RecordedDraws& operator=(const RecordedDraws&) = delete;

    // The draws recorded so far, handed out and forgotten.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(*draws_);
        return out;
    }

private:
    std::shared_ptr<std::vector<std::string>> draws_;
    std::shared_ptr<engine::RandomSource> oldGame_;
    std::shared_ptr<engine::RandomSource> oldEngine_;
};

}  // namespace testing_support
