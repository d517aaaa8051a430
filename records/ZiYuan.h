#pragma once
// A resource point (spirit spring, herb garden, ore vein, spirit-stone vein) or a war-spoils pile:
// its place, kind, amount and, for a pile, its contents; and the class-wide list of every point
// on the map, which saves carry. The counter and the list are not locked: the game runs on one
// thread. The live side (icons, panels, the regrowth timer, removal) is world/ZiYuanCtrl.
#include <string>
#include <vector>

#include "records/DanYao.h"
#include "records/FightSkill2.h"
#include "records/ItemSlots.h"
#include "records/MuBiaoDian.h"
#include "records/MyItem.h"
#include "records/MyRoleRef.h"
#include "records/MyWuQi.h"

struct ZiYuan {
    // Kinds of `type`.
    static constexpr int kZhanLiPin = 1;
    static constexpr int kLingQuan = 2;
    static constexpr int kYaoYuan = 3;
    static constexpr int kKuangMai = 4;
    static constexpr int kLingShiMai = 5;

    MuBiaoDian pos;
    std::string xyInMap;
    int id = 0;
    int type = 0;
    bool zhanLiPinIsAbled = false;
    std::string name;
    std::string shuoMing;
    double ziYuanMax = 1000;
    double ziYuanCount = 0;
    bool isZaiSheng = false;
    double zaiShengSd = 0.001f;
    double zaiShengJianGe = 10;
    double lastZaiShengTime = 0;
    double tanSuoDu = 0;
    std::vector<int> roles;
    int lingShiCount = 0;
    std::vector<AnyItem> items;
    std::vector<MyWuQi> wuQis;
    std::vector<DanYao> danYaos;
    std::vector<FightSkill2> fightSkill2s;
    // A pile's live contents, slot by slot (its panel's grid shows them); not saved: the four
    // lists carry them in saves (saveSlots before writing, ZiYuanCtrl::initZhanLiPin_duDang after
    // reading).
    ItemSlots slots;

    // Every point on the map; saved as ziYuanList.
    static std::vector<RecordRef<ZiYuan>> zyList;
    // The last serial given; saved as ziYuanIdStart.
    static int idStart;

    // Takes the next serial.
    ZiYuan();

    // A record with serial 0 that took none, as written for a battle without a pile.
    static ZiYuan blank();

    // "战力品", "灵泉", "药园", "矿脉", "灵石脉" for kinds 1 to 5; "" for any other.
    static std::string getName(int type0);
    // A new record of kind 2 to 5 with its amount drawn (its maximum the same); empty for any
    // other kind.
    static RecordRef<ZiYuan> createZiYuan(int type0);
    // Appends the record to zyList; a missing record is ignored.
    static void addToList(const RecordRef<ZiYuan>& zy0);
    // Before a save: a pile's four lists become its slots' items in slot order.
    void saveSlots();
    // One regrowth step: the amount grows by the floor of its single-precision product with the
    // rate, uncapped.
    void zaiSheng();

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("pos", self.pos);
        v("xyInMap", self.xyInMap);
        v("id", self.id);
        v("type", self.type);
        v("zhanLiPinIsAbled", self.zhanLiPinIsAbled);
        v("name", self.name);
        v("shuoMing", self.shuoMing);
        v("ziYuanMax", self.ziYuanMax);
        v("ziYuanCount", self.ziYuanCount);
        v("isZaiSheng", self.isZaiSheng);
        v("zaiShengSd", self.zaiShengSd);
        v("zaiShengJianGe", self.zaiShengJianGe);
        v("lastZaiShengTime", self.lastZaiShengTime);
        v("tanSuoDu", self.tanSuoDu);
        v("roles", self.roles);
        v("lingShiCount", self.lingShiCount);
        v("items", self.items);
        v("wuQis", self.wuQis);
        v("danYaos", self.danYaos);
        v("fightSkill2s", self.fightSkill2s);
    }

private:
    struct NoSerial {};
    explicit ZiYuan(NoSerial) {}
};

template <>
struct RecordBlank<ZiYuan> {
    static const ZiYuan& get() {
        static const ZiYuan blank = ZiYuan::blank();
        return blank;
    }
};
