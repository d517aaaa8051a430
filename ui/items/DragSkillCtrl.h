#pragma once
// The drag handler of skill widgets (tag "fightskill") of the active skill slots and the skill list. Its
// enabled flag is the widget's drag switch: only the player's own disciples' widgets are switched on. The
// drag itself runs on the shared protocol (ui/items/DragProtocol.h); the drop rules come with the sect's
// panels, until then every drop puts the widget back where it came from.
#include <optional>
#include <string>

#include "ui/items/DragProtocol.h"

class DragSkillCtrl : public DragProtocol {
public:
    // dragParent, begainParent, dragcanvas, gzLock and the drag in flight of this class.
    static DragShared drag;

    template <class Self, class V>
    static void fields(Self&, V&) {}

protected:
    DragShared& shared() const override { return drag; }
    std::string placeholderTemplate() const override;
    void dressPlaceholder(engine::Object& placeholder) const override;
    std::optional<SlotPlace> locate(engine::Object& slot) const override;
    bool drop(engine::Object* target) override;
    std::optional<SlotPlace> shelter() const override { return std::nullopt; }
};
