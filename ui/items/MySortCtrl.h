#pragma once
// Keeps overlapping figures in front-to-back order by their height on the screen: when two
// figures that both carry it start or stop overlapping (2D trigger contact), the lower one is put
// after the other among the siblings, so it is drawn in front. Both figures hear the contact;
// whichever runs first does the exchange and the other then finds the order already fitting.
#include "engine/core/Component.h"
#include "engine/physics/TriggerReceiver.h"

namespace engine {
class Object;
}

class MySortCtrl : public engine::Component, public engine::TriggerReceiver {
public:
    void onTriggerEnter(engine::Collider2D& other) override { sortWith(other); }
    void onTriggerExit(engine::Collider2D& other) override { sortWith(other); }

    // Exchanges the sibling places of a and b when their order does not fit their heights.
    static void sort(engine::Object& self, engine::Object& other);
    // Exchanges the sibling places of two objects (of one parent or of two).
    static void exchangeSiblings(engine::Object& a, engine::Object& b);

private:
    void sortWith(engine::Collider2D& other);
};

// Marks a figure that drags and sorts with the others; it has no behaviour of its own.
class DragSortCtrl : public engine::Component {};
