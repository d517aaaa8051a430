#pragma once
// A sect's warehouse panel: its slot grid shows the sect's store (`zongMenStore.slots`). So far
// the part the item panels need: the owning site, the item widget template every container
// copies, the spirit-stone header and the grid; sorting, expansion, cleanup and synthesis come
// with the warehouse itself.
//
// Asset settings: "gzs" (the slot grid, "m1/m2/gzs": its slots sit four levels below the panel),
// "lingShi" (the text "header/lingshi/lingshicount").
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ZongMenCtrl;

class ZmCkCtrl : public engine::Component {
public:
    static constexpr const char* itemYztPath = "prefabs/myItem";

    // The item widget template, loaded by initStaticData.
    static engine::ObjectHandle itemYzt;

    engine::Ref<ZongMenCtrl> zongMenCtrl;
    engine::ObjectHandle gzs;
    engine::Ref<engine::ui::Text> lingShi;

    static void initStaticData();
    // itemYzt, loaded now if initStaticData has not run; null when the template is missing.
    static const engine::Object* itemTemplate();

    // Shows the owning sect's store in the slot grid and its stones in the header.
    void initData();
    // Writes the store's spirit stones into the header.
    void refreshLingShi();

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("gzs", self.gzs);
        v("lingShi", self.lingShi);
    }
};
