#include "engine/core/ObjectCopier.h"

#include "engine/core/CloneMap.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"

namespace engine {

void ObjectCopier::remapTree(Object& copy, const CloneMap& map) {
    for (const auto& c : copy.components_) {
        if (c->type_->remap)
            c->type_->remap(*c, map);
    }
    for (const auto& child : copy.children_)
        remapTree(*child, map);
}

void ObjectCopier::findTemplateHandles(const Object& copy, std::vector<std::string>& found) {
    for (const auto& c : copy.components_) {
        if (!c->type_->findTemplateHandles)
            continue;
        std::vector<std::string> own;
        c->type_->findTemplateHandles(*c, own);
        for (const std::string& f : own)
            found.push_back("component '" + c->typeName() + "' on '" + copy.path() + "': " + f);
    }
    for (const auto& child : copy.children_)
        findTemplateHandles(*child, found);
}

std::unique_ptr<Object> ObjectCopier::copy(const Object& original) {
    CloneMap map;
    std::unique_ptr<Object> root = copyNode(original, map);
    remapTree(*root, map);
#ifndef NDEBUG
    // A handle left pointing into a template would let this copy change the template (and with it
    // every later copy): a missing remap, refused where it is made rather than found much later.
    std::vector<std::string> found;
    findTemplateHandles(*root, found);
    if (!found.empty()) {
        for (const std::string& f : found)
            ZM_LOG_ERROR("scene", "copy of '" + original.path() + "' refused: " + f);
        return nullptr;
    }
#endif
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
        cc->enabled_ = c->enabled_;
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
