#pragma once
// The new-game wizard under "Canvas/start_mb": naming the sect, the three starting disciples with
// their figures and re-rolls, the number of computer sects, then "create" (the world generator and
// the placement ghost). Its parts come from its settings in prefabs/start_mb.json; the panels'
// roots are class-wide and found by initData once per scene load.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "records/MyRoleRef.h"

namespace engine::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine::ui
struct MyRole;

class StartCtrl : public engine::Component {
public:
    static constexpr const char* kStartMbPath = "Canvas/start_mb";
    static constexpr const char* kGhostYzt = "prefabs/zmtemp_yzt";
    static constexpr const char* kDefaultName = "云 宵 宗";
    // The tip of a typed character that the game's font cannot draw (it would show as a box).
    static constexpr const char* kZiFuTip = "提示";
    static constexpr const char* kZiFuBuNengXianShi = "名称中不能有无法显示的字符";
    // The name as the sect keeps it: spaces at either end go; "" when nothing else is left.
    static std::string trimmedName(const std::string& typed);
    // Whether a name can be the sect's: not empty once trimmed, every character drawable.
    static bool validName(const std::string& typed);
    static constexpr int kStartLingShi = 100000;
    static constexpr int kDiZiCount = 3;
    // An unselected slot frame is opaque white; the selected one white and invisible.
    static constexpr engine::Color btn_moRen = engine::Color::rgba8(255, 255, 255, 255);
    static constexpr engine::Color btn_xuanZhong = engine::Color::rgba8(255, 255, 255, 0);

    // The wizard's root and its naming, disciple and world panels; found by initData.
    static engine::ObjectHandle startmb;
    static engine::ObjectHandle cjzmMb;
    static engine::ObjectHandle cjdzMb;
    static engine::ObjectHandle cjsjMb;
    // The scene's wizard, found by initData; its parts are the class-wide fields others read.
    static engine::Ref<StartCtrl> Instance;
    // The liking icon of a like value (the work-plan panel installs it); none: the icon hides.
    static std::function<engine::Sprite(int likeType)> getBiaoQing;

    // Finds the four panels under "Canvas/start_mb"; an absent one is an error naming its path.
    static void initData();

    // ---- parts, set in the layout ----
    engine::Ref<engine::ui::InputField> zmNameText;
    engine::ObjectHandle tip;
    engine::ObjectHandle diziUi0;
    engine::ObjectHandle diziUi1;
    engine::ObjectHandle diziUi2;
    engine::Ref<engine::ui::Text> jingjiename, xingbie, age, shouming;
    engine::Ref<engine::ui::Text> shengming, lingli, shanghai, gongsu, yisu;
    // Level text and liking icon of the eight life skills, in skill-kind order 1 to 8.
    std::array<engine::Ref<engine::ui::Text>, 8> skillLevel;
    std::array<engine::Ref<engine::ui::Image>, 8> skillLike;
    engine::Ref<engine::ui::Text> zhiye, zhiyeshuoming;
    engine::Ref<engine::ui::Text> zmshuliang;
    engine::ObjectHandle down, up;
    // The buttons each operation is bound to.
    engine::Ref<engine::ui::Button> btnRandomName, btnNextName;
    engine::Ref<engine::ui::Button> btnDiZi0, btnDiZi1, btnDiZi2, btnReRoll, btnBackDiZi, btnNextDiZi;
    engine::Ref<engine::ui::Button> btnBackWorld, btnCreate;
    // The placement panel's back control (bound to the current map's shangyibu).
    engine::Ref<engine::ui::Button> btnBackPlace;

    // ---- the wizard's operations ----
    void showCreateZmMb_cjzm();
    void setRandomName_cjzm();
    void xiaYiBu_cjzm();
    void xuanze_dz_0() { xuanze_dz(0); }
    void xuanze_dz_1() { xuanze_dz(1); }
    void xuanze_dz_2() { xuanze_dz(2); }
    void xuanze_dz(int n);
    void suiji_dz();
    void shangyibu_dz();
    void xiayibu_dz();
    void jiaZmCount();
    void jianZmCount();
    void shangyibu_world();
    // "create": the world generator on the current map, then the ghost.
    void create();
    void xzChuShengDian();
    void createRole(int index0);
    void createRoleUi(int index);
    void xianshirole(int index0);

    // The slot object of disciple 0, 1 or 2 (none for another index).
    engine::Object* diziUi(int index) const;
    // The slot whose frame shows the selected colour first (0 to 2), or -1.
    int selectedSlot() const;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("zmNameText", self.zmNameText);
        v("tip", self.tip);
        v("diziUi0", self.diziUi0);
        v("diziUi1", self.diziUi1);
        v("diziUi2", self.diziUi2);
        v("jingjiename", self.jingjiename);
        v("xingbie", self.xingbie);
        v("age", self.age);
        v("shouming", self.shouming);
        v("shengming", self.shengming);
        v("lingli", self.lingli);
        v("shanghai", self.shanghai);
        v("gongsu", self.gongsu);
        v("yisu", self.yisu);
        static constexpr const char* kLevelKeys[8] = {"liandan1",   "lianqi1",  "caiyao1", "caikuang1",
                                                      "jingshang1", "xiulian1", "dushu1",  "zhandou1"};
        static constexpr const char* kLikeKeys[8] = {"liandan2",   "lianqi2",  "caiyao2", "caikuang2",
                                                     "jingshang2", "xiulian2", "dushu2",  "zhandou2"};
        for (size_t i = 0; i < 8; ++i) {
            v(kLevelKeys[i], self.skillLevel[i]);
            v(kLikeKeys[i], self.skillLike[i]);
        }
        v("zhiye", self.zhiye);
        v("zhiyeshuoming", self.zhiyeshuoming);
        v("zmshuliang", self.zmshuliang);
        v("down", self.down);
        v("up", self.up);
        v("btnRandomName", self.btnRandomName);
        v("btnNextName", self.btnNextName);
        v("btnDiZi0", self.btnDiZi0);
        v("btnDiZi1", self.btnDiZi1);
        v("btnDiZi2", self.btnDiZi2);
        v("btnReRoll", self.btnReRoll);
        v("btnBackDiZi", self.btnBackDiZi);
        v("btnNextDiZi", self.btnNextDiZi);
        v("btnBackWorld", self.btnBackWorld);
        v("btnCreate", self.btnCreate);
        v("btnBackPlace", self.btnBackPlace);
    }

protected:
    void start() override;

private:
    // Member `index0` of the player's sect, or null.
    static MyRole* member(int index0);
    int count() const;
    void writeCount(int n);
};
