#pragma once
// The developer's key test script: a component that, placed in the scene, writes debug output on
// the number keys 1 to 9 (0 does nothing) and keeps the screen and resolution in `fenbianLv`. The
// shipped scene does not place it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "records/MyBag.h"

class TestCtrl : public engine::Component {
public:
    // "<screen w>x<h>,,,<resolution w>x<h>", rebuilt every frame.
    std::string fenbianLv;
    // Its spirit stones are set to 11000 when the component starts.
    MyBag sm;
    // The figure that manaulMove moves, its drawing that it turns, and the one attack_gong plays.
    engine::ObjectHandle rolef;
    engine::ObjectHandle roleUi;
    engine::ObjectHandle gong;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("rolef", self.rolef);
        v("roleUi", self.roleUi);
        v("gong", self.gong);
    }

    // Moves rolef by the arrow keys' axes × 0.001 × the frame time and turns roleUi to face the
    // way it goes. Nothing calls it.
    void manaulMove();
    // Plays the state "gj" on gong. Nothing calls it.
    void attack_gong();

    // One frame's number keys, 1 to 5 then 6 to 0; keys 3, 4, 6, 7 and 9 end the frame's handling.
    void handleKeys();

protected:
    void start() override;
    void update() override;
};
