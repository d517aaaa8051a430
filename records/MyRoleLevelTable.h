#pragma once
// The person's level table: realm name, health, spirit power, cultivation needed, lifespan and
// weapon and skill slots for each of the 21 levels.
#include <map>
#include <optional>
#include <string>

struct MyRoleLevel {
    int level = 0;
    std::string jingJieName;
    int health = 0;
    int lan = 0;
    int experience = 0;
    int lifespan = 0;
    int weaponSlots = 0;
    int skillSlots = 0;
};

class MyRoleLevelTable {
public:
    static constexpr int maxLevel = 21;

    // A copy of the row, or none for a level outside 1 to 21.
    static std::optional<MyRoleLevel> get(int level);
    // Every row by level, copied.
    static std::map<int, MyRoleLevel> rows();

private:
    static const std::map<int, MyRoleLevel>& table();
};
