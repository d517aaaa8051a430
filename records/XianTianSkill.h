#pragma once
// A talent that doubles as a profession: one row of the five-level talent tree, copied into the
// person who holds it, with its unlock progress.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class XianTianSkill {
public:
    int sId = 0;
    std::string sName;
    std::string sTag;
    int level = 0;
    double sValue = 0;
    bool isLock = true;
    int pre_id = -1;
    int maxJinDu = 10;
    int currentJinDu = 0;

    // Nothing reads it.
    static constexpr int xiShu = 4;

    XianTianSkill() = default;
    // A table row: the unlock progress needed follows from the level.
    XianTianSkill(int id, std::string name, std::string tag, int level0, double value, int preId);

    // A copy of the row `i`, or of the level-1 row when there is none.
    static XianTianSkill getById(int i);

    // The talent of a new person; the trade talents 96 and 123 are drawn again on the hardest
    // difficulty. The first form reads the world's difficulty.
    static XianTianSkill getRandomSkill();
    static XianTianSkill getRandomSkill(int nanDuType);

    // A random talent of the next level, whatever the prerequisite; nothing above level 4.
    static std::optional<XianTianSkill> getRandomNextLevelZhiYe(const XianTianSkill& x0);
    static std::optional<XianTianSkill> getRandomNextLevelZhiYe(const XianTianSkill& x0, int nanDuType);

    // The fixed advancement of a talent; empty for most.
    static std::vector<XianTianSkill> getTuPoLuXian(int id0);
    static std::vector<XianTianSkill> getLuXians(int from, int to);
    static std::vector<XianTianSkill> getLuXians2(int id);

    // Copies everything but the progress made.
    XianTianSkill& copyFrom(const XianTianSkill& target0);

    std::string toString0() const;

    // How the draws learn the world's difficulty (1 easy to 4 hell, 0 before any choice): an
    // installed reader, else the world's own difficulty, so the hell rule never lapses silently.
    static void setNanDuReader(std::function<int()> reader);
    static int currentNanDu();

    static int maxJinDuOfLevel(int level0);

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("sId", self.sId);
        v("sName", self.sName);
        v("sTag", self.sTag);
        v("level", self.level);
        v("sValue", self.sValue);
        v("isLock", self.isLock);
        v("pre_id", self.pre_id);
        v("maxJinDu", self.maxJinDu);
        v("currentJinDu", self.currentJinDu);
    }
};
