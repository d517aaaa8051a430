#pragma once
// The world snapshot written into a save slot: the clock, every site list, the resource points,
// the relations, the occupied grid cells, the id counters, the settings, seven panel positions and
// the scaled clock. Its field list is the file's format (keys, order, types); the class-wide field
// behind each key is registered with that key beside its definition (records/WorldState.h), and
// the save and the load walk the two together (saves/SaveTable.h). Site, point and relation entries are
// shared with the live registries when the snapshot is built (what the rebuilders refresh is refreshed in the
// world too); reading gives records of its own.
#include <string>
#include <vector>

#include "records/MyRoleRef.h"
#include "records/MyTime.h"
#include "records/ZhanDouInfo.h"
#include "records/ZiYuan.h"
#include "records/ZmGuanXi2.h"
#include "records/ZongMen.h"
#include "saves/PanelPos.h"

struct SaveDatas {
    // Snapshots built in this run; a load goes on from the loaded idStart. One thread: no lock.
    static int idStart_All;

    int idStart = 0;
    int sdId = 0;
    MyTime myTime;
    std::vector<RecordRef<ZongMen>> zmList;
    std::vector<RecordRef<ZongMen>> chengZhenList;
    std::vector<RecordRef<ZongMen>> guaiWuList;
    std::vector<RecordRef<ZongMen>> yiZhiList;
    std::vector<RecordRef<ZongMen>> dongFuList;
    // The summon lairs; written, never read back: the site rebuild makes the lair anew.
    std::vector<RecordRef<ZongMen>> zhanHuanWuList;
    std::vector<RecordRef<ZongMen>> bossList;
    std::vector<RecordRef<ZiYuan>> ziYuanList;
    // Battles are not saved: always written empty, never read back.
    std::vector<ZhanDouInfo> zhanDouList;
    std::vector<RecordRef<ZmGuanXi2>> guanXis;
    std::vector<std::string> zms_xy;
    int zmIdStart = 0;
    int roleIdStart = 0;
    int zdIdStart = 0;
    int taskIdStart = 0;
    int ziYuanIdStart = 0;
    int msgIdStart = 0;
    int nanDuModel = 0;
    bool autoTuPo = false;
    bool autoSave = false;
    bool autoAttack = false;
    int chaoXueNums = 0;
    int chaoXueRolesMax = 0;
    int zmCount = 0;
    float mapScale = 0.0f;
    bool bossInInit = false;
    PanelPos panelPos;
    // The engine's scaled time at the save; stays negative when the file has none (the clock then
    // runs on from where it is).
    double scaledTime = -1.0;

    // A record with idStart and sdId 0; reading starts from it and takes no save serial.
    SaveDatas() = default;
    // A new snapshot of this run: the save counter goes up by one and both ids take its value.
    static SaveDatas make();

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("idStart", self.idStart);
        v("sdId", self.sdId);
        v("myTime", self.myTime);
        v("zmList", self.zmList);
        v("chengZhenList", self.chengZhenList);
        v("guaiWuList", self.guaiWuList);
        v("yiZhiList", self.yiZhiList);
        v("dongFuList", self.dongFuList);
        v("zhanHuanWuList", self.zhanHuanWuList);
        v("bossList", self.bossList);
        v("ziYuanList", self.ziYuanList);
        v("zhanDouList", self.zhanDouList);
        v("guanXis", self.guanXis);
        v("zms_xy", self.zms_xy);
        v("zmIdStart", self.zmIdStart);
        v("roleIdStart", self.roleIdStart);
        v("zdIdStart", self.zdIdStart);
        v("taskIdStart", self.taskIdStart);
        v("ziYuanIdStart", self.ziYuanIdStart);
        v("msgIdStart", self.msgIdStart);
        v("nanDuModel", self.nanDuModel);
        v("autoTuPo", self.autoTuPo);
        v("autoSave", self.autoSave);
        v("autoAttack", self.autoAttack);
        v("chaoXueNums", self.chaoXueNums);
        v("chaoXueRolesMax", self.chaoXueRolesMax);
        v("zmCount", self.zmCount);
        v("mapScale", self.mapScale);
        v("bossInInit", self.bossInInit);
        v("panelPos", self.panelPos);
        v("scaledTime", self.scaledTime);
    }
};
