#pragma once
// A priority button of a work plan row: holds the row's disciple and the priority entry of its
// work kind, and cycles that priority on a click (0, 1, 2, 3, 0).
//
// The entry is kept as its place in the disciple's list and its work type, and found again at
// each use, so that it stays right when the list grows or the disciple goes.
#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Ref.h"

class MyRoleCtrl0;
struct MyWork;

class YouXianJiBtnCtrl : public engine::Component {
public:
    engine::Ref<MyRoleCtrl0> roleCtrl;

    // Binds the button to the first entry of `workType` in the disciple's list; false (no entry)
    // when there is none.
    bool bindWork(int workType);
    void clearWork();
    // The entry the button edits, or null (none bound, the disciple gone, the entry gone).
    MyWork* work() const;

    void upYouXianJi();
    // The priority's text: the number, empty for 0.
    static std::string priorityText(int youXianJi);

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("roleCtrl", self.roleCtrl, engine::state);
        v("workIndex", self.workIndex_, engine::state);
        v("workType", self.workType_, engine::state);
    }

private:
    int workIndex_ = -1;
    int workType_ = 0;
};
