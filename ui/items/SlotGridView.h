#pragma once
// A container panel's slot grid, the view of one container (records/ItemSlots.h). It sits on the
// grid object whose children are the slots ("gzs"), keeps one slot object per container slot
// (named "gz_" + index, tagged with the grid's tag; slots the template already has are taken
// over in order) and one item widget, a copy of "prefabs/myItem", in each slot that holds an item.
//
// How rules phrased in widgets map here. "The widget in the slot is where the item is": the slot's
// record holds the item and this view puts the widget there whenever the slot changes. "The count
// is the nums text": the text always shows the record's count (pills and materials); weapons,
// manuals and the furnace keep the template's "1". A slot in flight (a drag under way) is left to
// the drag until the drop: its widget is wherever the drag put it and its placeholder in the slot.
// A widget leaves its slot before it is hidden and destroyed, so later scans see the slot empty.
//
// Asset settings: "tag" (the slots' tag), "cell" (the slot template, "prefabs/gzCell"), "count"
// (slots the panel asks for at least: a container with fewer grows to it), "draggable" (whether
// widgets of unlocked items can be dragged here), "keepNames" (the slots keep the template's names,
// as the comprehension slot "gz" does), "drag" (the widgets' drag handler when it is not the item
// drag: "DragSkillCtrl" for skills, "DragShouLuCtrl" for manuals), "widgetTag" (the widgets' tag
// when it is not "myitem": a pavilion's manuals are "shoulubook"; a skill learned outside any sect is
// "fightskill0" wherever it lies), "showNums" (the count text; off for weapon, skill and manual
// slots).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "records/ItemSlots.h"

class SlotGridView : public engine::Component, public SlotView, public SlotViewBinder {
public:
    std::string tag;
    std::string cell = "prefabs/gzCell";
    int count = 0;
    bool draggable = true;
    bool keepNames = false;
    std::string drag;
    std::string widgetTag;
    bool showNums = true;

    void showContainer(ItemSlots& slots, std::shared_ptr<const void> keepAlive) override;
    // Every widget is dressed again with the new drag switch.
    void setDraggable(bool on) override;
    ItemSlots* shownSlots() const override { return slots_; }
    int indexOfSlot(const engine::Object* slot) const override { return indexOf(slot); }
    // Shows nothing any more; the slots stay as objects without widgets.
    void detach();
    // A batch of slot changes without a widget for each: the container is not shown while `change`
    // runs; then every widget follows its item to the item's new slot (only its count, lock and
    // drag switch written again), the widgets of items that left go, and new items get widgets. A
    // slot in flight keeps its widget and placeholder. A widget whose item stayed in its slot with
    // the same count and lock is not touched, so the daily sort of a warehouse already in order
    // costs a look at each slot. The sort of a large warehouse runs this way.
    template <class F>
    void batch(F&& change) {
        ItemSlots* slots = slots_;
        if (slots == nullptr || slots->view() != this) {
            change();
            return;
        }
        slots->setView(nullptr);
        change();
        slots->setView(this);
        reconcile();
    }
    void slotChanged(int index) override;
    void slotCountChanged(int n) override;

    // The container shown, or null.
    ItemSlots* store() const { return slots_; }
    // The record that owns the container shown, held while it is shown.
    const std::shared_ptr<const void>& keepAlive() const { return keep_; }
    int size() const { return static_cast<int>(slotObjects_.size()); }
    engine::Object* slotObject(int index) const;
    // The slot's index in this grid, or -1.
    int indexOf(const engine::Object* slot) const;
    engine::Object* widgetAt(int index) const;
    // Forgets the widget of slot `index` without touching it and answers it: a widget that leaves
    // with its item (a deleted skill's) and is no longer this grid's to discard.
    engine::Object* release(int index);
    // What slot `index` holds, a drag in flight included.
    MyItem* contents(int index) const;

    // The view of the grid a slot object sits in (the slot's parent), or null.
    static SlotGridView* of(const engine::Object* slot);

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("tag", self.tag);
        v("cell", self.cell);
        v("count", self.count);
        v("draggable", self.draggable);
        v("keepNames", self.keepNames);
        v("drag", self.drag);
        v("widgetTag", self.widgetTag);
        v("showNums", self.showNums);
    }

protected:
    void onDestroy() override;

private:
    void reconcile();
    void fitSlots(int n);
    void sync(int index);
    // The widget's tag: the grid's, but "fightskill0" for a skill learned outside any sect.
    void retag(engine::Object* widget, const MyItem& item) const;
    // A new widget for slot `index`, with this grid's drag handler and tag.
    engine::Object* makeWidget(engine::Object* slot, const MyItem& item);

    // The widget of a slot that just emptied waits here, out of every slot, for the slot its item
    // moves into (a move within the grid is one slot emptied and the next one filled): that slot
    // takes the widget over instead of a new copy. Any other change, or the next frame, discards it.
    void park(engine::Object* widget, const MyItem* item);
    engine::Object* takeSpare(const MyItem* item);
    void dropSpare();

    ItemSlots* slots_ = nullptr;
    std::shared_ptr<const void> keep_;
    engine::ObjectHandle spare_;
    const MyItem* spareItem_ = nullptr;
    // What each widget shows, compared by identity only, and the count, lock and drag switch it
    // was last dressed with.
    struct Dressed {
        int nums = -1;
        bool locked = false;
        bool draggable = false;
        static Dressed of(const MyItem& item, bool draggable) {
            return {item.nums, item.isLocked, draggable};
        }
        friend bool operator==(const Dressed&, const Dressed&) = default;
    };
    std::vector<const MyItem*> shown_;
    std::vector<Dressed> dressed_;
    std::vector<engine::ObjectHandle> slotObjects_;
    std::vector<engine::ObjectHandle> widgets_;
};
