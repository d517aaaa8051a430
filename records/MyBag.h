#pragma once
// An inventory: a person's bag or a sect's warehouse, with its spirit stones and slot limit.
//
// The live items are in `slots` (records/ItemSlots.h), which the bag or warehouse panel shows; the
// lists are the snapshot that saves carry, one per class: saveSlots fills them from the slots in
// slot order before a save, loadSlots refills the slots from them after a load. The older
// operations below (putItem to getItemForJingShang) act on `list`, as their rules say; nothing in
// the running game calls them, and a caller that wants the live store uses the slots instead.
#include <map>
#include <optional>
#include <vector>

#include "records/DanYao.h"
#include "records/FightSkill2.h"
#include "records/ItemSlots.h"
#include "records/MyItem.h"
#include "records/MyWuQi.h"

struct MyBag {
    static constexpr int kWarehouseSize = 20;
    // The most slots a warehouse may have: a save's maxSize is held to it, and growth (10 slots
    // a step from 20) stops at it, so that a damaged or hostile save cannot make a panel of
    // millions of slots.
    static constexpr int kWarehouseMaxSize = 1000;
    static int clampWarehouseSize(int n) { return n < 0 ? 0 : n > kWarehouseMaxSize ? kWarehouseMaxSize : n; }
    static constexpr int kBagSize = 10;

    int lingShi = 0;
    int maxSize = kWarehouseSize;
    bool autoZhengLi = true;
    std::vector<MyWuQi> heChengGz;
    std::vector<MyWuQi> jieGuoGz;
    // Materials and the rest; the older operations keep every kind here.
    std::vector<AnyItem> list;
    std::vector<MyWuQi> wqList;
    std::vector<DanYao> dyList;
    std::vector<FightSkill2> fsList;
    double sellMaxPrice = 10000;
    // Records that found no slot when the slots were filled (a bag fuller than its slots, surplus
    // weapons or skills of a person): kept here, not shown, and written back into the lists by
    // saveSlots so that no save loses them. Not saved as such.
    std::vector<AnyItem> overflow;
    // The live store; not saved. Made with `maxSize` slots; the panel's owner resizes it.
    ItemSlots slots{maxSize};

    MyBag() = default;
    explicit MyBag(int maxSize0) : maxSize(maxSize0) {}

    // Before a save: the four lists become the slots' items in slot order. `maxSize` is left to
    // the caller (a warehouse saves its slot count, a person's bag 20).
    void saveSlots();
    // After a load: the slots hold the four lists' items; answers those that found no slot.
    std::vector<AnyItem> loadSlots();

    // Saturates at the int range; a negative amount charges a cost the caller has checked.
    void addLingShi(int num);
    // Takes `count` stones only when they suffice; a negative count is refused.
    bool getLingShi(int count);
    // Takes what it can, never below 0; answers the amount taken.
    int GetLingShi_2(int count);
    // The bag's own list: what the last save or load left, not the live slots.
    std::vector<AnyItem>& getAll() { return list; }

    // Older operations that treat `list` as the inventory.
    bool kuoChong();
    bool putItem(const MyItem* item);
    // Items of `list` of that kind (pointers into the list, valid until it changes); none for a
    // kind outside 1 to 4.
    std::optional<std::vector<MyItem*>> getListByItemType(int itemType);
    MyItem* getItem(int itemType, int itemId, int pinZhi0, int num, const std::string& uId);
    void destroy(int itemType, int pinZhi0, int itemId, int num, const std::string& uId);
    void remove(const MyItem* m);
    void aiAutoClearStore222();
    std::optional<std::vector<AnyItem>> getRandomForLianQi(int needs);
    std::optional<std::vector<AnyItem>> getRandomForLianDan(int needs);
    std::optional<DanYao> getDanYaoFromCangKu(int itemId);
    std::optional<MyWuQi> getWq();
    // Moves the goods for sale of this warehouse into the person's bag `rBag`, up to its first
    // refusal. `ll` holds six quality sets: weapon, manual, pill, herb, ore, beast part.
    void getItemForJingShang(MyBag& rBag, const std::vector<std::map<int, int>>& ll);
    static bool isForSell(const MyItem* item, const std::vector<std::map<int, int>>& ll);

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("lingShi", self.lingShi);
        v("maxSize", self.maxSize);
        v("autoZhengLi", self.autoZhengLi);
        v("heChengGz", self.heChengGz);
        v("jieGuoGz", self.jieGuoGz);
        v("list", self.list);
        v("wqList", self.wqList);
        v("dyList", self.dyList);
        v("fsList", self.fsList);
        v("sellMaxPrice", self.sellMaxPrice);
    }

private:
    std::optional<std::vector<AnyItem>> takeMaterials(int needs, bool (*matches)(const MyItem&));
};
