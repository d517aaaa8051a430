#pragma once
// Deep copies of object trees: names, tags, active flags, transforms, children and every component
// with its settings (through the component type's copy). The copy is detached and independent of
// the original; Engine::instantiate puts it into the scene.
#include <memory>

namespace engine {

class Object;
class CloneMap;

class ObjectCopier {
public:
    static std::unique_ptr<Object> copy(const Object& original);

private:
    static std::unique_ptr<Object> copyNode(const Object& source, CloneMap& map);
};

}  // namespace engine
