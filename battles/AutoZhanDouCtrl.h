#pragma once
// One live battle between two sites, on the battle object: its two sides, its marker and its
// record, and the class-wide list of live battles. So far what the persons and the computer sites
// read of it; the arena, rosters, panels and spoils come with the battles.
//
// The requests a side makes in a battle (help, truce, surrender) are reached through the battle.
// Until the battles answer them themselves, each has a replaceable answer: a battle with no answer
// installed refuses every request.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "records/ZhanDouInfo.h"

class ZongMenCtrl;

class AutoZhanDouCtrl : public engine::Component {
public:
    // Live battles in creation order; a battle leaves when it ends. Emptied at every start of the
    // game scene: battles are not saved.
    static std::vector<engine::Ref<AutoZhanDouCtrl>> zhanDouList;

    // Side 1 attacks, side 2 is attacked.
    engine::Ref<ZongMenCtrl> shiLi1;
    engine::Ref<ZongMenCtrl> shiLi2;
    // The battle marker on the map.
    engine::ObjectHandle icon;
    ZhanDouInfo zhanDouInfo;

    // The replaceable answers (see the header comment).
    std::function<bool(ZongMenCtrl* qiuFang, ZongMenCtrl* yuanFang, ZongMenCtrl* enemy)> qiuYuanAnswer;
    std::function<bool(ZongMenCtrl* qiuFang, ZongMenCtrl* enemy)> tingZhanAnswer;
    std::function<bool(ZongMenCtrl* qiuFang, ZongMenCtrl* enemy)> touXiangAnswer;

    // Once per scene load: the live list starts empty.
    static void initData();

    // `qiuFang` asks `yuanFang` for help against `enemy` in this battle; true when help comes.
    bool qiuYuan(ZongMenCtrl* qiuFang, ZongMenCtrl* yuanFang, ZongMenCtrl* enemy);
    // `qiuFang` asks `enemy` for a truce; true when the battle stops by it.
    bool qingQiuTingZhan(ZongMenCtrl* qiuFang, ZongMenCtrl* enemy);
    // `qiuFang` offers `enemy` its surrender; true when accepted.
    bool qingQiuTouXiang(ZongMenCtrl* qiuFang, ZongMenCtrl* enemy);
    // ---- The end of a battle: AutoZhanDouCtrlEnd.cpp ----
    // A battle ends once: a second showWin or del of the same battle does nothing.

    // At creation: the battle's war-spoils pile, hidden on the map's figure layer at the marker,
    // listed with the resource points; kept in `zhanLiPin`.
    void setZhanLiPin();
    // The victory of the side `zhanDouInfo.shengLiFang` names (1, else 2): its "win" mark, the pile
    // shown on the map (or removed when empty), then the teardown.
    void showWin();
    // The teardown, also without a winner: plunder, every survivor released and sent home (each
    // guarded on its own), summons discarded, the battle off the live list, both sites offered for
    // removal. The battle's objects are freed once its summons are (20 s later).
    void del();
    // Side 1's survivors plunder a defeated sect (a kind-2 battle won by side 1).
    void LueDuo();
    // The teardown has run.
    bool isEnded() const { return ended_; }

    // The site takes part as side 1 / side 2 (same zmId); false for a gone side or site.
    bool isSide1(const ZongMenCtrl* zmc) const;
    bool isSide2(const ZongMenCtrl* zmc) const;
    // The live list without battles gone meanwhile, for walks during which battles may end.
    static std::vector<engine::Ref<AutoZhanDouCtrl>> snapshot();
    // Takes this battle off the live list.
    void removeFromList();

private:
    bool ended_ = false;
    bool winning_ = false;
};
