// Many random weapons per quality against the creation rules.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "records/MyWuQi.h"
#include "support/ScopedDraws.h"

namespace {

// Damage and health of a weapon kind at quality 1. Both grow linearly with quality, so one row
// covers all five.
struct KindRow {
    double damage;
    int health;
};
// Keyed by item id. Kinds 607 and 608 are left out because random creation must not yield them
// here.
const std::map<int, KindRow> kRows = {
    {601, {10, 200}}, {602, {15, 300}}, {603, {20, 200}}, {604, {5, 500}}, {605, {20, 100}}, {606, {15, 300}},
};

// A set name multiplies damage after the quality scaling. Of the six kinds drawn here only type 2
// has names that do so: 602 at quality 5 named 神杀枪 gives 15 * 5 * 1.5 = 112.5.
double setDamageFactor(const MyWuQi& w) {
    if (w.wQType == 2 && w.itemName == "神杀枪")
        return 1.5;
    if (w.wQType == 2 && w.itemName == "龙胆")
        return 1.25;
    return 1;
}

TEST(MyWuQiDistribution, TenThousandWeaponsPerQuality) {
    constexpr int kCount = 10000;
    // A fixed seed makes the run repeatable, so the tolerances below do not fail now and then.
    MyUtils::seed(20240601);
    for (int q = 1; q <= 5; ++q) {
        SCOPED_TRACE("quality " + std::to_string(q));
        std::map<int, int> kinds;
        int growable = 0;
        int failures = 0;
        for (int i = 0; i < kCount; ++i) {
            const MyWuQi w = MyWuQi::createWuQiRandom(q);
            auto row = kRows.find(w.itemId);
            if (row == kRows.end()) {
                ADD_FAILURE() << "kind " << w.itemId;
                // Without a table row there is nothing to compare with, and row must not be
                // dereferenced.
                continue;
            }
            ++kinds[w.itemId];
            bool ok = w.pinZhi == q && w.wQType == w.itemId - 600 && w.nums == 1;
            ok = ok && w.wqDamage == row->second.damage * q * setDamageFactor(w);
            ok = ok && w.health == row->second.health * q;
            ok = ok && w.ciTiaoList.size() == static_cast<size_t>(q - 1);
            std::set<int> distinct;
            int affixQualities = 0;
            for (const CiTiao& ct : w.ciTiaoList) {
                distinct.insert(ct.ctIndex);
                affixQualities += ct.ctPinZhi;
                ok = ok && ct.ctPinZhi >= 1 && ct.ctPinZhi <= 5 &&
                     ct.ctShuoMing.find("()") == std::string::npos;
            }
            ok = ok && distinct.size() == w.ciTiaoList.size();
            // Quality 3 with affixes of quality 2 and 4 costs 3000 + 6000 = 9000. Four skill slots
            // would add 20000.
            int price = 1000 * q + 1000 * affixQualities;
            if (w.isGrownAble) {
                ++growable;
                ok = ok && w.maxWqSkillCount >= 1 && w.maxWqSkillCount <= 4 && w.currentLevel == 0 &&
                     w.maxExperience == 0;
                price += 5000 * w.maxWqSkillCount;
            } else {
                ok = ok && w.maxWqSkillCount == 0;
            }
            ok = ok && w.itemPrice == price && !w.itemName.empty();
            // All failures are counted but only the first three are printed, so one broken rule
            // does not flood the log.
            if (!ok && ++failures <= 3)
                ADD_FAILURE() << w.toString0();
        }
        EXPECT_EQ(failures, 0);
        EXPECT_EQ(kinds.size(), 6u);
        for (const auto& [id, n] : kinds)
            EXPECT_NEAR(n / double(kCount), 1.0 / 6, 0.02) << id;
        // About one weapon in ten can grow. The standard deviation is 0.003, so the tolerance is
        // five times that.
        EXPECT_NEAR(growable / double(kCount), 0.1, 0.015);
    }
}

TEST(MyWuQiDistribution, SmithingQualitySharesFollowTheRoll) {
    // With p = 1 and a sure success, the roll over 0..100 gives 3, 6, 18, 27 and 47 values of 101.
    constexpr int kCount = 20000;
    MyUtils::seed(99);
    std::map<int, int> q;
    // The second argument of 10 lets even a success roll of 100 pass, so the optional holds a
    // weapon and may be dereferenced.
    for (int i = 0; i < kCount; ++i)
        ++q[MyWuQi::createWuQiRandom(1, 10)->pinZhi];
    // Listed from quality 1 to 5, the reverse of the order in the comment above.
    const double expected[] = {47 / 101.0, 27 / 101.0, 18 / 101.0, 6 / 101.0, 3 / 101.0};
    for (int k = 1; k <= 5; ++k)
        EXPECT_NEAR(q[k] / double(kCount), expected[k - 1], 0.012) << k;
}

}  // namespace
