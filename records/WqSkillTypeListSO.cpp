/*
 * Reads the kind records from the asset's JSON and serves them by kind or at random. The records
 * are shared, so a skill linked to one keeps it alive even after load() has replaced the list.
 */
#include "records/WqSkillTypeListSO.h"

#include "records/MyUtils.h"

ZM_REGISTER_DATA_ASSET(WqSkillTypeListSO);

namespace {

// Starts at 1, because WqSkill writes 0 for a skill without a link. Ids keep rising, so a second
// load gives its records new ones.
int nextInstanceId() {
    static int id = 0;
    return ++id;
}

}  // namespace

std::shared_ptr<WqSkillTypeSO> WqSkillTypeListSO::Get(WqSkillType wqSkillType) const {
    for (const auto& so : list) {
        if (so && so->wqSkillType == wqSkillType)
            return so;
    }
    return nullptr;
}

std::shared_ptr<WqSkillTypeSO> WqSkillTypeListSO::Get(int wqSkillType) const {
    return Get(static_cast<WqSkillType>(wqSkillType));
}

std::shared_ptr<WqSkillTypeSO> WqSkillTypeListSO::GetRandom() const {
    if (list.empty())
        return nullptr;
    // The upper bound is itself a possible result, hence size - 1.
    return list[static_cast<size_t>(MyUtils::getRandom(0, static_cast<int>(list.size()) - 1))];
}

void WqSkillTypeListSO::load(const engine::json::Json& data) {
    if (!data.is_object())
        throw engine::json::JsonError("data", "expected an object");
    std::vector<WqSkillTypeSO> rows;
    // Without a "list" member the rows stay empty, and the load succeeds with an empty list.
    if (auto l = data.find("list"); l != data.end())
        engine::json::fromJson(*l, rows, "data.list");
    // Nothing of the list changes unless all of it was read.
    std::vector<std::shared_ptr<WqSkillTypeSO>> loaded;
    for (auto& row : rows) {
        row.instanceID = nextInstanceId();
        loaded.push_back(std::make_shared<WqSkillTypeSO>(std::move(row)));
    }
    list = std::move(loaded);
}
