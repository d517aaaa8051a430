#pragma once
// The work plan panel ("workplancanvas/wpmb"): one row per disciple of the player's sect with a
// priority button per work kind (cycling 0, 1, 2, 3), the disciple's liking and level of the
// matching life skill, and a button that sets all of the row's priorities to 0. The disciples
// choose their work at random, weighted by these priorities (MyRoleCtrl0::getWork).
//
// The class-wide fields and operations are the panel; the component sits on each row and holds
// that row's disciple.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class MyRoleCtrl0;
class YouXianJiBtnCtrl;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class WorkPlanCtrl : public engine::Component {
public:
    static constexpr const char* kRowTemplate = "prefabs/roleworkplanyzt";

    static engine::ObjectHandle workPlanMb;
    static engine::ObjectHandle gzs;
    // The row template's resource path; empty when it could not be loaded.
    static std::string gzYzt;
    static engine::Sprite bq_reai;
    static engine::Sprite bq_xihuan;
    static engine::Sprite bq_buxihuan;
    static engine::Sprite bq_taoyan;
    // The row's disciple.
    engine::Ref<MyRoleCtrl0> roleCtrl0;

    // A row's parts, taken when it is first drawn so that redraws look nothing up by name; the
    // places in the order of kKinds.
    static constexpr int kPlaces = 9;
    struct Place {
        engine::ObjectHandle object;
        engine::Ref<YouXianJiBtnCtrl> button;
        engine::Ref<engine::ui::Image> frame;
        engine::Ref<engine::ui::Image> face;
        engine::Ref<engine::ui::Image> bar;
        engine::Ref<engine::ui::Text> number;
    };
    struct Parts {
        engine::Ref<engine::ui::Text> name;
        std::array<Place, kPlaces> places;
    };
    Parts parts;

    static void initData();
    static void openWorkPlan();
    static void showList();
    static void updateGzs();
    // Like icon of a like value: 2, 1, -1, -2; null for any other.
    static engine::Sprite getBiaoQing(int likeType);

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("roleCtrl0", self.roleCtrl0, engine::state);
    }
};
