/*
 * Keeps a cached view of the roster grid, so that an agent's cell is reached through a map from
 * agent to index. A take fills cells_, byAgent_ and firstUnset_ together from one pass over the
 * grid; the lookups compare the cache with the grid first and take it again when it differs.
 * Pointers and references handed out point into cells_, so they hold only until the next take.
 */
#include "ui/panels/RosterCells.h"

#include "agents/MyRoleCtrl0.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/RoleDetailCtrl2.h"

void RosterCells::take(const engine::Object* grid) {
    grid_ = grid;
    cells_.clear();
    byAgent_.clear();
    firstUnset_ = 0;
    if (grid == nullptr)
        return;
    const int n = grid->childCount();
    cells_.reserve(static_cast<size_t>(n));
    // The cell count stands for "every cell has the component"; the loop lowers it once, at the
    // first cell without it. With 5 cells and the component absent on 2 and 4, it ends as 2.
    firstUnset_ = static_cast<size_t>(n);
    for (int i = 0; i < n; ++i) {
        engine::Object* o = grid->child(i);
        Cell c;
        c.object = o->handle();
        c.ctrl = o->getComponent<RoleDetailCtrl2>();
        c.bar = panel_parts::partOf<engine::ui::Image>(*o, "xuebar");
        c.icon = panel_parts::partOf<engine::ui::Image>(*o, "workicon");
        if (engine::Object* t = o->find("tupoicon"))
            c.tupo = t->handle();
        if (engine::Object* j = o->find("jianyu")) {
            c.jianyu = j->handle();
            c.jailShown = j->activeSelf();
        }
        if (!c.ctrl && firstUnset_ == static_cast<size_t>(n))
            firstUnset_ = static_cast<size_t>(i);
        // emplace keeps an entry that is already there, so of two cells bound to one agent the
        // lower index wins.
        if (c.ctrl && c.ctrl->mrc)
            byAgent_.emplace(c.ctrl->mrc.get(), static_cast<size_t>(i));
        cells_.push_back(c);
    }
}

bool RosterCells::matches(const engine::Object* grid) const {
    if (grid != grid_ || grid == nullptr || static_cast<int>(cells_.size()) != grid->childCount())
        return false;
    // Only the two end cells are compared, which keeps the check cheap for any grid size; an empty
    // grid matches an empty cache.
    return cells_.empty() || (cells_.front().object.get() == grid->child(0) &&
                              cells_.back().object.get() == grid->child(grid->childCount() - 1));
}

void RosterCells::showJail(Cell& c, bool on) {
    if (c.jailShown == on)
        return;
    c.jailShown = on;
    if (engine::Object* j = c.jianyu.get())
        j->setActive(on);
}

std::vector<RosterCells::Cell>& RosterCells::of(const engine::Object* grid) {
    if (!matches(grid))
        take(grid);
    return cells_;
}

RosterCells::Cell* RosterCells::find(const engine::Object* grid, const MyRoleCtrl0* m, bool beforeUnset) {
    if (grid == nullptr || m == nullptr)
        return nullptr;
    // The cells change only by the roster's own rebuild and removal, which take them again; a
    // grid of another size or object, or a cell that no longer answers, is taken again here.
    if (grid != grid_ || static_cast<int>(cells_.size()) != grid->childCount())
        take(grid);
    // A cell found through the map must still be bound to `m` and still stand at its index;
    // otherwise the grid is taken again and searched once more. With firstUnset_ at 2, boundTo
    // returns cell 1 but null for cell 3, while anyBoundTo returns either.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto it = byAgent_.find(m);
        if (it == byAgent_.end())
            return nullptr;
        const size_t i = it->second;
        Cell& c = cells_[i];
        const RoleDetailCtrl2* ctrl = c.ctrl.get();
        if (ctrl != nullptr && ctrl->mrc.get() == m && c.object.get() == grid->child(static_cast<int>(i)))
            return beforeUnset && i > firstUnset_ ? nullptr : &c;
        take(grid);
    }
    return nullptr;
}

RosterCells::Cell* RosterCells::boundTo(const engine::Object* grid, const MyRoleCtrl0* m) {
    return find(grid, m, true);
}

RosterCells::Cell* RosterCells::anyBoundTo(const engine::Object* grid, const MyRoleCtrl0* m) {
    return find(grid, m, false);
}
