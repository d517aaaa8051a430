#include "records/WqSkillTypeListSO.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/platform/JsonRecord.h"
#include "engine/platform/Log.h"
#include "records/MyUtils.h"

namespace {

constexpr const char* kTypeName = "WqSkillTypeListSO";

std::string assetPath() {
    return std::string(ZM_ASSET_DIR) + "/scriptObject/" + kTypeName + ".json";
}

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
    return list[static_cast<size_t>(MyUtils::getRandom(0, static_cast<int>(list.size()) - 1))];
}

WqSkillTypeListSO WqSkillTypeListSO::fromText(const std::string& text, const std::string& source) {
    const auto j = engine::json::parse(text, source);
    if (!j.is_object())
        throw engine::json::JsonError(source, "expected an object");
    if (auto t = j.find("type"); t != j.end() && (!t->is_string() || t->get<std::string>() != kTypeName)) {
        throw engine::json::JsonError(source, std::string("not a ") + kTypeName + " asset");
    }
    std::vector<WqSkillTypeSO> rows;
    if (auto l = j.find("list"); l != j.end())
        engine::json::fromJson(*l, rows, source + ": list");
    WqSkillTypeListSO out;
    for (auto& row : rows) {
        row.instanceID = nextInstanceId();
        out.list.push_back(std::make_shared<WqSkillTypeSO>(std::move(row)));
    }
    return out;
}

WqSkillTypeListSO& WqSkillTypeListSO::Instance() {
    static std::unique_ptr<WqSkillTypeListSO> instance;
    if (instance)
        return *instance;
    const std::string path = assetPath();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("error[file is not exist]");
    std::stringstream text;
    text << in.rdbuf();
    try {
        instance = std::make_unique<WqSkillTypeListSO>(fromText(text.str(), path));
    } catch (const std::exception& e) {
        ZM_LOG_ERROR("assets", e.what());
        throw std::runtime_error("error[file is not exist]");
    }
    return *instance;
}
