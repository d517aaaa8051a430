#pragma once
// The live controller of one resource point or war-spoils pile, on the point's map icon; and the
// class-wide list of live controllers. So far its fields and the list; the icons, panels,
// regrowth and gathering come with the resource points themselves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "records/MyRoleRef.h"
#include "records/ZiYuan.h"

class ZiYuanCtrl : public engine::Component {
public:
    // The point's record, shared with ZiYuan::zyList.
    RecordRef<ZiYuan> zy;
    // The map icon (a pile's route target), a pile's slot panel and its grid "m1/m2/gzs", and the
    // area beside a point of kind 2 to 5 (its child "roles" is where work there happens).
    engine::ObjectHandle icon;
    engine::ObjectHandle mb_zlp;
    engine::ObjectHandle gzs_zlp;
    engine::ObjectHandle mb_rolesFuJin;

    // Live controllers, each at most once.
    static std::vector<engine::Ref<ZiYuanCtrl>> zycList;

    // Destroys every listed controller's object that still exists and starts an empty list.
    static void initData();
    // Appends this controller unless it is listed already.
    void addToList();
};
