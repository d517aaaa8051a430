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
// (`open_mb_rolesFuJin`) belong to the resource-point panel, which comes later: the builder gives
// the icon its button and the panel its close button, and leaves both unbound until then.
//
// A builder checks every template and part it needs before it makes anything: when one is
// missing it logs an error naming it and answers null, leaving nothing behind.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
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
    static engine::Ref<engine::ui::Button> btn_chaKan;
    static engine::Ref<engine::ui::Button> btn_jiaoMie;
    static engine::Ref<engine::ui::Button> btn_banYun;
    static engine::Ref<engine::ui::Button> btn_xiaoHui;
    static engine::Ref<engine::ui::Button> btn_quXiao;
    static engine::Ref<engine::ui::Button> btn_xiuLian;
    static engine::Ref<engine::ui::Button> btn_rolesFuJin;
    static engine::Ref<engine::ui::Button> btn_caiYao;
    static engine::Ref<engine::ui::Button> btn_caiKuang;
    static engine::Ref<engine::ui::Button> btn_caiJiLingShi;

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
    // Removes the point at once: both lists, its grid cell, its icon and side panel. A second call
    // does nothing.
    void del();
    // Offers every exhausted point of kind 2 to 5 for removal, walking a snapshot of the list.
    static void delZyByCount();
    // Builds a controller for every record of ZiYuan::zyList after a load; a record of an unknown
    // kind is dropped and its cell freed.
    static void loadZiYuanS();
    // The regrowth timer's step: a point of kind 2 or 3 below its maximum grows; any other kind
    // cancels the timer for good.
    void zaiSheng();

    // Someone stands in the nearby-persons area (a figure's route node under its "roles").
    bool hasRolesInside() const;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("zy", self.zy, engine::state);
        v("icon", self.icon, engine::state);
        v("mb_zlp", self.mb_zlp, engine::state);
        v("gzs_zlp", self.gzs_zlp, engine::state);
        v("mb_rolesFuJin", self.mb_rolesFuJin, engine::state);
    }

protected:
    // Starts the regrowth timer: first after a game day, then every game day, on scaled time.
    void start() override;

private:
    // The icon and both side panels go; figures still in the nearby area step out onto the map.
    void destroyObjects();
    // What keeps a pile on the map.
    bool pileHoldsSomething() const;

    bool deleted_ = false;
};
