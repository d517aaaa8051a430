#pragma once
// Deep copies of object trees: names, tags, active flags, transforms, children and every component
// with its settings (through the component type's copy and field list). The copy is detached and
// independent of the original; Engine::instantiate puts it into the scene. In debug builds a handle
// of the copy that still points into a template after the remap (one out of a copied part of a
// template to the rest of it) is an error in the log, and the copy's field is cleared.
#include <memory>
#include <string>

namespace engine {

class Object;
class CloneMap;

class ObjectCopier {
public:
    static std::unique_ptr<Object> copy(const Object& original);

private:
    static std::unique_ptr<Object> copyNode(const Object& source, CloneMap& map);
    static void remapTree(Object& copy, const CloneMap& map);
    static void clearTemplateHandles(Object& copy, const std::string& source);
};

}  // namespace engine
