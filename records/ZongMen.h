#pragma once
// One map site of any kind (sect, city, monster lair, battlefield ruin, immortal cave, summon lair,
// boss den): identity, position, members, store, work plan, scripture pavilion and message boxes;
// and the class-wide registry of all sites, one list per kind.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/CangJingGe.h"
#include "records/MuBiaoDian.h"
#include "records/MyBag.h"
#include "records/MyMessage.h"
#include "records/MyNode.h"
#include "records/MyRole.h"
#include "records/MyRoleRef.h"
#include "records/MyWork.h"
#include "records/WorkPlan.h"

// Site records live in the class-wide lists below (held through RecordRef<ZongMen>); persons
// point back through a weak reference, so a site must be owned by a RecordRef for its members to
// find it. Not copied: a copy would share its members.
struct ZongMen : RecordLife, std::enable_shared_from_this<ZongMen> {
    // Site kinds of `zmType`.
    static constexpr int kSect = 0;
    static constexpr int kCity = 1;
    static constexpr int kMonsterLair = 2;
    static constexpr int kRuin = 3;
    static constexpr int kCave = 4;
    static constexpr int kSummonLair = 5;
    static constexpr int kBossDen = 6;

    int iconIndex = 0;
    MuBiaoDian zmXy;
    std::string xyInMap;
    std::vector<MuBiaoDian> muBiaoDian;
    // nId 0 until the sect's interior is built; a site without a node reloads the same way.
    MyNode node = MyNode::blank();
    MyBag zongMenStore;
    std::vector<RecordRef<MyRole>> diedRole;
    bool isDestroy = false;
    bool isAi = true;
    bool isPlayer = false;
    int zmType = kSect;
    int guaiWuType = 0;
    int guaiWuLevel = 0;
    std::string zmId;
    std::string zmName;
    int roleNums = 0;
    int abledNums = 1;
    int shanE = 0;
    double faZhanSd = 1;
    bool isInWar = false;
    std::vector<RecordRef<MyRole>> roleList;
    WorkPlan workPlan;
    CangJingGe cjg;
    MyMessage msgManage;
    MyMessage yesNoMsg;
    // Sale settings read during trade; not saved, nothing fills it.
    std::vector<std::map<int, std::string>> jingShangSetMapList;

    // The class-wide registry; none of it is saved with a record. Everything runs on the game
    // thread, so the registry takes no lock.
    static std::vector<RecordRef<ZongMen>> zongMenList;
    static std::vector<RecordRef<ZongMen>> chengZhenList;
    static std::vector<RecordRef<ZongMen>> guaiWuList;
    static std::vector<RecordRef<ZongMen>> yiZhiList;
    static std::vector<RecordRef<ZongMen>> dongFuList;
    static std::vector<RecordRef<ZongMen>> zhaoHuanWuList;
    static std::vector<RecordRef<ZongMen>> BossList;
    static RecordRef<ZongMen> myZongMenOfPlayer;
    // The site id counter, saved as zmIdStart.
    static int idIndexStart;
    static constexpr double renKouZengJiaLv = 0.05f;
    static constexpr int gsGxLingShis = 10000;
    static inline double xiShu = 1.0;
    static inline std::string x_zb;
    static inline std::string y_zb;
    // Sect and city name prefixes, each two characters with a blank after each ("云 宵 "), and
    // the one-character sect suffixes, in their fixed order.
    static const std::array<std::string_view, 54> namePre;
    static const std::array<std::string_view, 13> nameSub;
    // Names already in use are drawn again. Nothing fills it, so names may repeat between sites.
    static std::map<std::string, std::string> namesUsedMap;

    // A new site record taking the next site id (and two message serials for its boxes).
    ZongMen();
    ZongMen(const ZongMen&) = delete;
    ZongMen& operator=(const ZongMen&) = delete;

    // `s` random members with their level, age and statistics set; none for s of 0 or less. The
    // members point back to this record when it is owned by a RecordRef.
    std::vector<RecordRef<MyRole>> createRoles(int s);
    static int randomRolesNums();

    // A drawn prefix and suffix ("云 宵 " + "宗"); a name in use is drawn again.
    static std::string getZongMenName();
    // A drawn prefix alone; the city factory adds "城".
    static std::string getChengZhenName();

    // Factories of each kind with its name and drawn members. The new record is in no list: the
    // map code places it, lists it and builds its controller.
    // A computer sect: 5 to 35 members in year 1 (3 to 10 from year 2 on), 8000 to 12000 spirit
    // stones per member.
    static RecordRef<ZongMen> createZmAi();
    static RecordRef<ZongMen> createChengZhen();
    static RecordRef<ZongMen> createChaoXue(int roleNums);
    static RecordRef<ZongMen> createYiZhi(int roleNums);
    static RecordRef<ZongMen> createDongFu(int roleNums);
    static RecordRef<ZongMen> createZhaoHuanWuChaoXue();
    static RecordRef<ZongMen> createBossLingDi();

    static std::vector<RecordRef<ZongMen>>& getList() { return zongMenList; }
    static std::vector<RecordRef<ZongMen>> getListNotDestroy();

    void changeShaE(int count);
    // Refuses a change that would leave the store below 0 (or overflow it).
    bool changeLingShi(int nums0);
    static std::vector<RecordRef<MyWork>> getGongZuoJinDu();
    // Founds a fresh player's sect with 3 to 5 members (the older start screen); answers the first.
    static RecordRef<MyRole> createPlayerZongMen();

    RecordRef<ZongMen> getById(const std::string& idee) const;
    RecordRef<ZongMen> getRandomZmFromGxs() const;
    std::string toString0() const;
    double tiaoZhengFzd();
    int getShanE() const;
    double tiaoZhengHzxs();
    ZongMen& initZongMen(int roleNums0);
    ZongMen& ceateData();
    static void initZmList(int nums);
    // Pays `lingShi` stones to `target` and improves the relation by lingShi / 1000.
    bool gaiShanGxWhis(ZongMen& target, int lingShi);
    // Clears the war flag once no war record names this sect.
    void changeWarState();
    void letRoleFuYongDanYao(const std::string& userId0, const std::string& danYaoId);
    static void xiuLian_auto();

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("iconIndex", self.iconIndex);
        v("zmXy", self.zmXy);
        v("xyInMap", self.xyInMap);
        v("muBiaoDian", self.muBiaoDian);
        v("node", self.node);
        v("zongMenStore", self.zongMenStore);
        v("diedRole", self.diedRole);
        v("isDestroy", self.isDestroy);
        v("isAi", self.isAi);
        v("isPlayer", self.isPlayer);
        v("zmType", self.zmType);
        v("guaiWuType", self.guaiWuType);
        v("guaiWuLevel", self.guaiWuLevel);
        v("zmId", self.zmId);
        v("zmName", self.zmName);
        v("roleNums", self.roleNums);
        v("abledNums", self.abledNums);
        v("shanE", self.shanE);
        v("faZhanSd", self.faZhanSd);
        v("isInWar", self.isInWar);
        v("roleList", self.roleList);
        v("workPlan", self.workPlan);
        v("cjg", self.cjg);
        v("msgManage", self.msgManage);
        v("yesNoMsg", self.yesNoMsg);
    }

    double getHaoZhanXiShu() const { return haoZhanXiShu; }

private:
    // Belligerence coefficient: not saved, nothing reads it.
    double haoZhanXiShu = 0.01f;
};
