// The name tables of sites and the draws of sect and city names.
#include "records/MyUtils.h"
#include "records/WorldState.h"
#include "records/ZongMen.h"

const std::array<std::string_view, 54> ZongMen::namePre = {
    "云 宵 ", "赤 霄 ", "天 衍 ", "云 烟 ", "玄 冥 ", "万 剑 ", "离 火 ", "飘 渺 ", "逍 遥 ",
    "玄 天 ", "修 罗 ", "天 魔 ", "烈 火 ", "水 仙 ", "合 欢 ", "邪 灵 ", "天 元 ", "天 一 ",
    "凌 霄 ", "尘 风 ", "青 峰 ", "天 秀 ", "云 罗 ", "升 仙 ", "回 音 ", "百 花 ", "天 机 ",
    "血 煞 ", "黑 风 ", "落 霞 ", "星 辰 ", "天 雷 ", "白 莲 ", "玉 女 ", "无 心 ", "碧 云 ",
    "伏 龙 ", "降 龙 ", "灵 剑 ", "天 恩 ", "潜 龙 ", "天 涯 ", "仙 霞 ", "丹 霞 ", "水 帘 ",
    "法 华 ", "玄 阴 ", "天 道 ", "逸 风 ", "武 陵 ", "天 龙 ", "杏 花 ", "火 云 ", "水 云 ",
};

const std::array<std::string_view, 13> ZongMen::nameSub = {
    "宗", "门", "阁", "派", "洞", "教", "楼", "谷", "山", "庄", "殿", "观", "寺",
};

std::map<std::string, std::string> ZongMen::namesUsedMap;
ZM_WORLD_STATE(ZongMen::namesUsedMap, Game, WorldState::kNotSaved);

namespace {

template <size_t N>
std::string_view drawFrom(const std::array<std::string_view, N>& table) {
    return table[MyUtils::getRandom(0, static_cast<int>(N) - 1)];
}

// Redraws of a name in use are bounded, so that a full map of used names cannot hang a draw.
constexpr int kMaxNameDraws = 100;

}  // namespace

std::string ZongMen::getZongMenName() {
    std::string name;
    for (int i = 0; i < kMaxNameDraws; ++i) {
        name = drawFrom(namePre);
        name += drawFrom(nameSub);
        if (!namesUsedMap.contains(name))
            break;
    }
    return name;
}

std::string ZongMen::getChengZhenName() {
    std::string name;
    for (int i = 0; i < kMaxNameDraws; ++i) {
        name = drawFrom(namePre);
        if (!namesUsedMap.contains(name))
            break;
    }
    return name;
}
