#pragma once
// The real game scene with a journal of its start-up: every row of the installed initialiser table
// is wrapped, so that each run of a filled initialiser is written down by name before the real one
// runs. The table is put back afterwards.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "newgame/GameCtrl.h"
#include "support/IsolatedWorld.h"

namespace startup_test {

class StartUpScene : public engine_test::EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr size_t kMaxRows = 64;

    StartUpScene() : real_(GameCtrl::initialisers()) {
        EXPECT_LE(real_.size(), kMaxRows);
        wrapped_ = wrap(std::make_index_sequence<kMaxRows>());
        GameCtrl::installInitialisers(std::span(wrapped_).first(real_.size()));
        ran().clear();
    }
    ~StartUpScene() override { GameCtrl::installInitialisers(real_); }

    // The names of the filled rows, in table order.
    std::vector<std::string> filled() const {
        std::vector<std::string> out;
        for (const GameCtrl::Initialiser& row : real_) {
            if (row.run)
                out.emplace_back(row.name);
        }
        return out;
    }
    // The initialisers run so far, by name.
    static std::vector<std::string>& ran() {
        static std::vector<std::string> names;
        return names;
    }

    engine::Object* find(const std::string& path) const { return engine::find(path, true); }

    testing_support::IsolatedWorld world;

private:
    static inline std::span<const GameCtrl::Initialiser> current_;

    template <size_t I>
    static void row() {
        ran().emplace_back(current_[I].name);
        current_[I].run();
    }
    template <size_t... I>
    std::array<GameCtrl::Initialiser, kMaxRows> wrap(std::index_sequence<I...>) {
        current_ = real_;
        return {GameCtrl::Initialiser{I < real_.size() ? real_[I].name : "",
                                      I < real_.size() && real_[I].run ? &row<I> : nullptr}...};
    }

    std::span<const GameCtrl::Initialiser> real_;
    std::array<GameCtrl::Initialiser, kMaxRows> wrapped_{};
};

}  // namespace startup_test
