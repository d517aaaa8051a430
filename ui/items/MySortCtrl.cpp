/*
 * Swaps the sibling places of two touching objects when the one with the smaller local y comes
 * earlier. sortWith filters the contact, sort compares heights and indices, and exchangeSiblings
 * does the moves.
 */
#include "ui/items/MySortCtrl.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

ZM_REGISTER_COMPONENT(MySortCtrl);
ZM_REGISTER_COMPONENT(DragSortCtrl);

void MySortCtrl::sortWith(engine::Collider2D& other) {
    if (&other.object() == &object() || !other.object().getComponent<MySortCtrl>())
        return;
    sort(object(), other.object());
}

void MySortCtrl::sort(engine::Object& self, engine::Object& other) {
    const float a = self.localPosition().y;
    const float b = other.localPosition().y;
    const int mine = self.siblingIndex();
    const int theirs = other.siblingIndex();
    // Equal heights meet neither half, so such a pair keeps its order.
    if ((a < b && mine < theirs) || (a > b && theirs < mine))
        exchangeSiblings(self, other);
}

void MySortCtrl::exchangeSiblings(engine::Object& a, engine::Object& b) {
    const int ia = a.siblingIndex();
    const int ib = b.siblingIndex();
    // Under two parents neither move shifts the other object's list, so both indices stay valid.
    if (a.parent() != b.parent()) {
        a.setSiblingIndex(ib);
        b.setSiblingIndex(ia);
        return;
    }
    if (ia == ib)
        return;
    engine::Object& first = ia < ib ? a : b;
    engine::Object& second = ia < ib ? b : a;
    const int lo = std::min(ia, ib);
    const int hi = std::max(ia, ib);
    // Moving the later one forward shifts the earlier one back by one, into place for its move.
    second.setSiblingIndex(lo);
    // From 2 and 5: second goes to 2, first slips to 3 and then moves to 5.
    first.setSiblingIndex(hi);
}
