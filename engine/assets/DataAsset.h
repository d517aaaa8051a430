#pragma once
// Data assets: game data loaded by type from <asset root>/scriptObject/*.json, one asset a file:
//
//   {"type": "WqSkillTypeListSO", "name": "wqSkillTypeList", "data": { ...the type's own keys... }}
//
// "type" names a registered C++ type, "name" is optional (default: the file name without
// ".json"), "data" is handed to the type's load() (optional, default {}). A C++ type derives from
// DataAsset, overrides load(), and registers once in its source file:
//
//   ZM_REGISTER_DATA_ASSET(WqSkillTypeListSO);
//
// DataAssets::loadAll<T>() gives every asset of exactly that type in file-name order, built on
// first use and the same objects for the whole run (what one caller writes into an asset the next
// one reads); first<T>() gives the first, or null when the folder holds none. Setting another
// asset root (tests) starts afresh. A malformed file, a file without a type or an asset whose
// load() throws is an error in the log naming the file, and is skipped.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/platform/JsonRecord.h"

namespace engine {

class DataAsset {
public:
    DataAsset();
    virtual ~DataAsset() = default;

    const std::string& name() const { return name_; }
    // The asset's file, relative to the asset root ("scriptObject/LoadDataInfo.json").
    const std::string& file() const { return file_; }
    int instanceId() const { return instanceId_; }

    // Reads the file's "data" object; throw (json::JsonError or another exception) on bad data.
    virtual void load(const json::Json& data) = 0;

private:
    friend class DataAssets;
    std::string name_;
    std::string file_;
    int instanceId_ = 0;
};

class DataAssets {
public:
    using Factory = std::unique_ptr<DataAsset> (*)();

    template <class T>
    static bool registerType(std::string typeName) {
        static_assert(std::is_base_of_v<DataAsset, T>, "a data asset derives from engine::DataAsset");
        return addType(std::type_index(typeid(T)), std::move(typeName),
                       [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); });
    }

    template <class T>
    static std::vector<T*> loadAll() {
        std::vector<T*> out;
        for (DataAsset* a : loadAllOf(std::type_index(typeid(T))))
            out.push_back(static_cast<T*>(a));
        return out;
    }
    template <class T>
    static T* first() {
        const std::vector<DataAsset*>& all = loadAllOf(std::type_index(typeid(T)));
        return all.empty() ? nullptr : static_cast<T*>(all.front());
    }

    // Forgets every loaded asset (tests); the next call loads from the files again.
    static void clear();

private:
    static bool addType(std::type_index type, std::string typeName, Factory factory);
    static const std::vector<DataAsset*>& loadAllOf(std::type_index type);
};

}  // namespace engine

#define ZM_DATA_ASSET_CONCAT_(a, b) a##b
#define ZM_DATA_ASSET_CONCAT(a, b) ZM_DATA_ASSET_CONCAT_(a, b)
#define ZM_REGISTER_DATA_ASSET_AS(Type, Name)                                                      \
    static const bool ZM_DATA_ASSET_CONCAT(zmDataAssetRegistered_, __COUNTER__) [[maybe_unused]] = \
        ::engine::DataAssets::registerType<Type>(Name)
#define ZM_REGISTER_DATA_ASSET(Type) ZM_REGISTER_DATA_ASSET_AS(Type, #Type)
