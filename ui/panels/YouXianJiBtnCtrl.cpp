/*
 * Ties a button to one entry of a disciple's priority list and steps that entry's priority.
 * bindWork stores an index and a work type, work() turns the pair back into an entry at each use,
 * and upYouXianJi edits that entry, rewrites the label and may make the disciple choose work anew.
 */
#include "ui/panels/YouXianJiBtnCtrl.h"

#include <string>

#include "agents/MyRoleCtrl0.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "records/MyRole.h"
#include "records/MyWork.h"

ZM_REGISTER_COMPONENT(YouXianJiBtnCtrl);

bool YouXianJiBtnCtrl::bindWork(int workType) {
    clearWork();
    const MyRoleCtrl0* m = roleCtrl.get();
    const MyRole* r = m ? m->person() : nullptr;
    if (r == nullptr)
        return false;
    for (size_t i = 0; i < r->worksYouXianJi.size(); ++i) {
        if (r->worksYouXianJi[i].workType == workType) {
            workIndex_ = static_cast<int>(i);
            workType_ = workType;
            return true;
        }
    }
    return false;
}

void YouXianJiBtnCtrl::clearWork() {
    workIndex_ = -1;
    workType_ = 0;
}

// The stored index counts only while the type found there still matches. Bound at index 2, a list
// that has lost an earlier entry holds another type there or ends before it, and the scan then
// finds the entry at 1.
MyWork* YouXianJiBtnCtrl::work() const {
    const MyRoleCtrl0* m = roleCtrl.get();
    MyRole* r = m ? m->person() : nullptr;
    if (r == nullptr || workIndex_ < 0)
        return nullptr;
    auto& list = r->worksYouXianJi;
    if (workIndex_ < static_cast<int>(list.size()) &&
        list[static_cast<size_t>(workIndex_)].workType == workType_)
        return &list[static_cast<size_t>(workIndex_)];
    // The list changed under the button: the first entry of the same type, as at binding.
    for (MyWork& w : list)
        if (w.workType == workType_)
            return &w;
    return nullptr;
}

std::string YouXianJiBtnCtrl::priorityText(int youXianJi) {
    return youXianJi == 0 ? std::string() : std::to_string(youXianJi);
}

void YouXianJiBtnCtrl::upYouXianJi() {
    MyWork* w = work();
    if (w == nullptr)
        return;
    w->youXianJi += 1;
    if (w->youXianJi > 3)
        w->youXianJi = 0;
    // Copied out, so that nothing below reads through w, which points into the disciple's list.
    const int now = w->youXianJi;
    const int type = w->workType;
    if (engine::Object* t = object().find("Text"))
        if (auto* text = t->getComponent<engine::ui::Text>())
            text->setText(priorityText(now));
    MyRoleCtrl0* m = roleCtrl.get();
    const MyRole* r = m ? m->person() : nullptr;
    // Only the wrap from 3 to 0 for the very work in hand makes the disciple drop it and choose
    // again; other changes wait for the next choice.
    if (now != 0 || r == nullptr || !r->myWork || r->myWork->workType != type)
        return;
    m->clearWorkAndTask(m);
    m->getWork();
}
