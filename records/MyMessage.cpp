/*
 * Holds messages in two kinds of store: boxes, read newest first, and one global queue, read
 * oldest first. add1() admits a message to a box only if the throttle table, shared by all boxes,
 * allows its sender and type, while addOne() skips that table. Both reads remove what they return.
 */
#include "records/MyMessage.h"

#include "engine/platform/Log.h"
#include "records/MyTime.h"
#include "records/Numbers.h"
#include "records/WorldState.h"

int MyMessage::idStart = 0;
std::map<int, std::map<int, double>> MyMessage::pinlvKongZhi;
std::vector<MyMessage> MyMessage::messages;
int MyMessage::mCount = 0;
// The messages in the boxes and queue are not saved; the serial is.
ZM_WORLD_STATE(MyMessage::idStart, Run, "msgIdStart");
ZM_WORLD_STATE(MyMessage::pinlvKongZhi, Game, WorldState::kNotSaved);
ZM_WORLD_STATE(MyMessage::messages, Game, WorldState::kNotSaved);
ZM_WORLD_STATE(MyMessage::mCount, Game, WorldState::kNotSaved);

MyMessage::MyMessage() {
    // A restored counter from a hostile save may sit at the top of the range.
    idStart = numbers::satAdd(idStart, 1);
    id = idStart;
}

bool MyMessage::add1(const MyMessage& m) {
    if (m.fromRoleId == 0)
        return false;
    const double now = MyTime::scaledNow();
    auto& byType = pinlvKongZhi[m.fromRoleId];
    const auto it = byType.find(m.mYype);
    if (it != byType.end()) {
        // An entry accepted at 500 blocks the same sender and type until 600. A refusal leaves the
        // stored time alone, so repeated attempts do not prolong the wait.
        if (now - it->second < throttleSeconds)
            return false;
        it->second = now;
    } else {
        byType.emplace(m.mYype, now);
    }
    msg000.insert(msg000.begin(), m);
    return true;
}

std::optional<MyMessage> MyMessage::get1() {
    if (msg000.empty())
        return std::nullopt;
    MyMessage front = std::move(msg000.front());
    msg000.erase(msg000.begin());
    return front;
}

void MyMessage::del1() const {
    // Messages without a sender never enter the table, so there is nothing to lift.
    if (fromRoleId == 0)
        return;
    const auto it = pinlvKongZhi.find(fromRoleId);
    if (it == pinlvKongZhi.end())
        return;
    // With the entry gone, the next add1() for this sender and type passes at once.
    it->second.erase(mYype);
}

bool MyMessage::addOne(const MyMessage& m) {
    // A full queue drops its oldest message to make room, so adding always succeeds.
    if (static_cast<int>(messages.size()) >= maxQueued)
        messages.erase(messages.begin());
    messages.push_back(m);
    mCount = static_cast<int>(messages.size());
    return true;
}

std::optional<MyMessage> MyMessage::getOne() {
    if (mCount <= 0 || messages.empty())
        return std::nullopt;
    MyMessage oldest = std::move(messages.front());
    messages.erase(messages.begin());
    mCount = static_cast<int>(messages.size());
    return oldest;
}

// Plain notices are shown nowhere yet; the debug log keeps them.
void MyMessage::addPuTongMsg(const std::string& text) {
    ZM_LOG_DEBUG("messages", text);
}
