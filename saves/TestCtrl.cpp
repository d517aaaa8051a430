/*
 * Polls the number keys once a frame and runs small probes that write to the debug log or touch
 * the live scene and records. update rebuilds the resolution text and then calls handleKeys, which
 * hands the work to the free functions of this file. Those keep no state between key presses.
 * manaulMove and attack_gong stand apart from this path and work on the three handles listed in
 * fields().
 */
#include "saves/TestCtrl.h"

#include <string>
#include <vector>

#include "agents/ZongMenCtrl.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteAnimator.h"
#include "records/FightSkill2.h"
#include "records/MyItem.h"
#include "records/MyMessage.h"
#include "records/MyWork.h"
#include "records/MyWuQi.h"
#include "records/ZongMen.h"

ZM_REGISTER_COMPONENT(TestCtrl);

namespace {

void debug(const std::string& line) {
    ZM_LOG_DEBUG("test", line);
}

// Both records are default-built, so the line shows the item type each class starts with.
void kindTests() {
    const MyItem item;
    const FightSkill2 fs;
    debug("MyItem itemType=" + std::to_string(item.itemType) +
          " FightSkill2 itemType=" + std::to_string(fs.itemType));
}

// Sends a drawn weapon through JSON text and back. The last line takes its name from the parsed
// copy, so it shows whether the name survived the trip.
void weaponJson() {
    const std::optional<MyWuQi> w = MyWuQi::createWuQiRandom(1000.0, 1000.0);
    if (!w) {
        debug("no weapon drawn");
        return;
    }
    const std::string text = engine::json::toJson(*w).dump();
    debug(text);
    MyWuQi back;
    engine::json::fromJson(engine::json::Json::parse(text), back);
    debug("read back: " + back.itemName);
}

void firstPavilionCanvas() {
    engine::Object* canvas = engine::find("cjgscanvas", true);
    // Each childCount test comes before its child(0), so an empty canvas or an empty first child
    // ends here with nothing enabled.
    engine::Object* first = canvas && canvas->childCount() > 0 ? canvas->child(0) : nullptr;
    engine::Object* inner = first && first->childCount() > 0 ? first->child(0) : nullptr;
    if (auto* c = inner ? inner->getComponent<engine::ui::Canvas>() : nullptr)
        c->setEnabled(true);
}

void workProgress() {
    for (const RecordRef<MyWork>& w : ZongMen::getGongZuoJinDu())
        debug(w->workName + "进度:" + std::to_string(w->currentGongZuoLiang) + "-------" +
              std::to_string(w->gongZuoLiangMax));
}

void workersBySect() {
    // One line per sect, even for a sect without works, which logs the dashes alone. Works with 3
    // and 0 workers give "3个" and "0个", each followed by the work's name and a comma.
    for (const RecordRef<ZongMen>& zm : ZongMen::getList()) {
        std::string line;
        for (const MyWork& w : zm->workPlan.wpList)
            line += std::to_string(w.workerNums) + "个" + w.workName + ",";
        debug(line + "--------------------------------------------------");
    }
}

void testMessage() {
    const ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    ZongMen* zm = player ? player->zm() : nullptr;
    if (zm != nullptr) {
        MyMessage m;
        m.msg = "测试消息";
        zm->yesNoMsg.add1(m);  // no sender: the box refuses it
    }
    debug("lookup test");
}

}  // namespace

void TestCtrl::start() {
    sm.lingShi = 11000;
}

void TestCtrl::update() {
    // Both halves are built from the window size: a window of 1280 by 720 gives
    // "1280x720,,,1280x720".
    fenbianLv = std::to_string(engine::ui::Screen::windowWidth()) + "x" +
                std::to_string(engine::ui::Screen::windowHeight()) + ",,," +
                std::to_string(engine::ui::Screen::windowWidth()) + "x" +
                std::to_string(engine::ui::Screen::windowHeight());
    handleKeys();
}

// The order of the tests matters when several keys go down in one frame: 1 and 2 both run, but 3
// and 4 run 3 alone, because 3 returns.
void TestCtrl::handleKeys() {
    using engine::Input;
    using engine::Key;
    if (Input::getKeyDown(Key::Num1))
        kindTests();
    if (Input::getKeyDown(Key::Num2))
        weaponJson();
    if (Input::getKeyDown(Key::Num3)) {
        firstPavilionCanvas();
        return;
    }
    if (Input::getKeyDown(Key::Num4)) {
        debug("lookup test");
        return;
    }
    if (Input::getKeyDown(Key::Num5))
        debug("weapon damage test");
    if (Input::getKeyDown(Key::Num6)) {
        workProgress();
        return;
    }
    if (Input::getKeyDown(Key::Num7)) {
        workersBySect();
        return;
    }
    if (Input::getKeyDown(Key::Num8))
        debug("reference test");
    if (Input::getKeyDown(Key::Num9)) {
        testMessage();
        return;
    }
}

void TestCtrl::manaulMove() {
    using engine::Input;
    using engine::Key;
    // Opposite keys cancel: Left and Right together give 0, which neither moves nor turns the
    // figure.
    const float h = (Input::getKey(Key::Right) ? 1.0f : 0.0f) - (Input::getKey(Key::Left) ? 1.0f : 0.0f);
    const float v = (Input::getKey(Key::Up) ? 1.0f : 0.0f) - (Input::getKey(Key::Down) ? 1.0f : 0.0f);
    if (engine::Object* f = rolef.get()) {
        // A deltaTime of 0.02 gives a step of 0.00002. Each axis takes the full step, so a
        // diagonal move is longer than a straight one.
        const float step = 0.001f * engine::Time::deltaTime();
        const engine::Vec3 at = f->localPosition();
        f->setLocalPosition({at.x + h * step, at.y + v * step, at.z});
    }
    // Half a turn about the vertical axis is a mirror image in 2D.
    if (engine::Object* ui = roleUi.get(); ui != nullptr && h != 0.0f) {
        engine::Vec3 s = ui->localScale();
        // The sign comes from the direction and the size from the old scale: going left turns 1.5
        // into -1.5, and going left again keeps -1.5.
        s.x = (h > 0.0f ? 1.0f : -1.0f) * (s.x < 0.0f ? -s.x : s.x);
        ui->setLocalScale(s);
    }
}

void TestCtrl::attack_gong() {
    engine::Object* g = gong.get();
    if (auto* anim = g ? g->getComponent<engine::ui::SpriteAnimator>() : nullptr)
        anim->play("gj");
}
