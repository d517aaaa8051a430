#pragma once
// The saved record of a route node: its serial, its parent's serial and the position of the site
// icon it stands for. The serials restart with each run.
#include "records/MuBiaoDian.h"
#include "records/MyRoleRef.h"

struct MyNode {
    int nId = 0;  // 0: no node yet
    int parentId = 0;
    MuBiaoDian pos;

    // Each construction takes the next serial.
    MyNode();
    MyNode(int parentId0, MuBiaoDian mbd0);

    // A node record that took no serial (nId 0), as written for a site without a node.
    static MyNode blank();

    // The node of the map area. It took serial 1, after which the counter restarted at 0, so the
    // next node made also gets 1; nothing looks nodes up by serial.
    static MyNode rootNode;
    static int idStart;

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("nId", self.nId);
        v("parentId", self.parentId);
        v("pos", self.pos);
    }

private:
    struct NoSerial {};
    explicit MyNode(NoSerial) {}
    static int nextId();
};

template <>
struct RecordBlank<MyNode> {
    static const MyNode& get() {
        static const MyNode blank = MyNode::blank();
        return blank;
    }
};
