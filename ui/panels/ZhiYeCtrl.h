#pragma once
// The profession tree window ("zhiyecanvas/zhiyemb"): one button per profession ("wangge/btn_" +
// id) showing the shown disciple's current profession, the unlocked ones and the unlock target's
// progress, and the info pane ("zhiyecanvas/zhiyeinfomb") of a clicked profession, which makes it
// the unlock target or, once unlocked, the current profession.
//
// The class-wide fields and operations are the window; the component sits on each grid button and
// holds that button's profession.
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "records/XianTianSkill.h"

class MyRoleCtrl0;

class ZhiYeCtrl : public engine::Component {
public:
    // The lock taken during start-up (no state of its own).
    static std::mutex& myLock();
    static engine::Vec3 chuShiPos;
    static engine::ObjectHandle zhiYeMb;
    static engine::ObjectHandle renTou;
    static engine::ObjectHandle kaiSuo;
    static engine::ObjectHandle infoMb;
    static engine::Ref<MyRoleCtrl0> mrc0;
    // The button's profession, a table copy taken at start-up (made by code, never copied).
    XianTianSkill zhiYe;

    static void initData();
    static void openZhiYeMb();
    static void setMb();
    static void updateJinDu();
    static void mbFuWei();
    void showInfoMb();
    void showPreInfo();
    void unlockZhiYe();
    void setToCurrentZhiYe();
};
