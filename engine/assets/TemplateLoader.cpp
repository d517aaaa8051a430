/*
 * Turns JSON into an object tree in two passes. buildObject() walks the file recursively, creates
 * or copies objects and adds their components, queueing each component's entry in a shared
 * Context; build() then works through the queue to read the settings. Structural errors are
 * collected rather than thrown, so one run can report several, and the failed flag turns the
 * result into null. Included templates arrive from Resources::loadNested() with their settings
 * already read, so the queue holds only entries written in the file at hand.
 */
#include "engine/assets/TemplateLoader.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Settings.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectCopier.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace engine {

// A component waiting for its settings. `component` belongs to the tree being built and `entry`
// points into the parsed document, so both must stay alive and in place until the queue has run;
// passing a copy of the JSON down the recursion would leave `entry` dangling.
struct TemplateLoader::Pending {
    Component* component;
    const ComponentType* componentType;
    const json::Json* entry;
    std::string objectPath;
    std::string type;
};

// The state of one build() call, passed by reference through the whole recursion. The result
// depends on `failed` and not on whether `errors` is empty, because that list belongs to the
// caller.
struct TemplateLoader::Context {
    const std::string& file;
    std::vector<std::string>& errors;
    std::vector<Pending> pending;
    bool failed = false;

    void error(const std::string& path, const std::string& message) {
        errors.push_back(file + ": object '" + path + "': " + message);
        failed = true;
    }
};

namespace {

bool isComment(const std::string& key) {
    return !key.empty() && key.front() == '_';
}

// False stands for a missing key as well as a bad value; only the bad value adds a message.
// Callers therefore apply `out` on true alone, and the messages make the file fail later.
template <class T>
bool readField(const json::Json& j, const char* key, T& out, const std::string& path,
               std::vector<std::string>& messages) {
    auto it = j.find(key);
    if (it == j.end())
        return false;
    try {
        json::fromJson(*it, out, key);
    } catch (const json::JsonError& e) {
        messages.push_back(e.what());
        return false;
    }
    (void)path;
    return true;
}

}  // namespace

std::unique_ptr<Object> TemplateLoader::loadFile(const std::string& resourcePath, bool isScene,
                                                 std::vector<std::string>& errors) {
    const std::string file = resourcePath + ".json";
    const std::string full = Paths::assetFile(resourcePath);
    std::optional<std::string> text = Files::readText(full);
    if (!text) {
        errors.push_back(file + ": no such " + std::string(isScene ? "scene" : "template") + " (" + full +
                         ")");
        return nullptr;
    }
    json::Json doc;
    try {
        doc = json::parse(*text, file);
    } catch (const json::JsonError& e) {
        errors.push_back(std::string("malformed asset file: ") + e.what());
        return nullptr;
    }
    return build(doc, file, isScene, errors);
}

std::unique_ptr<Object> TemplateLoader::build(const json::Json& doc, const std::string& file, bool isScene,
                                              std::vector<std::string>& errors) {
    Context ctx{file, errors, {}};
    std::unique_ptr<Object> root;
    if (isScene) {
        root = std::make_unique<Object>(file);
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
            ctx.error("", "a scene file is {\"objects\": [...]}");
            return nullptr;
        }
        for (const auto& [key, value] : doc.items()) {
            if (key != "objects" && key != "name" && !isComment(key))
                ctx.error("", "unknown key '" + key + "'");
        }
        int index = 0;
        // The index also counts entries that fail, so it matches the place in the file. A null
        // child has already recorded its error, and the loop goes on to find further ones.
        for (const auto& entry : doc["objects"]) {
            if (auto child = buildObject(entry, "", index++, ctx))
                root->adoptChild(std::move(child));
        }
    } else {
        root = buildObject(doc, "", -1, ctx);
    }
    // With an object missing from the tree, reading settings would add misleading "no object at
    // path" errors, so the second pass is skipped.
    if (ctx.failed || !root)
        return nullptr;

    // Settings last, when every path of the file can be found.
    for (const Pending& p : ctx.pending) {
        Settings settings(*p.entry, file, p.objectPath, p.type, root.get(), !isScene);
        try {
            // A component type without a load function takes no settings: the empty list refuses
            // all keys but "type", "enabled" and comments.
            if (p.componentType->load)
                p.componentType->load(*p.component, settings);
            else
                detail::refuseUnknownKeys(settings, {});
        } catch (const AssetError& e) {
            // Settings::fail has already put the file, object and component into this text; other
            // exceptions get that prefix below.
            errors.push_back(e.what());
            ctx.failed = true;
        } catch (const std::exception& e) {
            errors.push_back(file + ": object '" + p.objectPath + "': component '" + p.type +
                             "': " + e.what());
            ctx.failed = true;
        }
    }
    if (ctx.failed)
        return nullptr;
    markTemplate(*root, true);
    return root;
}

std::unique_ptr<Object> TemplateLoader::buildObject(const json::Json& j, const std::string& parentPath,
                                                    int index, Context& ctx) {
    if (!j.is_object()) {
        ctx.error(parentPath.empty() ? "(top)" : parentPath + "/?", "an object entry must be a JSON object");
        return nullptr;
    }
    std::string name = "Object";
    std::vector<std::string> messages;
    const bool hasName = readField(j, "name", name, parentPath, messages);
    // For example, the second child of "menu" without a name is reported as "menu/children[1]
    // (unnamed)", and a scene's first top-level object as "objects[0] (unnamed)".
    auto pathOf = [&](const std::string& n) { return parentPath.empty() ? n : parentPath + "/" + n; };
    // An object without a name is named by its place in the file, not by the default name.
    std::string path = hasName     ? pathOf(name)
                       : index < 0 ? std::string("(the unnamed root)")
                                   : pathOf(std::string(parentPath.empty() ? "objects" : "children") + "[" +
                                            std::to_string(index) + "] (unnamed)");

    std::unique_ptr<Object> node;
    if (auto it = j.find("template"); it != j.end()) {
        if (!it->is_string()) {
            ctx.error(path, "'template' must be a resource path");
            return nullptr;
        }
        const std::string templatePath = it->get<std::string>();
        std::string why;
        const Object* proto = resources_.loadNested(templatePath, why);
        if (!proto) {
            // A template that is there but broken must not read as a missing one.
            const std::string full = Paths::assetFile(templatePath);
            ctx.error(path, Files::exists(full)
                                ? "template '" + templatePath + "' cannot be used: " + why
                                : "missing template '" + templatePath + "' (no file " + full + ")");
            return nullptr;
        }
        // The cached tree is shared by all files that include it, so overrides and additions go
        // into a copy. Its mark is cleared here, and build() marks the whole finished tree.
        node = ObjectCopier::copy(*proto);
        markTemplate(*node, false);
        // The template's own name replaces the placeholder: "menu/children[1] (unnamed)" becomes
        // "menu/row" when the template is called "row". The setName below then keeps that name.
        if (!hasName) {
            name = node->name();
            path = pathOf(name);
        }
    } else {
        node = std::make_unique<Object>(name);
    }
    node->setName(name);

    // Each value starts from what the node already has and is written back only when the key was
    // read, so an included template keeps whatever this entry does not override.
    std::string tag = node->tag();
    if (readField(j, "tag", tag, path, messages))
        node->setTag(tag);
    bool active = node->activeSelf();
    if (readField(j, "active", active, path, messages))
        node->activeSelf_ = active;
    Vec3 position = node->localPosition();
    if (readField(j, "position", position, path, messages))
        node->setLocalPosition(position);
    Vec3 scale = node->localScale();
    if (readField(j, "scale", scale, path, messages))
        node->setLocalScale(scale);
    // The name is read before the path is known, so messages are held back until the path is
    // final.
    for (const std::string& m : messages)
        ctx.error(path, m);

    for (const auto& [key, value] : j.items()) {
        // A key that this function reads must also stand in this list, or files that use it are
        // refused.
        static const char* known[] = {"name",  "tag",        "active",   "position",
                                      "scale", "components", "children", "template"};
        bool ok = isComment(key);
        for (const char* k : known)
            ok = ok || key == k;
        if (!ok)
            ctx.error(path, "unknown key '" + key + "'");
    }

    // Components are queued before the children are built, so settings are read parent first, then
    // child by child in file order.
    if (auto it = j.find("components"); it != j.end())
        addComponents(*node, *it, path, ctx);
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            ctx.error(path, "'children' must be an array");
        } else {
            int index = 0;
            for (const auto& c : *it) {
                if (auto child = buildObject(c, path, index++, ctx))
                    node->adoptChild(std::move(child));
            }
        }
    }
    return node;
}

void TemplateLoader::addComponents(Object& node, const json::Json& list, const std::string& path,
                                   Context& ctx) {
    if (!list.is_array()) {
        ctx.error(path, "'components' must be an array");
        return;
    }
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            ctx.error(path, "a component entry is an object with a \"type\" name");
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        const ComponentType* t = ComponentRegistry::find(type);
        if (!t || !t->create) {
            ctx.error(path, "unknown component type '" + type + "'");
            continue;
        }
        std::unique_ptr<Component> c = t->create();
        // "enabled" is handled here for all component types and set before the node takes the
        // component. A bad value drops the component, and the recorded error fails the file.
        if (auto e = entry.find("enabled"); e != entry.end()) {
            if (!e->is_boolean()) {
                ctx.error(path, "component '" + type + "': 'enabled' must be true or false");
                continue;
            }
            c->setEnabled(e->get<bool>());
        }
        // The node takes ownership, so the raw pointer is kept for the queue.
        Component* raw = node.addComponent(std::move(c), t);
        ctx.pending.push_back({raw, t, &entry, path, type});
    }
}

// Sets the mark on the object and its whole subtree: off for a fresh copy of an included template,
// on for a finished tree.
void TemplateLoader::markTemplate(Object& o, bool on) {
    o.isTemplate_ = on;
    for (int i = 0; i < o.childCount(); ++i)
        markTemplate(*o.child(i), on);
}

}  // namespace engine
