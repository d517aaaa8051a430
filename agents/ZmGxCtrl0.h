#pragma once
// Scene component that keeps a view of the relation table and of the live resource points for
// inspection; nothing in the game reads it. Refreshed when the player's sect is founded and after a load.
#include <vector>

#include "agents/ZiYuanCtrl.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Ref.h"
#include "records/MyRoleRef.h"
#include "records/ZmGuanXi2.h"

class ZmGxCtrl0 : public engine::Component {
public:
    // The live component; null while the scene has none.
    static engine::Ref<ZmGxCtrl0> Instance;

    // The rows as they stood at the last initData (the rows themselves are shared).
    std::vector<RecordRef<ZmGuanXi2>> gxs;
    // The resource points' live controllers as they stood at the last initData.
    std::vector<engine::Ref<ZiYuanCtrl>> zycList;

    void initData();

    // The rows go with a copy; no asset sets them.
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("gxs", self.gxs, engine::state);
        v("zycList", self.zycList, engine::state);
    }

protected:
    void awake() override;
};
