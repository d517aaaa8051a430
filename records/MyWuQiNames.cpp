// Weapon names: the quality prefixes, the epic name parts and the set names by weapon kind.
#include <initializer_list>
#include <string>
#include <vector>

#include "records/MyUtils.h"
#include "records/MyWuQi.h"

namespace {

using C = CiTiao;

// Row i holds the prefixes of quality i + 1, so the caller indexes with q - 1. Quality 5 has no
// row here and draws from the two lists below instead.
const std::vector<std::vector<const char*>>& prefixes() {
    static const std::vector<std::vector<const char*>> p = {
        {"破旧的", "损坏的", "磨损的", "坏掉的"},
        {"一般的", "普通的"},
        {"精致的", "令人难忘的", "良好的"},
        {"完美的", "灿烂的", "华丽的", "耀眼的"},
    };
    return p;
}

const std::vector<const char*> namePre5 = {"美杜莎的", "狂人的", "她的",   "死亡",       "愤怒的",
                                           "死神的",   "可怕的", "恐惧的", "振聋发聩的", "冷漠的"};
const std::vector<const char*> nameSub = {"咆哮", "呐喊", "微笑", "凝视", "祝福"};

// Draws one word with the index bounds 0 and size - 1, so the list must not be empty: a size of 0
// would ask for an index up to -1.
const char* pick(const std::vector<const char*>& words) {
    return words[static_cast<size_t>(MyUtils::getRandom(0, static_cast<int>(words.size()) - 1))];
}

bool in(int kind, std::initializer_list<int> kinds) {
    for (int k : kinds) {
        if (k == kind)
            return true;
    }
    return false;
}

// Stops at the first match in list order, so a second affix of a listed kind keeps its value. It
// looks at the kind alone, not at ctPinZhi, and does nothing when no kind matches.
void scaleFirst(std::vector<CiTiao>& cts, std::initializer_list<int> kinds, double factor) {
    for (CiTiao& ct : cts) {
        if (in(ct.ctIndex, kinds)) {
            ct.ctValue *= factor;
            return;
        }
    }
}

void scaleEvery(std::vector<CiTiao>& cts, std::initializer_list<int> kinds, double factor) {
    for (CiTiao& ct : cts) {
        if (in(ct.ctIndex, kinds))
            ct.ctValue *= factor;
    }
}

// Unlike the two above, this reaches affixes of every kind, including those that did not count
// toward the set.
void scaleAll(std::vector<CiTiao>& cts, double factor) {
    for (CiTiao& ct : cts)
        ct.ctValue *= factor;
}

}  // namespace

// Needs itemName, wQType and ciTiaoList to be filled already. Qualities 1 to 4 put a prefix before
// the name, quality 5 replaces it, and any other value leaves it; the set name is then tried in
// every case. A second call on the same weapon would multiply the set bonuses again.
void MyWuQi::createAndSetWqNameByPz(int q) {
    if (q >= 1 && q <= 4) {
        itemName = std::string(pick(prefixes()[static_cast<size_t>(q - 1)])) + itemName;
    } else if (q == 5) {
        const std::string pre = pick(namePre5);
        itemName = pre + pick(nameSub);
    }
    // Must come last, because a set name overwrites whatever was generated above.
    applySetName();
}

// The first switch turns the affixes into a count, the second turns the count into a name and a
// bonus. For kind 1, a quality-5 kGongSuDian gives 2, a quality-5 kLiuXueDian 1 and a quality-4
// kGongSuPer nothing: the count is 3, the name becomes 七星 and an attackSpeed of 1.5 becomes 2.25.
void MyWuQi::applySetName() {
    // Only quality-5 affixes of the kinds that belong to the weapon's kind count.
    int count = 0;
    for (const CiTiao& ct : ciTiaoList) {
        if (ct.ctPinZhi != 5)
            continue;
        const int k = ct.ctIndex;
        switch (wQType) {
            case 1:
                count += (k == C::kGongSuDian || k == C::kGongSuPer) ? 2 : (k == C::kLiuXueDian ? 1 : 0);
                break;
            case 2:
                count += in(k, {C::kShangHaiDian, C::kShangHaiPer, C::kGongSuDian, C::kGongSuPer,
                                C::kGongJiJuLiDian, C::kGongJiJuLiPer});
                break;
            case 3:
                count += in(k, {C::kShangHaiDian, C::kShangHaiPer, C::kLengQueMiao, C::kLengQuePer});
                break;
            case 4:
                count += in(k, {C::kShengMingShangXianDian, C::kShengMingShangXianPer, C::kHuiXueDian,
                                C::kHuiXuePer});
                break;
            case 5:
                count += in(k, {C::kShangHaiDian, C::kShangHaiPer, C::kXiXueDian, C::kXiXuePer});
                break;
            case 6:
                count += in(k, {C::kLianDanSuDuPer, C::kLianDanChengGongLvPer});
                break;
            case 7:
                count += in(k, {C::kLianQiSuDuPer, C::kLianQiChengGongLvPer});
                break;
            case 8:
                count +=
                    in(k, {C::kShangHaiDian, C::kShangHaiPer, C::kGongSuDian, C::kGongSuPer, C::kXiXuePer});
                break;
            default:
                break;
        }
    }
    switch (wQType) {
        case 1:
            if (count == 4) {
                itemName = "巨人杀手";
                attackSpeed *= 2;
            } else if (count == 3) {
                itemName = "七星";
                attackSpeed *= 1.5;
            } else if (count == 2) {
                itemName = "屠魔者";
                attackSpeed *= 1.2f;
            }
            break;
        case 2:
            if (count == 4) {
                itemName = "神杀枪";
                attackSpeed *= 1.5;
                wqDamage *= 1.5;
            } else if (count == 3) {
                itemName = "龙胆";
                wqDamage *= 1.25;
                attackSpeed *= 1.25;
            }
            break;
        case 3:
            if (count == 4) {
                itemName = "时空错乱";
                scaleEvery(ciTiaoList, {C::kLengQueMiao, C::kLengQuePer}, 1.8f);
            } else if (count == 3) {
                itemName = "轮回";
                scaleFirst(ciTiaoList, {C::kLengQueMiao, C::kLengQuePer}, 2);
                attackSpeed *= 1.5;
            }
            break;
        case 4:
            if (count == 4) {
                itemName = "鬼见愁";
                // Only the two Per kinds grow; the Dian kinds count toward the set but keep their
                // values.
                scaleEvery(ciTiaoList, {C::kShengMingShangXianPer, C::kHuiXuePer}, 1.8f);
            } else if (count == 3) {
                itemName = "守护者";
                scaleFirst(ciTiaoList, {C::kHuiXueDian, C::kHuiXuePer}, 2);
            }
            break;
        case 5:
            if (count == 4) {
                itemName = "魔剑";
                attackSpeed *= 1.5;
                // A count of 4 can come from kShangHaiDian and kShangHaiPer alone; this then finds
                // nothing to scale, and only the name and speed change.
                scaleFirst(ciTiaoList, {C::kXiXueDian, C::kXiXuePer}, 2);
            } else if (count == 3) {
                itemName = "屠龙";
                attackSpeed *= 1.5;
            }
            break;
        case 6:
            if (count == 2) {
                itemName = "太乙";
                scaleAll(ciTiaoList, 1.5);
            } else if (count == 1) {
                itemName = "丹神";
                scaleFirst(ciTiaoList, {C::kLianDanSuDuPer, C::kLianDanChengGongLvPer}, 1.5);
            }
            break;
        case 7:
            if (count == 2) {
                itemName = "芭蕉扇";
                scaleAll(ciTiaoList, 1.5);
            }
            break;
        case 8:
            if (count == 4) {
                itemName = "盘古斧";
                wqDamage *= 2;
            } else if (count == 3) {
                itemName = "刑天";
                wqDamage *= 1.5;
            } else if (count == 2) {
                itemName = "破坏者";
                // The float literal widens to slightly more than 1.2, so a wqDamage of 4 becomes
                // about 4.8000002; writing 1.2 would change the stored values in their last
                // digits.
                wqDamage *= 1.2f;
            }
            break;
        default:
            break;
    }
}
