#pragma once
// The record of one live battle: its id and kind, the two sites that fight, its start, the deaths
// and morale of each side, the pacing of the computer sects' support, the request cooldowns, the
// winner and the stop flag. Every live battle owns one, made with it. Battles are not saved: the
// save's battle list is always empty and only the id counter survives a load.
//
// No locks on the record or the counter: the whole game runs on one thread.
#include <map>
#include <string>
#include <vector>

#include "records/AutoZdRole.h"
#include "records/MyNode.h"
#include "records/MyRoleRef.h"
#include "records/ZiYuan.h"

struct ZhanDouInfo {
    // Site id → site id → scaled time before which the same request is refused. Kept in memory
    // only: a battle never outlives its run.
    using CoolDowns = std::map<std::string, std::map<std::string, double>>;

    // Help requests: requesting sect → asked sect.
    CoolDowns qiuYuanMap;
    // Truce and surrender requests: requesting side's site → enemy site.
    CoolDowns tingZhanMap;
    CoolDowns touXiangMap;
    int zdId = 0;
    // Read only when a battle's pile is rebuilt; a live battle keeps its pile on the battle.
    RecordRef<ZiYuan> zhanLiPin;
    RecordRef<MyNode> node;
    // Scaled time of creation; -1 until the creator sets it.
    double startTime = -1;
    // 1: a person attacked a person; 2: a person attacked a site.
    int type = 0;
    // Side 1 is the attacker's site; side 2 the attacked person's site or the attacked site.
    std::string zmId_1;
    std::string zmId_2;
    std::vector<AutoZdRole> roleList_1;
    std::vector<AutoZdRole> roleList_2;
    // Deaths per side.
    int swNums_1 = 0;
    int swNums_2 = 0;
    // Morale of side 1 and side 2, 0 to 100; it moves only with deaths.
    int shiQi1 = 0;
    int shiQi2 = 0;
    // Scaled time of the last support a computer sect sent to side 1 or side 2.
    double zhiYuanTime1 = 0;
    double zhiYuanTime2 = 0;
    // 0 none, 1 side 1, 2 side 2; set at most once.
    int shengLiFang = 0;
    // Set once, when the battle ends; nobody may join a stopped battle.
    bool isStopZd = false;
    bool autoZd_isZanTing = false;
    bool zhanChang_isZanTing = true;
    bool zhanChang_isReady = false;

    // The last battle id given. Run-long: a new game goes on counting; a load sets it from the
    // save's zdIdStart.
    static int idStart;

    // Takes the next battle id.
    ZhanDouInfo();

    // A record with id 0 that took no id, for reading and for listing the saved keys.
    static ZhanDouInfo blank();

    // One death on side `shili0` (1 is side 1, any other value side 2): its deaths rise by one,
    // its morale falls by 10 and the other side's rises by 10, within 0 to 100.
    void incSwmunsBy1(int shili0);
    // One side's morale (1 is side 1, any other value side 2) up or down by 10, within 0 to 100.
    void incShiQi(int shili0, bool inc);

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("zdId", self.zdId);
        v("zhanLiPin", self.zhanLiPin);
        v("node", self.node);
        v("startTime", self.startTime);
        v("type", self.type);
        v("zmId_1", self.zmId_1);
        v("zmId_2", self.zmId_2);
        v("roleList_1", self.roleList_1);
        v("roleList_2", self.roleList_2);
        v("swNums_1", self.swNums_1);
        v("swNums_2", self.swNums_2);
        v("shiQi1", self.shiQi1);
        v("shiQi2", self.shiQi2);
        v("zhiYuanTime1", self.zhiYuanTime1);
        v("zhiYuanTime2", self.zhiYuanTime2);
        v("shengLiFang", self.shengLiFang);
        v("isStopZd", self.isStopZd);
        v("autoZd_isZanTing", self.autoZd_isZanTing);
        v("zhanChang_isZanTing", self.zhanChang_isZanTing);
        v("zhanChang_isReady", self.zhanChang_isReady);
    }

private:
    struct NoId {};
    explicit ZhanDouInfo(NoId) {}
};
