#pragma once
// Records the tips that records send through TipNotice while it lives; the popup that was
// installed gets its place back afterwards.
#include <string>
#include <utility>
#include <vector>

#include "records/TipNotice.h"

namespace testing_support {

class CapturedTips {
public:
    CapturedTips() {
        old_ = TipNotice::install(
            [this](const std::string& h, const std::string& c) { tips.emplace_back(h, c); });
    }
    ~CapturedTips() { TipNotice::install(std::move(old_)); }
    CapturedTips(const CapturedTips&) = delete;
    CapturedTips& operator=(const CapturedTips&) = delete;

    // Header and content of each tip, oldest first.
    std::vector<std::pair<std::string, std::string>> tips;

private:
    TipNotice::Shower old_;
};

}  // namespace testing_support
