#pragma once
// The twelve kinds of weapon skill of a growable weapon, saved as their number.

enum class WqSkillType : int {
    GeDang = 0,
    FanJi = 1,
    XuanYun = 2,
    JiShaHuiFu = 3,
    QuanTui = 4,
    FengYin = 5,
    BuNengCheTui = 6,
    DuoChongGongJi = 7,
    JianQi = 8,
    FuHuo = 9,
    BeiJiXuanYun = 10,
    BaoJi = 11,
};
