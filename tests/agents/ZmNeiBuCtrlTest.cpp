// The interior view on the real templates, driven by pointer events by path: entry buttons toggle
// their panel and close the others, close buttons close all, the gate shows and hides the whole
// interior; a cave keeps its panels; the other kinds bind nothing.
#include "agents/ZmNeiBuCtrl.h"

#include <gtest/gtest.h>

#include <string>

#include "agents/ZongMenCtrl.h"
#include "engine/ui/Pointer.h"
#include "support/SiteScene.h"

namespace {

using engine::ui::Pointer;
using site_test::SiteScene;

const char* const kBuildings[] = {"lingtang",     "jianyu",     "liandanfang", "lianqifang",
                                  "liangongfang", "cangjingge", "dazuoshi",    "cangku"};

class Interior : public SiteScene {
protected:
    // The open panels as a string of 0 and 1 in building order.
    static std::string open(const ZmNeiBuCtrl& n) {
        std::string s;
        for (int i = 0; i < ZmNeiBuCtrl::kBuildings; ++i) {
            const engine::ui::CanvasGroup* p = n.panel(i);
            EXPECT_EQ(p->blocksRaycasts(), ZmNeiBuCtrl::isOpen(p)) << i;
            s += ZmNeiBuCtrl::isOpen(p) ? '1' : '0';
        }
        return s;
    }
    ZmNeiBuCtrl& shown(int zmType, const std::string& id) {
        ZongMenCtrl* c = build(record(zmType, id, 1));
        EXPECT_NE(c, nullptr);
        ZmNeiBuCtrl& n = *c->zmnbc;
        n.open_zongmen();
        EXPECT_TRUE(n.isShown());
        return n;
    }
};

TEST_F(Interior, EntryButtonsToggleTheirPanelAndCloseTheOthers) {
    ZmNeiBuCtrl& n = shown(ZongMen::kSect, "7");
    const std::string at = "zongmencanvas/zms/zmnb_7/";
    EXPECT_EQ(open(n), "00000000");
    for (int i = 0; i < ZmNeiBuCtrl::kBuildings; ++i) {
        SCOPED_TRACE(kBuildings[i]);
        ASSERT_TRUE(Pointer::click(at + "zmditu/ru_" + kBuildings[i] + "/png"));
        std::string expect(8, '0');
        expect[static_cast<size_t>(i)] = '1';
        EXPECT_EQ(open(n), expect);
    }
    // The same button again closes its panel.
    ASSERT_TRUE(Pointer::click(at + "zmditu/ru_cangku/png"));
    EXPECT_EQ(open(n), "00000000");
    // Every close button closes all.
    for (const char* b : kBuildings) {
        ASSERT_TRUE(Pointer::click(at + "zmditu/ru_" + b + "/png"));
        ASSERT_TRUE(Pointer::click(at + b + "/header/btn_gb")) << b;
        EXPECT_EQ(open(n), "00000000") << b;
    }
    // A closed panel lets the pointer through to the square below it.
    const auto centre = Pointer::centerOf(at + "lingtang");
    ASSERT_TRUE(centre);
    const engine::Object* hit = Pointer::objectAt(*centre);
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->isChildOf(&n.panel(0)->object()) || hit == &n.panel(0)->object());
}

TEST_F(Interior, TheGateHidesTheInteriorAndClosesItsPanelsACaveKeepsThem) {
    ZmNeiBuCtrl& sect = shown(ZongMen::kSect, "7");
    ASSERT_TRUE(Pointer::click("zongmencanvas/zms/zmnb_7/zmditu/ru_jianyu/png"));
    ASSERT_TRUE(Pointer::click("zongmencanvas/zms/zmnb_7/damen/png"));
    EXPECT_FALSE(sect.isShown());
    EXPECT_EQ(sect.root()->parent(), ZmNeiBuCtrl::zms_yinCang.get());
    EXPECT_TRUE(sect.root()->activeInHierarchy());
    EXPECT_EQ(open(sect), "00000000");
    sect.open_zongmen();
    EXPECT_TRUE(sect.isShown());
    EXPECT_EQ(sect.root()->localPosition(), (engine::Vec3{0, 0, 0}));
    sect.open_zongmen();

    ZmNeiBuCtrl& cave = shown(ZongMen::kCave, "8");
    cave.open_dazuoshi();
    ASSERT_TRUE(Pointer::click("zongmencanvas/zms/dfnb_8/damen/Image"));
    EXPECT_FALSE(cave.isShown());
    EXPECT_EQ(open(cave), "00000010");
}

TEST_F(Interior, OnlySectsAndCavesBindButtons) {
    struct Row {
        int zmType;
        int entryListeners;
        int gateListeners;
    };
    const Row rows[] = {{ZongMen::kSect, 1, 1},   {ZongMen::kCity, 0, 0}, {ZongMen::kMonsterLair, 0, 0},
                        {ZongMen::kRuin, 0, 0},   {ZongMen::kCave, 0, 1}, {ZongMen::kSummonLair, 0, 0},
                        {ZongMen::kBossDen, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.zmType);
        ZongMenCtrl* c = build(record(r.zmType, "k" + std::to_string(r.zmType), 1));
        ASSERT_NE(c, nullptr);
        const ZmNeiBuCtrl& n = *c->zmnbc;
        ASSERT_TRUE(n.daMenBtn);
        EXPECT_EQ(n.daMenBtn->onClick.count(), r.gateListeners);
        for (int i = 0; i < ZmNeiBuCtrl::kBuildings; ++i) {
            const auto& ru = n.ruBtns[static_cast<size_t>(i)];
            EXPECT_EQ(ru ? ru->onClick.count() : 0, r.entryListeners);
            ASSERT_NE(n.panel(i), nullptr) << "every interior refers to the eight panels";
        }
        // Binding again leaves one listener each.
        c->zmnbc->setBtn();
        EXPECT_EQ(n.daMenBtn->onClick.count(), r.gateListeners);
    }
}

}  // namespace
