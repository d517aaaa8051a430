#pragma once
// The skill widgets' templates: skills with an icon of their own show as a copy of the skill widget
// template, every other skill as an item widget. The icons come with the battles; until then the
// map is empty and every skill shows as an item widget.
#include <map>

#include "engine/core/Handle.h"

namespace engine {
class Object;
}

class FightSkillCtrl {
public:
    FightSkillCtrl() = delete;

    // Skill id to its icon; empty for now.
    static std::map<int, engine::ObjectHandle> skillIconsMap;
    // The skill widget template, "prefabs/myItem".
    static engine::ObjectHandle fightSkill_yzt;

    // The template a widget of skill `itemId` is made from: the skill template for a skill with
    // an icon, else the item widget template `itemYzt`.
    static const engine::Object* widgetTemplate(int itemId, const engine::Object* itemYzt);
};
