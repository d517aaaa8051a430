#pragma once
// The weapon item: eight weapon kinds, quality, up to four affixes, a generated name with set names,
// and for one weapon in ten a growth track with weapon skills.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "records/CiTiao.h"
#include "records/MyItem.h"
#include "records/WqSkill.h"

struct WqSkillTypeListSO;

struct MyWuQi : MyItem {
    // Base smithing success rate.
    static constexpr double basicSucess = 0.2f;

    int wQType = 1;
    double wqDamage = 2;
    double maxAtackDistanse = 1;
    double attackSpeed = 0.5;
    int health = 0;
    // Empty for quality 1 (the save has no null list).
    std::vector<CiTiao> ciTiaoList;
    bool isGrownAble = false;
    int currentLevel = 0;
    int currentExperience = 0;
    int maxExperience = 0;
    std::vector<WqSkill> wqSkills;
    int maxWqSkillCount = 0;

    MyWuQi();

    // The smithing roll; none when the batch failed.
    static std::optional<MyWuQi> createWuQiRandom(double pinZhiLvJiaCheng, double chengGongLvJiaCheng);
    // A weapon of the given quality, no success roll.
    static MyWuQi createWuQiRandom(int pinZhi0);
    // A quality-5 weapon whose four affix kinds are fixed by the build number.
    static MyWuQi createWuQi_maxPinZhi(int liuPai);
    // Copies the item part and the weapon's numbers from `target`; never `id0`, affixes or skills.
    static void copyWuQi(MyWuQi* newWq, const MyWuQi* target);
    // The row of a weapon kind, or none.
    static std::optional<MyWuQi> getRow(int itemId);

    void createAndSetWqNameByPz(int pinZhi);
    void IncExpierientce(WqSkillType wqSkillType_);
    // One try of a chance-kind weapon skill of this weapon (rollsFire); a firing gives the weapon the
    // experience of the skill's kind.
    bool procWqSkill(const WqSkill& s);
    // Links every weapon skill of a growable weapon to the record of its kind in `list` again, as a
    // load leaves them unlinked; a skill whose kind the list lacks is dropped with a warning, so no
    // one reaches for a record that is not there. Returns how many were dropped.
    int relinkWqSkills(const WqSkillTypeListSO& list);
    // The same against the game's list asset; without the asset the skills stay as they are
    // (unlinked skills are skipped in battle, and a save still keeps them).
    int relinkWqSkills();
    bool NeedUpgrade() const;
    // Upgrade choices among the kinds of `list` (the game's list asset when not given).
    std::vector<std::shared_ptr<WqSkillTypeSO>> GetUpgradeXuanXiang(const WqSkillTypeListSO& list) const;
    std::vector<std::shared_ptr<WqSkillTypeSO>> GetUpgradeXuanXiang() const;
    void Upgrade(const std::shared_ptr<WqSkillTypeSO>& wqSkillTypeSO);
    void UpgradeRandom(const WqSkillTypeListSO& list);
    void UpgradeRandom();

    void resetCiTiao();
    std::string toString0() const;

    // Experience a firing of that weapon-skill kind is worth; none for kinds without an entry.
    static std::optional<int> experienceOf(WqSkillType t);

    static bool isKind(int itemType) { return itemType == kWeapon; }
    std::unique_ptr<MyItem> clone() const override { return std::make_unique<MyWuQi>(*this); }

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        MyItem::jsonFields(self, v);
        v("wQType", self.wQType);
        v("wqDamage", self.wqDamage);
        v("maxAtackDistanse", self.maxAtackDistanse);
        v("attackSpeed", self.attackSpeed);
        v("health", self.health);
        v("ciTiaoList", self.ciTiaoList);
        v("isGrownAble", self.isGrownAble);
        v("currentLevel", self.currentLevel);
        v("currentExperience", self.currentExperience);
        v("maxExperience", self.maxExperience);
        v("wqSkills", self.wqSkills);
        v("maxWqSkillCount", self.maxWqSkillCount);
    }

private:
    static const std::map<int, MyWuQi>& wuQiMap();
    static int getChuShiPinZhi(double p);
    static double getWqJiaGeZjPer(int pinZhi);
    // Steps shared by the factories after the quality and the affixes are known.
    void finishCreation(const MyWuQi& row, int q);
    void applySetName();
};
