// A sect with a stocked warehouse and pavilion works for three game years at fivefold speed:
// alchemy, smithing, herb and ore work and research, with their unloads. Every pill, weapon and
// manual that a notice reports as made is afterwards in a bag or in the warehouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents/AgentCraftFixture.h"
#include "records/FightSkill2.h"
#include "records/MyTime.h"

namespace {

using agent_test::CraftWorld;

class AgentWorkYears : public CraftWorld {};

struct Tally {
    int pills = 0;
    int weapons = 0;
    int manuals = 0;
    int herbs = 0;
    int ores = 0;
    void add(const ItemSlots& s) {
        for (int i = 0; i < s.size(); ++i) {
            const MyItem* m = s.contents(i);
            if (m == nullptr)
                continue;
            pills += m->itemType == MyItem::kPill ? m->nums : 0;
            weapons += m->itemType == MyItem::kWeapon ? 1 : 0;
            manuals += m->itemType == MyItem::kSkill ? 1 : 0;
            herbs += m->itemType == MyItem::kMaterial && m->sonType == MyItem::kHerb ? m->nums : 0;
            ores += m->itemType == MyItem::kMaterial && m->sonType != MyItem::kHerb ? m->nums : 0;
        }
    }
};

int countWith(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const std::string& l : lines)
        n += l.find(part) != std::string::npos ? 1 : 0;
    return n;
}

TEST_F(AgentWorkYears, EveryProductMadeInThreeYearsIsInASlot) {
    Site sect = addSite(ZongMen::kSect, true);
    MyBag& store = sect.zm().zongMenStore;
    // Room for three years of weapons and manuals, which never merge; the player empties no
    // warehouse here.
    store.maxSize = 200;
    store.slots.resize(200);
    for (int i = 0; i < 4; ++i)
        store.slots.put(i, material(20, 1 + i % 3, MyItem::kHerb));
    store.slots.put(4, material(15, 2, MyItem::kOre));
    store.slots.put(5, material(15, 1, MyItem::kBeastPart));
    store.slots.put(6, material(5, 3, MyItem::kHerb, true));
    ItemSlots& cjg = sect.zm().cjg.slots;
    for (int id : {2001, 2002, 2003})
        cjg.putFirstEmpty(AnyItem(*FightSkill2::getByItemId(id)));
    const int shelved = itemsIn(cjg);
    std::vector<MyRoleCtrl0*> workers;
    for (int i = 0; i < 6; ++i) {
        MyRoleCtrl0* mrc = addWorker(sect, "弟子" + std::to_string(i));
        for (MyWork& w : mrc->role->worksYouXianJi) {
            const int t = w.workType;
            w.youXianJi = t == 1 || t == 2 || t == 3 || t == 4 || t == 7 ? 1 : 0;
        }
        // Rolls that mostly succeed, so that the products pile up and the bags and the warehouse
        // fill within the run.
        mrc->role->lianDanCglPer = 3;
        mrc->role->lianQiCglPer = 4;
        workers.push_back(mrc);
    }
    engine::Time::setTimeScale(5);
    const int frames = static_cast<int>(3 * MyTime::oneYear * MyTime::oneDay * 60 / 5);
    int sawUnload = 0;
    const std::vector<std::string> said = notices([&] {
        for (int f = 0; f < frames; ++f) {
            engine.step(kFrame);
            for (MyRoleCtrl0* mrc : workers)
                sawUnload += mrc->role->myWork->workType == 51 ? 1 : 0;
        }
    });
    Tally now;
    now.add(store.slots);
    for (MyRoleCtrl0* mrc : workers)
        now.add(mrc->role->bag.slots);
    const int pillsMade = countWith(said, "】炼制了一颗");
    const int weaponsMade = countWith(said, "】打造了一件武器");
    const int manualsMade = countWith(said, "研究出了一本");
    EXPECT_GT(pillsMade, 0);
    EXPECT_GT(weaponsMade, 0);
    EXPECT_GT(manualsMade, 0);
    EXPECT_GT(sawUnload, 0);
    EXPECT_GT(now.herbs + now.ores, 0) << "gathering ran";
    EXPECT_EQ(now.pills, pillsMade);
    EXPECT_EQ(now.weapons, weaponsMade);
    EXPECT_EQ(now.manuals, manualsMade);
    EXPECT_EQ(itemsIn(cjg), shelved) << "the pavilion keeps its manuals";
    for (MyRoleCtrl0* mrc : workers)
        EXPECT_FALSE(mrc->role->isDead);
}

}  // namespace
