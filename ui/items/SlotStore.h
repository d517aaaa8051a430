#pragma once
// The slot helpers every container panel uses: the slot and widget tags, the empty-slot and item
// scans over slot objects, the stack count, the owner of a bag or warehouse slot, and the way a
// widget leaves the store. Slots are views of their container (ui/items/SlotGridView.h): a scan of
// a shown grid reads the container's record, which the objects mirror.
//
// The drag placeholder: a slot whose first child is named "gzlock" (a drag started there) is
// occupied, yet yields no item.
#include <string_view>

#include "engine/core/Object.h"

struct MyItem;
class MyRoleCtrl0;
class ZongMenCtrl;
class ZmCkCtrl;
class SlotGridView;

class SlotStore {
public:
    // Slot tags.
    static constexpr std::string_view kBag = "baggz";
    static constexpr std::string_view kWarehouse = "ckgz";
    static constexpr std::string_view kEquipment = "zhuangbeigz";
    static constexpr std::string_view kGift = "liwygz";
    static constexpr std::string_view kPavilion = "cjggz";
    static constexpr std::string_view kStudy = "lingwugz";
    static constexpr std::string_view kSkill = "jinenggz";
    static constexpr std::string_view kAllSkills = "alljinenggz";
    static constexpr std::string_view kDelete = "del";
    static constexpr std::string_view kNoTip = "noTip";
    // Widget tags.
    static constexpr std::string_view kItem = "myitem";
    static constexpr std::string_view kManual = "shoulubook";
    static constexpr std::string_view kFightSkill = "fightskill";
    static constexpr std::string_view kFightSkill0 = "fightskill0";
    // The drag placeholder's name.
    static constexpr std::string_view kPlaceholder = "gzlock";
    // The widget's parts.
    static constexpr const char* kIcon = "icon";
    static constexpr const char* kNums = "nums";
    static constexpr const char* kSuo = "suo";

    // One of the slot tags above ("noTip" is none).
    static bool isSlotTag(std::string_view tag);
    // What the pointer is over, read from `hit` upwards: the first object whose tag `isWidget`
    // takes, with its parent as the slot, or else the first object of a slot tag (no widget).
    // Both null when neither lies on the way.
    struct Hit {
        engine::Object* slot = nullptr;
        engine::Object* widget = nullptr;
    };
    static Hit hitSlot(engine::Object* hit, bool (*isWidget)(std::string_view tag));
    // No child at all.
    static bool isEmpty(const engine::Object* slot);
    // Its first child is the drag placeholder.
    static bool holdsPlaceholder(const engine::Object* slot);
    // The widget the slot holds: its first child, unless that is the placeholder.
    static engine::Object* widgetIn(const engine::Object* slot);
    // The record of that widget, or null.
    static MyItem* itemIn(const engine::Object* slot);
    // The record a widget shows, or null.
    static MyItem* itemOf(const engine::Object* widget);
    // The first empty slot of a grid in child order, or null.
    static engine::Object* firstEmptySlot(const engine::Object* grid);

    // The stack count: the whole number the widget's "nums" text shows (weapons, manuals and the
    // furnace keep the template's "1"), saturated at the int range; 0 when the text is no number.
    static int readCount(const engine::Object* widget);
    // Sets the count of a pill or material stack through its container, whose view then writes
    // the text; a widget in no container gets the text only. False when refused (below 1, a kind
    // that does not stack).
    static bool writeCount(engine::Object* widget, int n);

    // The owner of a bag slot (the bag panel above the slot's grid names it), or null.
    static MyRoleCtrl0* bagOwner(const engine::Object* slot);
    // The warehouse panel of a warehouse slot (four levels up), or null; and its site.
    static ZmCkCtrl* warehouseOf(const engine::Object* slot);
    static ZongMenCtrl* warehouseOwner(const engine::Object* slot);

    // Switches the widget's drag handler (the component registered as "DragItemCtrl").
    static void setDragEnabled(engine::Object* widget, bool on);
    // Dresses a widget for a record: frame, icon, count text for stacks, lock overlay, and the
    // drag switch (`draggable` for an unlocked item, off for a locked one).
    static void dress(engine::Object* widget, const MyItem& item, bool draggable);
    // What changes when a widget keeps its item but the item's count, lock or drag switch may not:
    // the count text of a stack, the lock overlay, the drag switch.
    static void redressCount(engine::Object* widget, const MyItem& item, bool draggable);
    // Takes an object out of the store: under the discard holder "lajitong", hidden, destroyed at
    // the end of the frame. Null is ignored.
    static void discard(engine::Object* o);
    // Shows or hides an object (a widget's part, a tooltip block); null is ignored.
    static void setShown(engine::Object* o, bool on);
    // The scene's discard holder, or null.
    static engine::Object* laJiTong();
};
