#pragma once
// Deep copies of object trees: names, tags, active flags, transforms, children and every component
// with its settings (through the component type's copy and field list). The copy is detached and
// independent of the original; Engine::instantiate puts it into the scene. In debug builds a copy
// whose handles still point into a template (a field the remap missed) is refused: an error in the
// log and null.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class CloneMap;

class ObjectCopier {
public:
    static std::unique_ptr<Object> copy(const Object& original);

private:
    static std::unique_ptr<Object> copyNode(const Object& source, CloneMap& map);
    static void remapTree(Object& copy, const CloneMap& map);
    static void findTemplateHandles(const Object& copy, std::vector<std::string>& found);
};

}  // namespace engine
