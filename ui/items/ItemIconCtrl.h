#pragma once
// The shared sprite cache of the item widgets and map sites, and the dressing of an item widget
// for its record: quality frame, icon and count text by kind. Filled once per scene load.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

struct MyItem;

class ItemIconCtrl {
public:
    // The base object of map sites ("prefabs/empty").
    static engine::ObjectHandle empty_object;
    // The profession tree's buttons by level, and its lock and unlock marks.
    static std::vector<engine::Sprite> btn_sprites;
    static std::vector<engine::Sprite> jieSuo_sprites;
    static engine::Sprite xue_hong;
    static engine::Sprite xue_lv;
    static engine::Sprite danLu;
    static engine::Sprite renTou;
    static engine::Sprite pinZhi_1;
    static engine::Sprite pinZhi_2;
    static engine::Sprite pinZhi_3;
    static engine::Sprite pinZhi_4;
    static engine::Sprite pinZhi_5;
    static engine::Sprite biShou;
    static engine::Sprite changQiang;
    static engine::Sprite faZhang;
    static engine::Sprite dunPai;
    static engine::Sprite changJian;
    static engine::Sprite gongJian;
    static engine::Sprite caoYao;
    static engine::Sprite kuangShi;
    static engine::Sprite book_zf_hong;
    static engine::Sprite book_zf_lv;
    static engine::Sprite book_zf_zi;
    static engine::Sprite book_zf_lan;
    static engine::Sprite book_zf_qing;
    static engine::Sprite book_zf_hei;
    static engine::Sprite book_hong;
    static engine::Sprite book_lv;
    static engine::Sprite book_zi;
    static engine::Sprite book_lan;
    static engine::Sprite book_qing;
    static engine::Sprite book_hei;
    static engine::Sprite danYao_lan3;
    static engine::Sprite danYao_lv3;
    static engine::Sprite danYao_lv;
    static engine::Sprite danYao_lan;
    static engine::Sprite danYao_qing;
    static engine::Sprite danYao_zi;
    static engine::Sprite danYao_hei;
    static engine::Sprite danYao_huang;
    static engine::Sprite danYao_hong;
    static engine::Sprite danYao_juQi;
    static engine::Sprite danYao_zhuJi;
    static engine::Sprite danYao_jieJing;
    static engine::Sprite danYao_huaYing;
    static engine::Sprite danYao_chongSheng;
    static engine::Sprite danYao_xiSui;
    static engine::Sprite danYao_neiDan;

    static void initData();
    // The quality frame: 2 to 5 their own, anything else quality 1's.
    static engine::Sprite getPinZhiSprite(int pinzhi0);
    // Frame, icon and count text of `itemObject` for `item` (see the tables in the source).
    static void setMyItemIcon(const MyItem& item, engine::Object* itemObject);
    // The icon index of a new map site: 1 for kinds 1 to 4, a draw of 1 to 8 for a sect, else 0.
    static int getZmIcon(int zmType);
    // The map sprite of a site kind 0 to 4 and index, loaded on each call; null for other kinds.
    static engine::Sprite getZmSprite(int zmType, int index0);
    // The manual and pill icons by item id; null for ids without an entry.
    static engine::Sprite manualIcon(int itemId);
    static engine::Sprite pillIcon(int itemId);
};
