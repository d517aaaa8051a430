#include "records/MyNode.h"
#include "records/WorldState.h"

#include <limits>

int MyNode::idStart = 0;

MyNode MyNode::rootNode = [] {
    MyNode root;
    MyNode::idStart = 0;
    return root;
}();
// The serials restart with each run, so neither is saved.
ZM_WORLD_STATE(MyNode::idStart, Run, WorldState::kNotSaved);
ZM_WORLD_STATE(MyNode::rootNode, Run, WorldState::kNotSaved);

MyNode::MyNode() : nId(nextId()) {}

MyNode::MyNode(int parentId0, MuBiaoDian mbd0) : nId(nextId()), parentId(parentId0), pos(mbd0) {}

MyNode MyNode::blank() {
    return MyNode(NoSerial{});
}

int MyNode::nextId() {
    // 0 means "no node" to the site builders, so the counter never hands it out, even on wrapping.
    idStart = idStart < std::numeric_limits<int>::max() ? idStart + 1 : 1;
    return idStart;
}
