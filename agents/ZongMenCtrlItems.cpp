// What the members of a new monster lair, battlefield ruin, immortal cave or boss den start with.
#include <array>
#include <memory>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "records/DanYao.h"
#include "records/MyRole.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/MyWuQi.h"
#include "records/Numbers.h"
#include "records/XianTianSkill.h"
#include "world/NanDuModel.h"

namespace {

// The leader's profession by a draw of 1 to 29, with the range of its weapons' build number.
constexpr std::array<ZongMenCtrl::ZhiYeRow, 29> kZhiYeRows{{
    {35, 9, 11},  {36, 12, 14}, {37, 14, 15},  {66, 1, 8},    {67, 9, 13},  {68, 9, 13},
    {69, 1, 8},   {70, 10, 13}, {71, 10, 13},  {72, 10, 13},  {73, 14, 15}, {74, 14, 15},
    {92, 1, 8},   {98, 1, 8},   {99, 9, 13},   {100, 9, 12},  {101, 1, 8},  {102, 1, 8},
    {122, 1, 8},  {124, 5, 7},  {125, 9, 13},  {126, 9, 11},  {127, 1, 8},  {128, 1, 8},
    {129, 9, 13}, {130, 9, 13}, {131, 14, 15}, {132, 14, 15}, {133, 9, 13},
}};

constexpr int kLingWuTries = 9;
constexpr int kBossGrowths = 21;
constexpr std::array<int, 5> kBossSkills{2046, 2047, 2048, 2049, 2050};

// Everything here is the member's record, reached through its agent.
struct Member {
    MyRoleCtrl0* agent;
    MyRole& r;
};

// A weapon into the first free weapon slot; with none free it is dropped.
void giveWeapon(Member m, AnyItem weapon) {
    if (weapon)
        m.r.zbSlots.putFirstEmpty(std::move(weapon));
}

// A pill stack: its id, then its count, then its quality (a fixed count or quality is not drawn).
struct PillDraw {
    int idMin, idMax;
    int countMin, countMax;
    int qualityMin, qualityMax;
};

void givePills(Member m, const PillDraw& d) {
    const int id = MyUtils::getRandom(d.idMin, d.idMax);
    const int count = d.countMin == d.countMax ? d.countMin : MyUtils::getRandom(d.countMin, d.countMax);
    const int quality =
        d.qualityMin == d.qualityMax ? d.qualityMin : MyUtils::getRandom(d.qualityMin, d.qualityMax);
    std::optional<DanYao> pill = DanYao::getByItemId(id, quality);
    if (!pill)
        return;
    pill->nums = count;
    AnyItem item(std::move(*pill));
    m.agent->putItemToBag(item);
}

// The manual of skill `id` into the bag: whether it was handed out.
bool giveManual(Member m, int id) {
    std::optional<FightSkill2> manual = ZongMenCtrl::getFightSkill(id);
    if (!manual)
        return false;
    AnyItem item(std::move(*manual));
    return m.agent->putItemToBag(item);
}

bool comprehend(Member m) {
    for (int i = 0; i < kLingWuTries; ++i) {
        if (m.agent->lingWu_xianRen())
            return true;
    }
    return false;
}

void giveLingShi(Member m, int lo, int hi) {
    m.r.bag.lingShi = MyUtils::getRandom(lo, hi);
    m.agent->refreshBagLingShi();
}

// The leader's profession, then its weapons of the drawn build number.
void armLeader(Member m) {
    const ZongMenCtrl::ZhiYeRow row = ZongMenCtrl::zhiYeRowOf(MyUtils::getRandom(1, 29));
    m.r.zhiYe = RecordRef<XianTianSkill>(XianTianSkill::getById(row.zhiYeId));
    const int b = MyUtils::getRandom(row.liuPaiMin, row.liuPaiMax);
    for (int i = 0; i < m.r.wuqiMaxCount; ++i)
        giveWeapon(m, ZongMenCtrl::getWuQi3(b));
    m.agent->resetShuXing();
}

// A middle member of a lair or ruin: spirit stones, then stronger with the years, halved on easy.
void scaleMiddle(Member m, float u, bool easy) {
    giveLingShi(m, 0, m.r.level * 1000);
    const double ud = u;
    const int health = numbers::roundFloat(u * static_cast<float>(m.r.maxHealth));
    if (easy) {
        m.r.moveSpeed = ud * m.r.moveSpeed * 0.5;
        m.r.damage = ud * m.r.damage * 0.5;
        m.r.maxHealth = health / 2;
    } else {
        m.r.moveSpeed = ud * m.r.moveSpeed;
        m.r.damage = ud * m.r.damage;
        m.r.maxHealth = health;
    }
    m.r.currentHealth = m.r.maxHealth;
}

// A tail member: slower, weaker, its health scaled by `healthFactor` and the years.
void scaleTail(Member m, float u, float healthFactor) {
    const double ud = u;
    m.r.damage = ud * (m.r.damage * 0.25);
    m.r.maxHealth = numbers::roundFloat(u * (static_cast<float>(m.r.maxHealth) * healthFactor));
    m.r.moveSpeed = ud * (m.r.moveSpeed * 0.5);
    m.r.currentHealth = m.r.maxHealth;
}

constexpr PillDraw kHealthPills{1000, 1003, 10, 50, 1, 5};
constexpr PillDraw kBattlePills{1008, 1011, 5, 10, 1, 5};

// W = n - 1 and T = W div 3; only when W > 5 are members 1 to T - 1 scaled as the middle.
int scaleMiddles(const std::vector<Member>& ms, float u, bool easy) {
    const int w = static_cast<int>(ms.size()) - 1;
    const int t = w / 3;
    if (w > 5) {
        for (int i = 1; i <= t - 1; ++i)
            scaleMiddle(ms[i], u, easy);
    }
    return t;
}

void equipLair(const std::vector<Member>& ms, float u, bool easy) {
    const int n = static_cast<int>(ms.size());
    const int t = scaleMiddles(ms, u, easy);
    armLeader(ms[0]);
    for (int i = 0; i <= t; ++i)
        givePills(ms[i], kHealthPills);
    for (int i = t + 1; i < n; ++i) {
        giveLingShi(ms[i], 0, ms[i].r.level * 1000);
        scaleTail(ms[i], u, 0.5f);
    }
}

void equipRuin(const std::vector<Member>& ms, float u, bool easy) {
    const int n = static_cast<int>(ms.size());
    const int t = scaleMiddles(ms, u, easy);
    for (int i = 0; i <= t; ++i)
        givePills(ms[i], kHealthPills);
    for (int i = 0; i <= t; ++i)
        givePills(ms[i], kBattlePills);
    armLeader(ms[0]);
    if (n - 1 >= 3) {
        for (int i = 1; i <= t; ++i) {
            for (int k = 0; k < ms[i].r.wuqiMaxCount; ++k)
                giveWeapon(ms[i], ZongMenCtrl::getWuQi2());
            if (ms[i].r.wuqiMaxCount >= 1)
                ms[i].agent->resetShuXing();
        }
    }
    for (int i = t + 1; i < n; ++i) {
        const int k = MyUtils::getRandom(0, ms[i].r.wuqiMaxCount);
        for (int j = 0; j < k; ++j)
            giveWeapon(ms[i], ZongMenCtrl::getWuQi2());
        if (k >= 1)
            ms[i].agent->resetShuXing();
        giveLingShi(ms[i], 0, ms[i].r.level * 1000);
        scaleTail(ms[i], u, 2.0f);
    }
}

void equipCave(Member m, float uc) {
    for (int i = 0; i < m.r.wuqiMaxCount; ++i)
        giveWeapon(m, ZongMenCtrl::getWuQi2());
    for (int i = 0; i < m.r.maxFightSkillCount; ++i) {
        if (giveManual(m, MyUtils::getRandom(2001, 2027)))
            comprehend(m);
    }
    giveManual(m, MyUtils::getRandom(2041, 2045));
    givePills(m, kHealthPills);
    givePills(m, {1020, 1025, 1, 1, 1, 5});
    if (m.r.wuqiMaxCount > 0 || m.r.maxFightSkillCount >= 1)
        m.agent->resetShuXing();
    m.r.maxHealth = numbers::roundFloat(uc * static_cast<float>(m.r.currentHealth));
    m.r.currentHealth = m.r.maxHealth;
    m.r.damage = numbers::roundFloat(uc * static_cast<float>(m.r.damage));
    giveLingShi(m, m.r.level * 1000, m.r.level * 2000);
}

void equipBoss(Member m) {
    const int b = MyUtils::getRandom(1, 15);
    for (int i = 0; i < m.r.wuqiMaxCount; ++i) {
        MyWuQi weapon = MyWuQi::createWuQi_maxPinZhi(b);
        weapon.maxWqSkillCount = 3;
        weapon.isGrownAble = true;
        for (int g = 0; g < kBossGrowths; ++g) {
            weapon.currentExperience = weapon.maxExperience;
            weapon.UpgradeRandom();
        }
        giveWeapon(m, AnyItem(std::move(weapon)));
    }
    for (int id : kBossSkills) {
        if (giveManual(m, id) && comprehend(m)) {
            // The learned skill is among the active ones at once, where the rebuild finds it too.
            for (int i = 0; i < m.r.jnSlots.size(); ++i) {
                if (std::shared_ptr<FightSkill2> s = m.r.jnSlots.share<FightSkill2>(i);
                    s && s->itemId == id) {
                    m.r.fightSkillList.emplace_back(std::move(s));
                    break;
                }
            }
        }
    }
    for (int i = 0; i < 5; ++i)
        givePills(m, {1000, 1003, 100, 200, 5, 5});
    // The rebuild adds the den's boosts; they are added once more on top.
    m.agent->resetShuXing();
    MyRoleCtrl0::addBossBoosts(m.r);
}

}  // namespace

ZongMenCtrl::ZhiYeRow ZongMenCtrl::zhiYeRowOf(int r) {
    if (r < 1 || r > static_cast<int>(kZhiYeRows.size()))
        return {0, 0, 0};
    return kZhiYeRows[static_cast<size_t>(r - 1)];
}

float ZongMenCtrl::yearFactor(int years) {
    return static_cast<float>(years / 10) * 0.1f + 1.0f;
}

float ZongMenCtrl::caveYearFactor(int years) {
    return static_cast<float>(years / 10) * 0.1f + 0.8f;
}

AnyItem ZongMenCtrl::getWuQi3(int liuPai) {
    return AnyItem(MyWuQi::createWuQi_maxPinZhi(liuPai));
}

AnyItem ZongMenCtrl::getWuQi2() {
    std::optional<MyWuQi> w = MyWuQi::createWuQiRandom(2.0, 10.0);
    return w ? AnyItem(std::move(*w)) : AnyItem();
}

std::optional<FightSkill2> ZongMenCtrl::getFightSkill(int itemId) {
    return FightSkill2::getByItemId(itemId);
}

void ZongMenCtrl::initItems() {
    const ZongMen* site = zm();
    if (site == nullptr)
        return;
    const int kind = site->zmType;
    if (kind != ZongMen::kMonsterLair && kind != ZongMen::kRuin && kind != ZongMen::kCave &&
        kind != ZongMen::kBossDen)
        return;
    std::vector<Member> ms;
    for (const engine::Ref<MyRoleCtrl0>& ref : roleCtrlList) {
        MyRoleCtrl0* agent = ref.get();
        if (agent == nullptr || agent->person() == nullptr)
            return;
        ms.push_back({agent, *agent->person()});
    }
    // A site drawn with no members has nobody to equip.
    if (ms.empty())
        return;
    const int years = MyTime::getTime().years;
    const bool easy = NanDuModel::getNanDuType() == NanDuModel::kJianDan;
    switch (kind) {
        case ZongMen::kMonsterLair:
            equipLair(ms, yearFactor(years), easy);
            break;
        case ZongMen::kRuin:
            equipRuin(ms, yearFactor(years), easy);
            break;
        case ZongMen::kCave:
            equipCave(ms[0], caveYearFactor(years));
            break;
        default:
            equipBoss(ms[0]);
            break;
    }
}
