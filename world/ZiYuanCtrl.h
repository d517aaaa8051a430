#pragma once
// The live controller of one resource point or war-spoils pile, on the point's map icon; the
// class-wide list of live controllers, the sprites, templates and info-panel parts every point
// shares; the daily regrowth, taking an amount, and the removal of exhausted points.
//
// Scene objects of a point, <id> its record's id: the icon under the map's figure layer ("zlp_",
// "lingquan_", "yaoyuan_", "kuangmai_", "lingshimai_" + id, this component and a button); a
// pile's slot panel "mb_zlp_<id>" under the shown-panels holder (hidden; its contents come with
// the piles themselves), or the nearby-persons panel "mb_fujin_<kind>_<id>" of a point of kind 2
// to 5 under the hidden-panels holder, whose child "roles" is the area where work there happens.
// The icon's click (`open_mb_info`) and the nearby-persons panel's close button
// (`open_mb_rolesFuJin`) are bound by the resource-point panel: the builder gives the icon its
// button and leaves both bindings to it (`onIconBuilt`).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "records/MyRoleRef.h"
#include "records/ZiYuan.h"

class MyRoleCtrl0;

class ZiYuanCtrl : public engine::Component {
public:
    static constexpr const char* iconYztPath = "prefabs/ziyuan/icon_zy";
    static constexpr const char* mbZhanLiPinYztPath = "prefabs/ziyuan/mb_zhanlipin";
    static constexpr const char* mbRolesFuJinYztPath = "prefabs/ziyuan/mb_fujin";
    static constexpr const char* canvasPath = "ziyuancanvas";
    // Name of the regrowth timer.
    static constexpr const char* kZaiSheng = "zaiSheng";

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

    // Sprites by kind (icon_1 is loaded and never read), the three templates, the two side-panel
    // holders and the shared info panel with its ten buttons; found by initData.
    static engine::Sprite icon_1;
    static engine::Sprite icon_zhanLiPin;
    static engine::Sprite icon_yaoYuan;
    static engine::Sprite icon_kuangMai;
    static engine::Sprite icon_lingQuan;
    static engine::Sprite icon_lingShiMai;
    static engine::ObjectHandle iconYzt;
    static engine::ObjectHandle mb_zhanLiPin_Yzt;
    static engine::ObjectHandle mb_rolesFuJin_yzt;
    static engine::ObjectHandle mbs;
    static engine::ObjectHandle mbs_yinCang;
    static engine::ObjectHandle mb_info;
    static engine::ObjectHandle btn_chaKan;
    static engine::ObjectHandle btn_jiaoMie;
    static engine::ObjectHandle btn_banYun;
    static engine::ObjectHandle btn_xiaoHui;
    static engine::ObjectHandle btn_quXiao;
    static engine::ObjectHandle btn_xiuLian;
    static engine::ObjectHandle btn_rolesFuJin;
    static engine::ObjectHandle btn_caiYao;
    static engine::ObjectHandle btn_caiKuang;
    static engine::ObjectHandle btn_caiJiLingShi;

    // Called for every controller the builder made, after its icon has its button and, for kinds
    // 2 to 5, its nearby-persons panel: the resource-point panel binds the icon's click and the
    // panel's close button here. Unset, the buttons stay unbound.
    static std::function<void(ZiYuanCtrl&)> onIconBuilt;

    // Destroys every listed controller's object that still exists, starts an empty list and finds
    // the sprites, templates, holders and the info panel.
    static void initData();
    // The icon, controller and side panel of a record of kind 1 to 5; null (nothing made) for a
    // missing record, another kind or a missing template. Not listed, placed or shown.
    static ZiYuanCtrl* createZiYuan(const RecordRef<ZiYuan>& zy0);
    // Appends this controller unless it is listed already.
    void addToList();
    // Takes up to `count0` from the amount and answers what was taken; the person is not used.
    int changeCount(MyRoleCtrl0* a, int count0);
    // Removes the point when nothing is left in it and, for kinds 2 to 5, nobody is inside.
    void tryDelThis();
    // Removes the point at once: both lists, its grid cell, its icon and side panel.
    void del();
    // Offers every exhausted point of kind 2 to 5 for removal.
    static void delZyByCount();
    // Builds a controller for every record of ZiYuan::zyList after a load; a record of an unknown
    // kind is dropped and its cell freed.
    static void loadZiYuanS();
    // The regrowth timer's step.
    void zaiSheng();

protected:
    void start() override;
};
