// The screen fader of the real scene at a fixed frame time: the fade-in of every load, the
// fade-out before a scene change (also from a paused game), real time at every game speed, the missing image,
// and a cover that never takes a click.
#include "world/FadeInOutCtrl.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "newgame/GameCtrl.h"
#include "newgame/StartUpScene.h"

namespace {

using engine::ui::Pointer;

// The constructor loads the scene, so each test starts with a load count of one and that load's
// fade-in still to run.
class Fader : public startup_test::StartUpScene {
protected:
    Fader() {
        EXPECT_TRUE(engine.loadSceneNow("mainScene"));
        fader = engine::find("root")->getComponent<FadeInOutCtrl>();
    }
    // The alpha the image is drawn with, read apart from the fader's own alpha field so that a
    // test can check that the two agree.
    float shown() const { return fader->fadeImg->color().a; }
    // Frames at the fixed step until `done` holds; -1 when it never does within `limit`.
    template <class F>
    int framesUntil(F done, int limit = 600) {
        // The step comes before the check, so a condition that already holds still costs one frame
        // and returns 1. The -1 of a timeout fails the lower bounds below.
        for (int n = 1; n <= limit; ++n) {
            engine.step(kFrame);
            if (done())
                return n;
        }
        return -1;
    }

    // Not owned: it points into the scene loaded by the constructor, so it must not be read once
    // another load has replaced that scene.
    FadeInOutCtrl* fader = nullptr;
};

TEST_F(Fader, EachLoadFadesInFromBlackInAboutASecond) {
    ASSERT_NE(fader, nullptr);
    EXPECT_FLOAT_EQ(fader->alpha, 1.0f);
    EXPECT_FLOAT_EQ(shown(), 1.0f) << "the scene comes up black";
    const engine::Color c = fader->fadeImg->color();
    EXPECT_EQ(c.r + c.g + c.b, 0.0f);
    // Taken while the fade-in still runs, so its routine is in this number and the count at the
    // end must be one lower.
    const size_t routines = engine.routineCount();
    const int frames = framesUntil([&] { return fader->alpha <= 0.0f; });
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
    EXPECT_FLOAT_EQ(shown(), 0.0f);
    steps(1, kFrame);
    EXPECT_EQ(engine.routineCount(), routines - 1) << "the routine ends once the screen is clear";
}

TEST_F(Fader, FadeOutToSceneFromAPausedGameRunsAboutASecondThenLoadsTheGameScene) {
    // The fade-in needs at most 61 frames, so after 70 the fade-out starts from a clear screen.
    steps(70, kFrame);
    engine::Time::setTimeScale(0.0f);
    GameCtrl::FadeOutToScene(GameCtrl::gameScene);
    // The call itself sets the time scale back to 1, before a frame has run.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(fader->nextSceneName, "mainScene");
    float last = shown();
    bool rising = true;
    const int frames = framesUntil([&] {
        // The game scene has the same name as the current one, so only the load count tells that
        // the change happened. It is checked before shown(), which would read the fader of the
        // replaced scene.
        if (engine.sceneLoadCount() == 2)
            return true;
        rising = rising && shown() >= last;
        last = shown();
        return false;
    });
    EXPECT_TRUE(rising);
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 62);
    EXPECT_EQ(engine.scene().name(), "mainScene");
    EXPECT_TRUE(GameCtrl::menu->activeSelf()) << "the new scene shows its main menu";
}

TEST_F(Fader, AFadeOutBegunWhileTheSceneFadesInTakesOver) {
    steps(10, kFrame);
    ASSERT_GT(fader->alpha, 0.5f);
    GameCtrl::FadeOutToScene(GameCtrl::gameScene);
    const int frames = framesUntil([&] { return engine.sceneLoadCount() == 2; });
    // The fade-out takes its full second although the screen is still mostly black. One that went
    // on from the current alpha would need only a few frames and fail here.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 62);
}

TEST_F(Fader, AFaderWithAButtonFadesOutToItsNextSceneOnAClick) {
    steps(70, kFrame);
    engine::Object* canvas = engine.createObject("buttonfader");
    canvas->addComponent<engine::ui::Canvas>();
    // Switched off while it is put together, so that the fader wakes with its image, button and
    // next scene already set. Waking is when it adds its click listener, counted below.
    canvas->setActive(false);
    engine::Object* btn = engine.createObject("btn", canvas);
    btn->addComponent<engine::ui::RectTransform>()->setSizeDelta({200, 80});
    btn->addComponent<engine::ui::Image>();
    auto* button = btn->addComponent<engine::ui::Button>();
    engine::Object* cover = engine.createObject("cover", canvas);
    cover->addComponent<engine::ui::RectTransform>();
    auto* own = canvas->addComponent<FadeInOutCtrl>();
    own->fadeImg = cover->addComponent<engine::ui::Image>();
    own->sceneBtn = button;
    own->nextSceneName = "mainScene";
    canvas->setActive(true);
    EXPECT_EQ(button->onClick.count(), 1);
    EXPECT_FALSE(own->fadeImg->raycastTarget()) << "set aside from the pointer when it wakes";
    steps(70, kFrame);
    ASSERT_TRUE(Pointer::click("buttonfader/btn"));
    const int frames = framesUntil([&] { return engine.sceneLoadCount() == 2; });
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 62);
}

// An interface fade runs on real time: a second at any game speed, paused included.
TEST_F(Fader, AFadeTakesASecondOfRealTimeAtEveryGameSpeed) {
    int loads = 1;
    for (const float scale : {0.0f, 5.0f}) {
        // Each round begins in a freshly loaded scene, whose own fade-in has to finish first.
        steps(70, kFrame);
        engine::Time::setTimeScale(scale);
        // The fader is looked up again because the fixture's pointer belongs to the first scene.
        // It is called directly because FadeOutToScene would set the time scale back to 1 and hide
        // what is tested.
        GameCtrl::gameCtrl->object()
            .getComponent<FadeInOutCtrl>()
            ->setNextScene(GameCtrl::gameScene)
            .toNextScene();
        const int frames = framesUntil([&] { return engine.sceneLoadCount() == loads + 1; });
        // On game time the fade would not end at scale 0, giving -1, and would take about 12
        // frames at scale 5.
        EXPECT_GE(frames, 59) << "at " << scale;
        EXPECT_LE(frames, 62) << "at " << scale;
        ++loads;
        engine::Time::setTimeScale(1.0f);
    }
}

TEST_F(Fader, TheBlackCoverNeverTakesAClick) {
    steps(2, kFrame);
    ASSERT_GT(shown(), 0.9f);
    const auto centre = Pointer::centerOf("root/menu/btns/kaishiyouxi");
    ASSERT_TRUE(centre);
    for (engine::Object* o : engine::ui::Raycaster::hitAll(engine.scene(), *centre))
        EXPECT_NE(o->name(), "fader");
    ASSERT_TRUE(Pointer::click("root/menu/btns/kaishiyouxi")) << "the menu button under the cover is hit";
    // The open dialog shows that the click had its effect and did not merely find a target.
    EXPECT_TRUE(engine::find("root/nanyidumb", true)->activeSelf());
    EXPECT_FALSE(fader->fadeImg->raycastTarget());
}

TEST_F(Fader, WithoutItsImageTheFadeStopsWithAnErrorButTheSceneChangeStillHappens) {
    steps(70, kFrame);
    // Removed at once, so the image is already gone when the fade is asked for.
    engine::destroyImmediate(engine::find("root/fader"));
    {
        auto allow = log.expectErrors();
        fader->setNextScene(GameCtrl::gameScene).toNextScene();
        // Twice the length of a fade, so the load count of 1 below means that the fader's own call
        // gave up and was not just late.
        steps(120, kFrame);
    }
    EXPECT_TRUE(log.contains("the fader on 'root' has no image (fadeImg)"));
    EXPECT_EQ(engine.sceneLoadCount(), 1);

    // The game's scene change still happens, unfaded, so that the game never hangs on it.
    {
        auto allow = log.expectErrors();
        GameCtrl::FadeOutToScene(GameCtrl::gameScene);
        steps(1, kFrame);
    }
    EXPECT_TRUE(log.contains("the fader has no image; 'mainScene' loads without a fade"));
    EXPECT_EQ(engine.sceneLoadCount(), 2);
}

}  // namespace
