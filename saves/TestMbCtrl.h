#pragma once
// The developer's debug panel on the main bar's canvas ("mainbtncanvas/mb_test", shown and hidden
// by "btns/ceshi"): grants to the player's sect (spirit stones, manuals, pills, weapons, full
// cultivation) and tasks forced on other sites against it, to try the economy, the warehouse and
// the envoy and battle roads quickly. Every action does nothing without a player's sect; what the
// warehouse cannot take is dropped.
#include "engine/core/Handle.h"

class TestMbCtrl {
public:
    static constexpr const char* kCanvas = "mainbtncanvas";
    static constexpr int kGrantLingShi = 100000;
    static constexpr int kDraws = 10;

    static engine::ObjectHandle btn_ceShi;
    static engine::ObjectHandle mb;
    static engine::ObjectHandle btn_addLingShi;
    static engine::ObjectHandle btn_addShuJi;
    static engine::ObjectHandle btn_addDiZi;
    static engine::ObjectHandle btn_addXiuWei;
    static engine::ObjectHandle btn_addZiYuan;
    static engine::ObjectHandle btn_gongJi_ziYuan;
    static engine::ObjectHandle btn_gongJi_zm;
    static engine::ObjectHandle btn_addDy1020;
    static engine::ObjectHandle btn_addDy1021;
    static engine::ObjectHandle btn_addDy1022;
    static engine::ObjectHandle btn_addDy1024;
    static engine::ObjectHandle btn_addDy1050;
    static engine::ObjectHandle btn_addDy1025;
    static engine::ObjectHandle btn_addDy;
    static engine::ObjectHandle btn_addZb;

    // Start-up: finds the toggle, the panel and its buttons and binds them, each cleared first.
    static void init();
    static void open_mb();

    static void addLingShi();
    static void addShuJi();
    // A random member of a random city asks to join the player's sect.
    static void getRandomSanXiu();
    static void add_xiuWei();
    // Its name speaks of attacking resource points; no task kind does that, so it does nothing.
    static void gongJi_ziYuan();
    // Every computer sect sends one free member to attack the player's sect.
    static void gongJi_zm();
    static void addDy1020();
    static void addDy1021();
    static void addDy1022();
    static void addDy1024();
    static void addDy1025();
    static void addDy1050();
    // Ten pills of random kinds 1000..1011.
    static void addDy();
    // Ten smithing draws with quality and success bonus 2.
    static void addZb();
    // Ten pills of `itemId`, each of a quality drawn in 1..5.
    static void addDanYao(int itemId);

    TestMbCtrl() = delete;
};
