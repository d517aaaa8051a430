#pragma once
// The roster's cells as the grid holds them, with the parts the frequent refreshes touch (health
// bar, work icon, markers) and which cell each disciple has, so that a health refresh and an icon
// refresh cost no lookups by name. It is a view of the grid, taken again by the roster after each
// rebuild and removal; every use checks it against the grid (its object, child count and end
// cells, and the binding of the cell it finds) and takes it again when they differ.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
}
class MyRoleCtrl0;
class RoleDetailCtrl2;

class RosterCells {
public:
    struct Cell {
        engine::ObjectHandle object;
        engine::Ref<RoleDetailCtrl2> ctrl;
        engine::Ref<engine::ui::Image> bar;
        engine::Ref<engine::ui::Image> icon;
        engine::ObjectHandle tupo;
        engine::ObjectHandle jianyu;
        // Whether the prison marker is shown, so that the refreshes touch it only then.
        bool jailShown = false;
    };

    // Takes the grid's cells again (after a rebuild or a removal).
    void take(const engine::Object* grid);
    // The cells, checked against the grid first.
    std::vector<Cell>& of(const engine::Object* grid);
    // The first cell bound to `m` that comes before any cell without the component; null for none.
    Cell* boundTo(const engine::Object* grid, const MyRoleCtrl0* m);
    // The first cell bound to `m`, cells without the component skipped; null for none.
    Cell* anyBoundTo(const engine::Object* grid, const MyRoleCtrl0* m);
    // Shows or hides a cell's prison marker.
    static void showJail(Cell& c, bool on);

private:
    bool matches(const engine::Object* grid) const;
    Cell* find(const engine::Object* grid, const MyRoleCtrl0* m, bool beforeUnset);

    const engine::Object* grid_ = nullptr;
    std::vector<Cell> cells_;
    std::unordered_map<const MyRoleCtrl0*, size_t> byAgent_;
    // Index of the first cell without the component (the cell count when every one has it).
    size_t firstUnset_ = 0;
};
