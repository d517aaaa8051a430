#pragma once
// What a component implements, besides Component, to hear about trigger contacts of the colliders
// on its own object: class MySortCtrl : public engine::Component, public engine::TriggerReceiver.
//
// A contact is a pair of colliders of which at least one is a trigger; both objects hear about it.
// Enter comes once when the two start to overlap, exit once when they stop, or when either
// collider is disabled, destroyed or leaves the active tree (then at once, while both colliders
// still exist). Contacts found by a physics step are delivered right after that step, before the
// frame's updates, in the order they were found (a walker's by its own check first, then
// Box2D's). Only enabled components on active objects hear them; an event whose other collider
// has already been destroyed (destroyed at once from inside another event) is dropped. The
// handlers may change the scene freely.
namespace engine {

class Collider2D;

class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void onTriggerEnter(Collider2D& other) { (void)other; }
    virtual void onTriggerExit(Collider2D& other) { (void)other; }
};

}  // namespace engine
