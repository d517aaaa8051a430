#pragma once
// A person's life skill for one of the first eight work types: how much the person likes that
// work (which sets the growth speed) and a level from 1 to 30 that rises with experience.
#include <string>
#include <vector>

class LiveSkill {
public:
    int skillType = 1;
    std::string skillName;
    int likeType = 0;
    int currentLevel = 1;
    int currentJingYan = 0;
    int maxJingYan = 10000;
    int growSpeed = 10;
    double basicJiaCheng = 0.05f;

    // Experience per level.
    static constexpr int basicJingyan = 10000;
    static constexpr int maxLevel = 30;
    // Nothing reads it.
    static constexpr int chengFa = 10;

    LiveSkill() = default;

    // The eight skills of a new person, kinds 1 to 8 in order.
    static std::vector<LiveSkill> initLiveSkill();

    // Rolls this skill as kind `skillType0`: level first, then the like value.
    LiveSkill& getOne(int skillType0);

    // Adds (or with a negative amount takes) experience; a full bar raises at most one level.
    void incJingYan(int jingYan0);

    int getRandomJy() const;

    static int getChuShiGrowSpeed(int likeType0);
    static int getMaxJingYan(int currentLevel0);
    static std::string getTypeName(int skillType0);
    static std::string getLikeName(int likeType0);
    static std::string getLevelName(int currentLevel0);

    std::string toString0() const;

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("skillType", self.skillType);
        v("skillName", self.skillName);
        v("likeType", self.likeType);
        v("currentLevel", self.currentLevel);
        v("currentJingYan", self.currentJingYan);
        v("maxJingYan", self.maxJingYan);
        v("growSpeed", self.growSpeed);
        v("basicJiaCheng", self.basicJiaCheng);
    }

private:
    void upgradeSkill();
    static int getChuShiLevel();
    static int getChuShiLikeType();
};
