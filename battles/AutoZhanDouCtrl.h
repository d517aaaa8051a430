#pragma once
// One live battle between two sites, on the battle object copied from "prefabs/autozdyzt": its
// record, its marker on the map, its info panel and help list, its arena with the two rosters, its
// war-spoils pile and the four seal and dismiss registries; and the class-wide list of live
// battles.
//
// Where things stand: the battle object sits under the hidden holder "autozhandoucanvas/yincang",
// which stays active (its battles run) but is drawn at alpha 0 and lets the pointer through; on
// the map only the marker shows, under the area the battle was made in. The info panel moves under
// the shown holder "autozhandoucanvas/zhandous" while the player has it open.
//
// Separation: every arena ("realzhanchang") is a physics space of its own (engine::PhysicsSpace
// on the arena root, in the template): its fighters' bodies live in the arena's own physics world,
// so no overlap query or contact of one battle ever reaches another battle's fighters or the
// map's figures, whether the arena is hidden or shown, and two arenas may lie on top of each
// other. A fighter's query names its arena (Physics2D's `within`).
//
// Handles: rosters, registries, sides, the pile and the marker are weak and read as none once
// their target has gone; walks over the rosters or the live list while a battle may end walk a
// snapshot. They take no locks: all of it runs on the game's one thread.
//
// The requests a side makes in a battle (help, truce, surrender) are reached through the battle.
// Until the battles answer them themselves, each has a replaceable answer: a battle with no answer
// installed refuses every request.
//
// Left out, as nothing calls them: the older creations createWar and createWar_1, the rebuild
// from a record initWar with initZhanLiPins, and addRoleToZhanChang.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "records/ZhanDouInfo.h"

class ZongMenCtrl;
class MyRoleCtrl0;
class ZiYuanCtrl;
class AreaNodeCtrl;
namespace engine::ui {
class Button;
}

class AutoZhanDouCtrl : public engine::Component {
public:
    static constexpr const char* kZhanDouYztPath = "prefabs/autozdyzt";
    static constexpr const char* kIconYztPath = "prefabs/workicon/zhandou";
    static constexpr const char* kQiuYuanGzYztPath = "prefabs/qiuyuangzyzt";
    static constexpr const char* kShownHolderPath = "autozhandoucanvas/zhandous";
    static constexpr const char* kHiddenHolderPath = "autozhandoucanvas/yincang";
    static constexpr float kIconScale = 1.5f;

    // Live battles in creation order, from creation until the teardown. Emptied at every start of
    // the game scene: battles are not saved.
    static std::vector<engine::Ref<AutoZhanDouCtrl>> zhanDouList;
    // Holder of shown info panels and arenas, and of hidden live battles.
    static engine::ObjectHandle autoZhanDousMb;
    static engine::ObjectHandle yinCang;
    // The templates: battle, marker, help-list row.
    static engine::ObjectHandle autoZhYzt;
    static engine::ObjectHandle iconYzt;
    static engine::ObjectHandle qiuYuanGzYzt;

    // A set of fighters (the value is always 1), keyed by the agent's run-unique instance id: an
    // agent that has gone leaves a key nothing else can match.
    using Registry = std::map<int, int>;

    // The battle record. A component made by hand or copied with an object gets a blank record
    // (id 0) and takes no id: only createWar0 gives a battle its id, so no two battles share one.
    ZhanDouInfo zhanDouInfo = ZhanDouInfo::blank();
    // The battle's war-spoils pile.
    engine::Ref<ZiYuanCtrl> zhanLiPin;
    // The battle marker on the map.
    engine::ObjectHandle icon;
    // The side panels "info/shili1" and "info/shili2".
    engine::ObjectHandle shiLi1Mb;
    engine::ObjectHandle shiLi2Mb;
    // Side 1 attacks, side 2 is attacked.
    engine::Ref<ZongMenCtrl> shiLi1;
    engine::Ref<ZongMenCtrl> shiLi2;
    // The arena "realzhanchang", the info panel "info", the help list "qiuyuanmb".
    engine::ObjectHandle realZhanChang;
    engine::ObjectHandle infoMb;
    engine::ObjectHandle qiuYuanMb;
    // The arena strip's buttons "btns/tuichuzhanchang" and "btns/chetuiall".
    engine::Ref<engine::ui::Button> backToDaDiTu;
    engine::Ref<engine::ui::Button> cheTuiAll;
    // Side rosters.
    std::vector<engine::Ref<MyRoleCtrl0>> roles1;
    std::vector<engine::Ref<MyRoleCtrl0>> roles2;
    // Sealed for the rest of the battle; has sealed; dismissed from the battle; has dismissed.
    Registry fengYinUseMap;
    Registry fengYinMap;
    Registry quanTuiUseMap;
    Registry quanTuiMap;
    // World position of the arena strip "btns" in the template, where the teardown puts it back.
    engine::Vec3 zd_btnsPos;

    // The replaceable answers (see the header comment).
    std::function<bool(ZongMenCtrl* qiuFang, ZongMenCtrl* yuanFang, ZongMenCtrl* enemy)> qiuYuanAnswer;
    std::function<bool(ZongMenCtrl* qiuFang, ZongMenCtrl* enemy)> tingZhanAnswer;
    std::function<bool(ZongMenCtrl* qiuFang, ZongMenCtrl* enemy)> touXiangAnswer;

    // Once per scene load: a new empty live list, the two holders by path, the three templates. A
    // missing one is an error naming it; createWar0 then makes nothing.
    static void initData();

    // ---- Creation (AutoZhanDouCtrlCreate.cpp) ----

    // A battle of kind `type0` (1 person against person, 2 person against site) between side 1
    // `z1` and side 2 `z2`, its marker at `locPos0` in the area `area_parent` (scale 1.5, a click
    // toggles the info panel), its arena entered through the marker and left into that area, its
    // pile set, a new record with a new id, its info panel naming both sides, listed live. Null
    // (nothing made, an error in the log) when a side, the area, a holder or a template is missing
    // or the template lacks a part.
    static AutoZhanDouCtrl* createWar0(ZongMenCtrl* z1, ZongMenCtrl* z2, int type0, AreaNodeCtrl* area_parent,
                                       engine::Vec3 locPos0);
    // A point of the rectangle object `rect` in its parent's coordinates: its local position moved
    // by a uniform real within half its width and half its height (both ends possible), z 0.
    static engine::Vec3 getRandomPositon(const engine::Object& rect);
    // Toggles the info panel: shown, with the counts, under the shown holder; or hidden and back
    // under the battle object. Local position 0, scale 1 either way.
    void openAutoZdMb();

    // ---- Rosters and registries (AutoZhanDouCtrlRoster.cpp) ----

    // `mrc0` fights on side 1 (`shili0` 1) or side 2 (any other value): in battle, its fighter on,
    // in the arena at a random point of its side's spawn area, skills ready, set up to fight, the
    // counts written. False and nothing changed for a stopped battle, a fighter dismissed from
    // this battle, a person already on either roster, or a gone agent or person.
    bool addRole(MyRoleCtrl0* mrc0, int shili0);
    // While the info panel is shown: fighters and deaths of each side into its side panel.
    void refreshNums();
    // Each adds `r` to its registry: false when it is in it already (or is none).
    bool AddToFengYin(MyRoleCtrl0* r);
    bool AddToFengYinUse(MyRoleCtrl0* r);
    bool AddToQuanTui(MyRoleCtrl0* r);
    bool AddToQuanTuiUse(MyRoleCtrl0* r);
    // Whether `r` is in `registry`.
    static bool inRegistry(const Registry& registry, const MyRoleCtrl0* r);
    // `r` leaves roster 1 (`shili0` 1) or roster 2 (any other value); entries that have gone
    // meanwhile leave too. Nothing else changes.
    void removeFromList(int shili0, MyRoleCtrl0* r);
    // A retreating fighter has reached its spawn area: off its roster, out onto the map at the
    // marker, cleared and out of battle state, counts written; when both rosters are empty the
    // battle ends without a winner (del).
    void removeRoleFromZc(MyRoleCtrl0* r0, int shili0);
    // The roster of side `shili0` (1, or any other value for side 2) without entries gone
    // meanwhile: for walks during which fighters may leave.
    std::vector<engine::Ref<MyRoleCtrl0>> rosterSnapshot(int shili0) const;
    // `mrc0` stands on either roster.
    bool onRoster(const MyRoleCtrl0* mrc0) const;

    // ---- Lookup, requests and the end (AutoZhanDouCtrl.cpp) ----

    // The live battle with id `id0` that has not stopped, or null.
    static AutoZhanDouCtrl* findById(int id0);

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
    // Where a person leaving the battle steps out: the marker's area or, with the marker gone,
    // the area the arena opens onto; null when neither is left.
    AreaNodeCtrl* outsideArea() const;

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
