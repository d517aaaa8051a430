/*
 * Duplicates an object tree in separate walks. copyNode builds the nodes and components and enters
 * each original with its duplicate in a CloneMap; remapTree then hands that map to the component
 * types that have a remap. The map must be complete before the second walk, since a component can
 * refer to an object that copyNode reaches later.
 */
#include "engine/core/ObjectCopier.h"

#include "engine/core/CloneMap.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"

namespace engine {

void ObjectCopier::remapTree(Object& copy, const CloneMap& map) {
    for (const auto& c : copy.components_) {
        // type_ needs no null test here: copyNode leaves out components without a type.
        if (c->type_->remap)
            c->type_->remap(*c, map);
    }
    for (const auto& child : copy.children_)
        remapTree(*child, map);
}

void ObjectCopier::clearTemplateHandles(Object& copy, const std::string& source) {
    for (const auto& c : copy.components_) {
        if (!c->type_->clearTemplateHandles)
            continue;
        std::vector<std::string> found;
        // Each string put into found becomes a log line of its own.
        c->type_->clearTemplateHandles(*c, found);
        for (const std::string& f : found) {
            std::string m = "copy of '";
            m += source;
            m += "': component '";
            m += c->typeName();
            m += "' on '";
            m += copy.path();
            m += "': ";
            m += f;
            m += "; the copy's field is cleared";
            ZM_LOG_ERROR("scene", m);
        }
    }
    for (const auto& child : copy.children_)
        clearTemplateHandles(*child, source);
}

std::unique_ptr<Object> ObjectCopier::copy(const Object& original) {
    CloneMap map;
    std::unique_ptr<Object> root = copyNode(original, map);
    remapTree(*root, map);
#ifndef NDEBUG
    // A handle left pointing into a template would let this copy change the template (and with it
    // every later copy): a missing remap, or a handle out of a copied part of a template to the rest
    // of it. Named where the copy is made and cleared rather than left bound.
    clearTemplateHandles(*root, original.path());
#endif
    return root;
}

// Members not assigned here, such as the watcher, the followed flag and the memo, are not carried
// over.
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
        // Raised by hand because the component is put in the list directly, not through
        // attachComponent.
        ++copy->componentsVersion_;
    }
    copy->children_.reserve(source.children_.size());
    for (const auto& child : source.children_) {
        // Only children are tested, not the object copy() was called on. One with just
        // destroyRequested_ set is still copied.
        if (child->destroying_)
            continue;
        std::unique_ptr<Object> cc = copyNode(*child, map);
        // The caller sets the parent, so the topmost copy keeps a null parent_.
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

}  // namespace engine
