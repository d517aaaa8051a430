#pragma once
// The game scene with the new-game wizard open on its naming panel, as the difficulty dialog's
// confirm leaves it, and helpers that press its buttons by path and step the frame loop.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "newgame/GameCtrl.h"
#include "newgame/StartCtrl.h"
#include "records/MyUtils.h"
#include "records/ZongMen.h"
#include "support/IsolatedWorld.h"
#include "support/TitleScreen.h"
#include "world/MapCtrl.h"

namespace wizard_test {

inline constexpr const char* kWizard = "Canvas/start_mb";

// Answers the lowest value of every draw except the ones planned by their position in the
// sequence, and keeps every range it was asked for.
class PlannedDraws : public engine::RandomSource {
public:
    std::map<int, int64_t> at;
    std::vector<std::pair<int64_t, int64_t>> ranges;  // [lo, hi] of each draw
    int64_t intRange(int64_t lo, int64_t hiExclusive) override {
        const int n = static_cast<int>(ranges.size());
        ranges.emplace_back(lo, hiExclusive - 1);
        auto it = at.find(n);
        return it != at.end() ? it->second : lo;
    }
    float floatRange(float lo, float) override { return lo; }
    float value01() override { return 0.0f; }
};

class WizardScene : public engine_test::EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The road of a new game: the scene, the main menu's start, the difficulty dialog's confirm.
    WizardScene() {
        EXPECT_TRUE(engine.loadSceneNow("mainScene"));
        engine.step(kFrame);
        GameCtrl::gameCtrl->startGame();
        testing_support::leaveTitleScreen();
        wizard = StartCtrl::Instance.get();
        EXPECT_NE(wizard, nullptr);
        engine.step(kFrame);
    }

    // The naming panel shown again.
    void open() {
        wizard->showCreateZmMb_cjzm();
        engine.step(kFrame);
    }
    engine::Object* find(const std::string& path) const { return engine::find(path, true); }
    engine::Object* part(const std::string& path) const { return find(std::string(kWizard) + "/" + path); }
    bool shown(const std::string& path) const {
        engine::Object* o = part(path);
        return o != nullptr && o->activeInHierarchy();
    }
    // A press on a wizard button, then a frame.
    void press(const std::string& path) {
        EXPECT_TRUE(engine::ui::Pointer::click(std::string(kWizard) + "/" + path)) << path;
        engine.step(kFrame);
    }
    void typeName(const std::string& name) {
        wizard->zmNameText->setText("");
        EXPECT_TRUE(
            engine::ui::Keyboard::typeText(std::string(kWizard) + "/createzm_mb/shuruk/nametext", name));
        engine.step(kFrame);
    }
    std::string text(const std::string& path) const {
        engine::Object* o = part(path);
        auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->text() : std::string("<no text>");
    }
    void setCount(const std::string& n) { wizard->zmshuliang->setText(n); }
    // Naming and disciple panels passed with `name`.
    void toDisciples(const std::string& name = "青云宗") {
        typeName(name);
        press("createzm_mb/next");
    }
    void toWorld(const std::string& name = "青云宗") {
        toDisciples(name);
        press("createdz_mb/next");
    }
    ZongMen* player() const { return ZongMen::myZongMenOfPlayer.get(); }
    engine::Object* figure(int i) const {
        engine::Object* holder = wizard->diziUi(i)->find("roleui");
        return holder->childCount() > 0 ? holder->child(0) : nullptr;
    }
    engine::Color frameColor(int i) const {
        return wizard->diziUi(i)->getComponent<engine::ui::Image>()->color();
    }

    testing_support::IsolatedWorld world;
    StartCtrl* wizard = nullptr;
};

}  // namespace wizard_test
