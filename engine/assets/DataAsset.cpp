/*
 * Builds typed data assets from the JSON files of one folder, on demand, and keeps them until the
 * cache is cleared or the asset root changes. Registration ties a C++ type to a name and a
 * factory; the first request for a registered type parses the whole folder, and each type's first
 * request then builds objects from the documents carrying its name. Later requests return the same
 * list. A bad file is logged and left out, so it does not stop the others.
 */
#include "engine/assets/DataAsset.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/SlotTable.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

constexpr const char* kFolder = "scriptObject";

struct TypeInfo {
    std::string name;
    DataAssets::Factory factory = nullptr;
};

struct FileEntry {
    std::string file;  // relative to the asset root
    std::string type;
    json::Json doc;
};

// `owned` holds the objects and `views` the raw pointers handed to callers, in the same order.
// Both are filled and cleared together.
struct Cache {
    uint64_t generation = 0;
    bool scanned = false;
    std::vector<FileEntry> files;
    std::map<std::type_index, std::vector<std::unique_ptr<DataAsset>>> owned;
    std::map<std::type_index, std::vector<DataAsset*>> views;
};

// Constructed on first use, so addType can run during the static initialisation of another source
// file.
std::map<std::type_index, TypeInfo>& types() {
    static std::map<std::type_index, TypeInfo> t;
    return t;
}

Cache& cache() {
    static Cache c;
    return c;
}

void scan(Cache& c) {
    // Set before reading, so a missing or empty folder is not searched again until clear().
    c.scanned = true;
    c.files.clear();
    const std::string folder = Paths::assetRoot() + "/" + kFolder;
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") {
            names.push_back(entry.path().filename().string());
        }
    }
    // Directory order is unspecified; sorting by file name keeps the order of the returned assets
    // the same everywhere.
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        const std::string file = std::string(kFolder) + "/" + n;
        std::optional<std::string> text = Files::readText(folder + "/" + n);
        if (!text) {
            ZM_LOG_ERROR("assets", file + ": cannot be read");
            continue;
        }
        try {
            json::Json doc = json::parse(*text, file);
            if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) {
                ZM_LOG_ERROR("assets", file + ": a data asset is {\"type\": ..., \"data\": {...}}");
                continue;
            }
            std::string type = doc["type"].get<std::string>();
            c.files.push_back({file, std::move(type), std::move(doc)});
        } catch (const json::JsonError& e) {
            ZM_LOG_ERROR("assets", std::string("malformed asset file: ") + e.what());
        }
    }
}

}  // namespace

DataAsset::DataAsset() : instanceId_(detail::nextInstanceId()) {}

// Registering a type again replaces its entry. The constant true lets the call initialise a static
// variable.
bool DataAssets::addType(std::type_index type, std::string typeName, Factory factory) {
    types()[type] = {std::move(typeName), factory};
    return true;
}

// Destroys the assets, so pointers and list references from loadAllOf end here. Registrations
// stay, and the next request reads the folder anew.
void DataAssets::clear() {
    Cache& c = cache();
    c.scanned = false;
    c.files.clear();
    c.owned.clear();
    c.views.clear();
}

const std::vector<DataAsset*>& DataAssets::loadAllOf(std::type_index type) {
    Cache& c = cache();
    if (c.generation != Paths::assetRootGeneration()) {
        clear();
        c.generation = Paths::assetRootGeneration();
    }
    auto view = c.views.find(type);
    if (view != c.views.end())
        return view->second;

    // The entry is made before the lookup, so an unregistered type also caches its empty list and
    // logs once. Map nodes do not move, so the reference survives the insertion of other types.
    std::vector<DataAsset*>& out = c.views[type];
    auto info = types().find(type);
    if (info == types().end()) {
        ZM_LOG_ERROR("assets", "a data asset type was asked for that nobody registered");
        return out;
    }
    if (!c.scanned)
        scan(c);
    auto& owned = c.owned[type];
    for (const FileEntry& f : c.files) {
        if (f.type != info->second.name)
            continue;
        std::unique_ptr<DataAsset> asset = info->second.factory();
        asset->file_ = f.file;
        const std::string stem = std::filesystem::path(f.file).stem().string();
        // The file stem is the default: scriptObject/pills.json is named "pills" unless the
        // document has its own "name".
        asset->name_ = stem;
        try {
            if (auto n = f.doc.find("name"); n != f.doc.end()) {
                if (!n->is_string())
                    throw json::JsonError("name", "expected a string");
                asset->name_ = n->get<std::string>();
            }
            auto d = f.doc.find("data");
            asset->load(d == f.doc.end() ? json::Json::object() : *d);
        } catch (const std::exception& e) {
            // The asset joins the lists only after load() returns, so one that throws is destroyed
            // here and never seen by callers.
            ZM_LOG_ERROR("assets", f.file + ": data asset '" + info->second.name + "': " + e.what());
            continue;
        }
        // The raw pointer is taken first, because the move on the next line leaves `asset` null.
        out.push_back(asset.get());
        owned.push_back(std::move(asset));
    }
    return out;
}

}  // namespace engine
