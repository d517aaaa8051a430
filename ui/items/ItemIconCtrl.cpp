/*
 * Loads the pictures shared by item widgets and map sites, and picks among them for a given
 * record. initData fills the static cache in one pass and has to run before the lookups are of use
 * in a scene. setMyItemIcon is the way in for a widget: it sets the quality frame, then branches
 * on the kind of item to choose the icon and to write or hide the count. The two map functions
 * stand apart: one gives an icon index for a new site, the other turns kind and index into a
 * sprite path without using the cache.
 */
#include "ui/items/ItemIconCtrl.h"

#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/FightSkill2.h"
#include "records/MyItem.h"
#include "records/MyUtils.h"
#include "records/MyWuQi.h"
#include "records/WorldState.h"
#include "ui/items/SlotStore.h"

// Storage for the statics declared in the header. Nothing in this file fills them before initData,
// so a lookup made earlier returns a sprite that has not been loaded.
engine::ObjectHandle ItemIconCtrl::empty_object;
std::vector<engine::Sprite> ItemIconCtrl::btn_sprites;
std::vector<engine::Sprite> ItemIconCtrl::jieSuo_sprites;
engine::Sprite ItemIconCtrl::xue_hong;
engine::Sprite ItemIconCtrl::xue_lv;
engine::Sprite ItemIconCtrl::danLu;
engine::Sprite ItemIconCtrl::renTou;
engine::Sprite ItemIconCtrl::pinZhi_1;
engine::Sprite ItemIconCtrl::pinZhi_2;
engine::Sprite ItemIconCtrl::pinZhi_3;
engine::Sprite ItemIconCtrl::pinZhi_4;
engine::Sprite ItemIconCtrl::pinZhi_5;
engine::Sprite ItemIconCtrl::biShou;
engine::Sprite ItemIconCtrl::changQiang;
engine::Sprite ItemIconCtrl::faZhang;
engine::Sprite ItemIconCtrl::dunPai;
engine::Sprite ItemIconCtrl::changJian;
engine::Sprite ItemIconCtrl::gongJian;
engine::Sprite ItemIconCtrl::caoYao;
engine::Sprite ItemIconCtrl::kuangShi;
// Two book families with the same colour endings but different pictures: book_zf_hong is shu_1
// while book_hong is shu_12. manualIcon chooses between them by item id.
engine::Sprite ItemIconCtrl::book_zf_hong;
engine::Sprite ItemIconCtrl::book_zf_lv;
engine::Sprite ItemIconCtrl::book_zf_zi;
engine::Sprite ItemIconCtrl::book_zf_lan;
engine::Sprite ItemIconCtrl::book_zf_qing;
engine::Sprite ItemIconCtrl::book_zf_hei;
engine::Sprite ItemIconCtrl::book_hong;
engine::Sprite ItemIconCtrl::book_lv;
engine::Sprite ItemIconCtrl::book_zi;
engine::Sprite ItemIconCtrl::book_lan;
engine::Sprite ItemIconCtrl::book_qing;
engine::Sprite ItemIconCtrl::book_hei;
// The names ending in 3 are pictures of their own, not variants made at run time: danYao_lv is
// danyao_3 and danYao_lv3 is danyao_2.
engine::Sprite ItemIconCtrl::danYao_lan3;
engine::Sprite ItemIconCtrl::danYao_lv3;
engine::Sprite ItemIconCtrl::danYao_lv;
engine::Sprite ItemIconCtrl::danYao_lan;
engine::Sprite ItemIconCtrl::danYao_qing;
engine::Sprite ItemIconCtrl::danYao_zi;
engine::Sprite ItemIconCtrl::danYao_hei;
engine::Sprite ItemIconCtrl::danYao_huang;
engine::Sprite ItemIconCtrl::danYao_hong;
engine::Sprite ItemIconCtrl::danYao_juQi;
engine::Sprite ItemIconCtrl::danYao_zhuJi;
engine::Sprite ItemIconCtrl::danYao_jieJing;
engine::Sprite ItemIconCtrl::danYao_huaYing;
engine::Sprite ItemIconCtrl::danYao_chongSheng;
engine::Sprite ItemIconCtrl::danYao_xiSui;
engine::Sprite ItemIconCtrl::danYao_neiDan;

// The cache is the scene's: loaded again at each scene start.
ZM_WORLD_STATE(ItemIconCtrl::empty_object, Scene, WorldState::kNotSaved);
// A new cached sprite needs four entries that must be kept in step: the declaration in the header,
// the definition above, a line here to tie it to the scene, and a row in kSprites. Without the
// row, initData never loads it.
ZM_WORLD_STATE(ItemIconCtrl::btn_sprites, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::jieSuo_sprites, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::xue_hong, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::xue_lv, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danLu, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::renTou, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::pinZhi_1, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::pinZhi_2, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::pinZhi_3, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::pinZhi_4, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::pinZhi_5, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::biShou, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::changQiang, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::faZhang, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::dunPai, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::changJian, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::gongJian, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::caoYao, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::kuangShi, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::book_zf_hong, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::book_zf_lv, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::book_zf_zi, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::book_zf_lan, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::book_zf_qing, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::book_zf_hei, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::book_hong, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::book_lv, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::book_zi, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::book_lan, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::book_qing, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::book_hei, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_lan3, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_lv3, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_lv, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_lan, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_qing, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_zi, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_hei, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_huang, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_hong, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_juQi, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_zhuJi, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_jieJing, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_huaYing, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_chongSheng, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_xiSui, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ItemIconCtrl::danYao_neiDan, Scene, WorldState::kNotSaved);

namespace {

// Pairs a cache field with its resource path. The pointer is to a mutable sprite, so initData can
// write through it although the table itself is const.
struct Entry {
    engine::Sprite* field;
    const char* path;
};

// One row for each single sprite; the template handle and the two sprite lists are loaded
// separately in initData. The number in a path does not follow the order of the fields:
// danYao_juQi, danYao_zhuJi and danYao_jieJing are danyao_12, 11 and 10. Take the path from the
// row rather than counting on from its neighbour.
const Entry kSprites[] = {
    {&ItemIconCtrl::xue_hong, "img/xue0"},
    {&ItemIconCtrl::xue_lv, "img/xue1"},
    {&ItemIconCtrl::danLu, "img/ui/sucai/danlu"},
    {&ItemIconCtrl::renTou, "img/ui/sucai/rentou_2"},
    {&ItemIconCtrl::pinZhi_1, "img/ui/sucai/pinzhi_1"},
    {&ItemIconCtrl::pinZhi_2, "img/ui/sucai/pinzhi_2"},
    {&ItemIconCtrl::pinZhi_3, "img/ui/sucai/pinzhi_3"},
    {&ItemIconCtrl::pinZhi_4, "img/ui/sucai/pinzhi_4"},
    {&ItemIconCtrl::pinZhi_5, "img/ui/sucai/pinzhi_5"},
    {&ItemIconCtrl::biShou, "img/wq/bishou"},
    {&ItemIconCtrl::changQiang, "img/wq/qiang"},
    {&ItemIconCtrl::faZhang, "img/wq/fazhang"},
    {&ItemIconCtrl::dunPai, "img/wq/dun"},
    {&ItemIconCtrl::changJian, "img/wq/jian"},
    {&ItemIconCtrl::gongJian, "img/wq/gong"},
    {&ItemIconCtrl::caoYao, "img/ui/sucai/caoyao"},
    {&ItemIconCtrl::kuangShi, "img/ui/sucai/kuangshi"},
    {&ItemIconCtrl::book_zf_hong, "img/ui/sucai/shuji/shu_1"},
    {&ItemIconCtrl::book_zf_lv, "img/ui/sucai/shuji/shu_2"},
    {&ItemIconCtrl::book_zf_zi, "img/ui/sucai/shuji/shu_3"},
    {&ItemIconCtrl::book_zf_lan, "img/ui/sucai/shuji/shu_4"},
    {&ItemIconCtrl::book_zf_qing, "img/ui/sucai/shuji/shu_5"},
    {&ItemIconCtrl::book_zf_hei, "img/ui/sucai/shuji/shu_6"},
    {&ItemIconCtrl::book_hong, "img/ui/sucai/shuji/shu_12"},
    {&ItemIconCtrl::book_lv, "img/ui/sucai/shuji/shu_11"},
    {&ItemIconCtrl::book_zi, "img/ui/sucai/shuji/shu_9"},
    {&ItemIconCtrl::book_lan, "img/ui/sucai/shuji/shu_8"},
    {&ItemIconCtrl::book_qing, "img/ui/sucai/shuji/shu_7"},
    {&ItemIconCtrl::book_hei, "img/ui/sucai/shuji/shu_10"},
    {&ItemIconCtrl::danYao_lan3, "img/ui/sucai/danyao/danyao_1"},
    {&ItemIconCtrl::danYao_lv3, "img/ui/sucai/danyao/danyao_2"},
    {&ItemIconCtrl::danYao_lv, "img/ui/sucai/danyao/danyao_3"},
    {&ItemIconCtrl::danYao_lan, "img/ui/sucai/danyao/danyao_4"},
    {&ItemIconCtrl::danYao_qing, "img/ui/sucai/danyao/danyao_5"},
    {&ItemIconCtrl::danYao_zi, "img/ui/sucai/danyao/danyao_6"},
    {&ItemIconCtrl::danYao_hei, "img/ui/sucai/danyao/danyao_7"},
    {&ItemIconCtrl::danYao_huang, "img/ui/sucai/danyao/danyao_8"},
    {&ItemIconCtrl::danYao_hong, "img/ui/sucai/danyao/danyao_9"},
    {&ItemIconCtrl::danYao_juQi, "img/ui/sucai/danyao/danyao_12"},
    {&ItemIconCtrl::danYao_zhuJi, "img/ui/sucai/danyao/danyao_11"},
    {&ItemIconCtrl::danYao_jieJing, "img/ui/sucai/danyao/danyao_10"},
    {&ItemIconCtrl::danYao_huaYing, "img/ui/sucai/danyao/danyao_13"},
    {&ItemIconCtrl::danYao_chongSheng, "img/ui/sucai/danyao/danyao_15"},
    {&ItemIconCtrl::danYao_xiSui, "img/ui/sucai/danyao/danyao_14"},
    {&ItemIconCtrl::danYao_neiDan, "img/ui/sucai/danyao/danyao_16"},
};

// The icon sits on a child of the widget, while the quality frame is an image on the widget
// itself. A widget without that child, or a child without an image, is left unchanged.
void setIcon(engine::Object* widget, const engine::Sprite& sprite) {
    engine::Object* icon = widget->find(SlotStore::kIcon);
    if (auto* image = icon ? icon->getComponent<engine::ui::Image>() : nullptr)
        image->setSprite(sprite);
}

void hideNums(engine::Object* widget) {
    SlotStore::setShown(widget->find(SlotStore::kNums), false);
}

// Changes the text alone, not whether the child is shown. A widget without a count text is passed
// over.
void writeNums(engine::Object* widget, int n) {
    engine::Object* nums = widget->find(SlotStore::kNums);
    if (auto* text = nums ? nums->getComponent<engine::ui::Text>() : nullptr)
        text->setText(std::to_string(n));
}

}  // namespace

void ItemIconCtrl::initData() {
    const engine::Object* empty = engine::loadTemplate("prefabs/empty");
    // A template that fails to load gives an empty handle, so that no null pointer is followed
    // here.
    empty_object = empty ? empty->handle() : engine::ObjectHandle();
    btn_sprites = engine::Sprites::loadAll("img/ui/sucai/btns");
    jieSuo_sprites = engine::Sprites::loadAll("img/ui/sucai/kaisuo");
    // Each run assigns every field in the table again, so nothing from an earlier scene stays in
    // those fields.
    for (const Entry& e : kSprites)
        *e.field = engine::Sprites::find(e.path);
}

// Values outside 2 to 5, including 0 and negative ones, fall back to the first frame, so a widget
// is given a frame whatever its record holds.
engine::Sprite ItemIconCtrl::getPinZhiSprite(int pinzhi0) {
    switch (pinzhi0) {
        case 2:
            return pinZhi_2;
        case 3:
            return pinZhi_3;
        case 4:
            return pinZhi_4;
        case 5:
            return pinZhi_5;
        default:
            return pinZhi_1;
    }
}

// Maps a manual's item id to its book picture, with several ids sharing one. Ids 2001 to 2028 and
// 2041 to 2050 have an entry; the gap between them, such as 2030, returns null. A new manual needs
// a case here, or setMyItemIcon leaves the icon its widget already shows.
engine::Sprite ItemIconCtrl::manualIcon(int id) {
    switch (id) {
        case 2001:
        case 2002:
        case 2005:
        case 2013:
        case 2023:
        case 2024:
        case 2025:
        case 2026:
        case 2027:
        case 2043:
        case 2044:
        case 2046:
        case 2047:
        case 2048:
        case 2049:
            return book_hong;
        case 2003:
        case 2004:
        case 2042:
        case 2045:
            return book_lv;
        case 2006:
            return book_zi;
        case 2007:
        case 2008:
        case 2009:
        case 2010:
        case 2011:
        case 2012:
        case 2028:
            return book_hei;
        case 2014:
        case 2019:
        case 2020:
        case 2022:
        case 2050:
            return book_zf_hong;
        case 2015:
        case 2016:
            return book_zf_qing;
        case 2017:
        case 2021:
            return book_zf_lan;
        case 2018:
            return book_zf_lv;
        case 2041:
            return book_qing;
        default:
            return nullptr;
    }
}

// Works like manualIcon, for pills. Neighbouring ids do not always share a picture: 1000 and 1002
// use danYao_lv, while 1001 and 1003 use danYao_lv3. Ids in the gaps, such as 1012 to 1019 or 1026
// to 1030, return null.
engine::Sprite ItemIconCtrl::pillIcon(int id) {
    switch (id) {
        case 1000:
        case 1002:
            return danYao_lv;
        case 1001:
        case 1003:
            return danYao_lv3;
        case 1004:
        case 1006:
            return danYao_lan;
        case 1005:
        case 1007:
            return danYao_lan3;
        case 1008:
            return danYao_hong;
        case 1009:
        case 1010:
        case 1011:
            return danYao_qing;
        case 1020:
            return danYao_juQi;
        case 1021:
            return danYao_zhuJi;
        case 1022:
            return danYao_jieJing;
        case 1023:
        case 1033:
            return danYao_hei;
        case 1024:
            return danYao_huaYing;
        case 1025:
        case 1031:
            return danYao_xiSui;
        case 1032:
            return danYao_chongSheng;
        case 1050:
            return danYao_neiDan;
        default:
            return nullptr;
    }
}

// The frame is set for every kind before the branch, and the icon and count only where the kind
// calls for them. A null widget is ignored.
void ItemIconCtrl::setMyItemIcon(const MyItem& item, engine::Object* itemObject) {
    if (itemObject == nullptr)
        return;
    if (auto* frame = itemObject->getComponent<engine::ui::Image>())
        frame->setSprite(getPinZhiSprite(item.pinZhi));
    switch (item.itemType) {
        case MyItem::kWeapon: {
            const auto* w = itemCast<MyWuQi>(&item);
            // The order of this list is the meaning of wQType, which counts from 1: type 3 reads
            // icons[2], faZhang. Reordering it would give weapons the wrong pictures.
            const engine::Sprite* icons[] = {&biShou, &changQiang, &faZhang, &dunPai, &changJian, &gongJian};
            // The range check guards the array index. A weapon record of another type, or one that
            // the cast refuses, keeps the icon already on the widget but still has its count
            // hidden.
            if (w != nullptr && w->wQType >= 1 && w->wQType <= 6)
                setIcon(itemObject, *icons[w->wQType - 1]);
            hideNums(itemObject);
            break;
        }
        case MyItem::kSkill:
            // An id without an entry gives a null sprite, and the icon is then left alone rather
            // than blanked. The count is hidden in either case.
            if (engine::Sprite s = manualIcon(item.itemId))
                setIcon(itemObject, s);
            hideNums(itemObject);
            break;
        case MyItem::kPill:
            if (engine::Sprite s = pillIcon(item.itemId))
                setIcon(itemObject, s);
            // Written even when the id has no icon, so the stack size does not depend on the
            // picture table.
            writeNums(itemObject, item.nums);
            break;
        case MyItem::kMaterial:
            // Beast parts get neither: whoever places a stack writes its count.
            if (item.sonType == MyItem::kHerb || item.sonType == MyItem::kOre) {
                // Only herbs and ores reach this line, so a plain either-or is enough to choose
                // the picture.
                setIcon(itemObject, item.sonType == MyItem::kHerb ? caoYao : kuangShi);
                writeNums(itemObject, item.nums);
            }
            break;
        case MyItem::kFurnace:
            hideNums(itemObject);
            setIcon(itemObject, danLu);
            break;
        // A kind without a branch gets its frame only; icon and count stay as they were.
        default:
            break;
    }
}

// Kinds 1 to 4 have a fixed index, so only kind 0 varies. Each call for kind 0 draws afresh, so
// the caller has to keep the result if a site is to look the same later. Negative kinds and those
// above 4 give 0.
int ItemIconCtrl::getZmIcon(int zmType) {
    if (zmType >= 1 && zmType <= 4)
        return 1;
    if (zmType == 0)
        return MyUtils::getRandom(1, 8);
    return 0;
}

engine::Sprite ItemIconCtrl::getZmSprite(int zmType, int index0) {
    // Indexed by zmType, so the order must match the site kinds 0 to 4. A sixth kind needs a
    // prefix here as well as a wider check below and in getZmIcon.
    static const char* const prefixes[] = {"img/ui/sucai/ditu/zmicon_", "img/ui/sucai/ditu/chengicon_",
                                           "img/ui/sucai/ditu/yaoshouicon_", "img/ui/sucai/ditu/yijiicon_",
                                           "img/ui/sucai/ditu/dongfuicon_"};
    // Keeps the array index in range; other kinds return null before any path is built.
    if (zmType < 0 || zmType > 4)
        return nullptr;
    // The index goes into the path unchecked: kind 0 with index 5 asks for
    // "img/ui/sucai/ditu/zmicon_5", and kind 2 with index 1 for "img/ui/sucai/ditu/yaoshouicon_1".
    return engine::Sprites::find(std::string(prefixes[zmType]) + std::to_string(index0));
}
