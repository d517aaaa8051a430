#pragma once
// An older, smaller person record that stands beside MyRole; nothing uses it and it is not saved.
#include <memory>
#include <string>
#include <vector>

#include "records/FightSkill2.h"
#include "records/LiveSkill.h"
#include "records/MyWuQi.h"

struct ZongMen;

struct BasicRole {
    bool isAi = true;
    std::string enemyTag = "player";
    std::weak_ptr<ZongMen> zongMen;
    int zhiWei = 0;
    // A string here, an int in MyRole.
    std::string userId;
    std::string userName;
    int age = 18;
    int maxAge = 100;
    int level = 2;
    int maxHealth = 90;
    int currentHealth = 85;
    int maxLan = 50;
    int currentLan = 50;
    double moveSpeed = 2.0;
    double attackSpeed = 0.5;
    double damage = 2.0;
    int xiuWeiMax = 200;
    int currentXiuWei = 0;
    double maxAtackDistanse = 0.5;
    double xiuLianSuDu = 2.0;
    int wuqiMaxCount = 1;
    std::vector<MyWuQi> wqList;
    std::vector<LiveSkill> liveSkillList;
    std::vector<FightSkill2> fightSkillList;
};
