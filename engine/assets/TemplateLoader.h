#pragma once
// Builds object trees from asset files. A template file ("prefabs/<name>.json") is one object:
//
//   {
//     "name": "bagyzt",                       (default "Object")
//     "tag": "Untagged", "active": true,      (defaults)
//     "position": {"x": 0, "y": 0, "z": 0},   local position; z orders depth
//     "scale": {"x": 1, "y": 1, "z": 1},      local scale
//     "components": [{"type": "Text", "enabled": true, ...the component's own keys...}],
//     "children": [ ...objects... ]
//   }
//
// An object may instead be {"template": "prefabs/row", ...}: a copy of that template, with the
// keys given here (name, tag, active, position, scale) overriding its own and any components and
// children given here added after its own. A scene file ("scenes/<name>.json") is
// {"objects": [ ...top-level objects in order... ]}. Keys starting with '_' are comments.
//
// Any error (malformed JSON, an unknown key or component type, a bad value, a missing template,
// a template that includes itself) fails the whole file; every error names the file and the
// object path ("prefabs/bagyzt.json: object 'bagyzt/btns/a': ...").
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/JsonRecord.h"

namespace engine {

class Object;
class Resources;

class TemplateLoader {
public:
    explicit TemplateLoader(Resources& resources) : resources_(resources) {}

    // `file` is what errors call the file ("prefabs/bagyzt.json"). A template gives its root
    // object; a scene gives a holder object whose children are the top-level objects.
    std::unique_ptr<Object> build(const json::Json& doc, const std::string& file, bool isScene,
                                  std::vector<std::string>& errors);
    // Reads and builds `<asset root>/<resourcePath>.json`.
    std::unique_ptr<Object> loadFile(const std::string& resourcePath, bool isScene,
                                     std::vector<std::string>& errors);

private:
    struct Pending;
    struct Context;
    // `index`: the entry's place in its parent's list (-1 for a template's root), which names an
    // object without a name in the messages.
    std::unique_ptr<Object> buildObject(const json::Json& j, const std::string& parentPath, int index,
                                        Context& ctx);
    static void markTemplate(Object& o, bool on);
    void addComponents(Object& node, const json::Json& list, const std::string& path, Context& ctx);

    Resources& resources_;
};

}  // namespace engine
