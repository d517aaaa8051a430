#include "engine/core/ObjectCopier.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

void remapTree(Object& copy, const CloneMap& map) {
    for (int i = 0; i < copy.componentCount(); ++i)
        copy.component(i)->remapReferences(map);
    for (int i = 0; i < copy.childCount(); ++i)
        remapTree(*copy.child(i), map);
}

}  // namespace

std::unique_ptr<Object> ObjectCopier::copy(const Object& original) {
    CloneMap map;
    std::unique_ptr<Object> root = copyNode(original, map);
    remapTree(*root, map);
    return root;
}

std::unique_ptr<Object> ObjectCopier::copyNode(const Object& source, CloneMap& map) {
    auto copy = std::make_unique<Object>(source.name_);
    copy->tag_ = source.tag_;
    copy->activeSelf_ = source.activeSelf_;
    copy->localPosition_ = source.localPosition_;
    copy->localScale_ = source.localScale_;
    map.add(&source, copy.get());
    copy->components_.reserve(source.components_.size());
    for (const auto& c : source.components_) {
        if (c->destroyed_)
            continue;
        if (!c->type_ || !c->type_->copy) {
            ZM_LOG_ERROR("scene", "a component on '" + source.path() + "' has no copy; left out of the copy");
            continue;
        }
        std::unique_ptr<Component> cc = c->type_->copy(*c);
        cc->object_ = copy.get();
        cc->type_ = c->type_;
        map.add(c.get(), cc.get());
        copy->components_.push_back(std::move(cc));
        ++copy->componentsVersion_;
    }
    copy->children_.reserve(source.children_.size());
    for (const auto& child : source.children_) {
        if (child->destroying_)
            continue;
        std::unique_ptr<Object> cc = copyNode(*child, map);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

}  // namespace engine
