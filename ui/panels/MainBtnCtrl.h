#pragma once
// The player's control strip ("mainbtncanvas/btns": zoom, locate, interior, roster, work plan,
// warehouse, pavilion, settings) and the roster of the player's disciples ("rolescanvas/gzs"): one
// pooled cell per member of the player's sect, in member order, with its name in realm colour, a
// copy of its figure, a health bar refreshed once a second, its work or task icon and its
// breakthrough and prison markers. A click on a cell opens the detail panel for its disciple.
//
// The component on "mainbtncanvas", once started, runs the 1-second health refresh and the first
// rebuild; the class-wide fields and operations are the panel itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class MyRoleCtrl0;
struct MyRole;

class MainBtnCtrl : public engine::Component {
public:
    static constexpr const char* kCellTemplate = "prefabs/mainroleyzt";
    // The eight children of the bar, in the order of their handlers.
    static constexpr const char* kButtons[] = {"suoFang",  "dingweibtn", "zongmenbtn", "dizibtn",
                                               "shiwubtn", "ckbtn",      "shujibtn",   "setbtn"};

    static engine::ObjectHandle mainbtns;
    static engine::ObjectHandle mainRoleListCanvas;
    static engine::ObjectHandle mainRoleGzs;
    // The cell template's resource path; empty when it could not be loaded.
    static std::string mainRoleYzt;
    static engine::ObjectHandle rolelistmb;
    // Start-up: the parts, the bar's buttons bound (a button whose panel is not in the game yet is
    // hidden), "rolelistmb" under the "rootmb"-tagged object hidden, the cell template loaded,
    // MapCtrl::showMainBtns and the roster notices installed.
    static void init();
    // Rebuilds the roster once the game runs: cell count, columns, bindings.
    static void getMainRoleList();
    static void initAndUpdateMainRoleGrid();
    static void tiaoZhengMainRoleList();
    // Columns for a screen `screenWidth` wide and a grid rectangle `gridWidth` wide; at least 1.
    static int columnsFor(float screenWidth, float gridWidth);
    static void updateXueBar();
    static void changeIcon(MyRoleCtrl0* r0);
    static void showJianYu(MyRoleCtrl0* r00);
    static void removePlayerFromList(MyRoleCtrl0* r00);

    // The bar's handlers.
    static void suoFang();
    static void dingWei();
    static void open_zongmen();
    static void show_mainRoleList();
    static void showShiWu();
    static void opZmCk();
    static void openCjg();
    static void openSetMb();

    // The roster's work icon of `r`: pause, then a task with its own icon, then the work; null for
    // none. A person has a task when its record's id and type are both non-zero.
    static engine::Sprite rosterIcon(const MyRole& r);

protected:
    void start() override;
};
