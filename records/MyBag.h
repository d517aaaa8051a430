#pragma once
// An inventory: a person's bag or a sect's warehouse, with its spirit stones and slot limit. The
// live items sit in the panel slots; the lists are the snapshot that saves carry, one per class.
#include <map>
#include <optional>
#include <vector>

#include "records/DanYao.h"
#include "records/FightSkill2.h"
#include "records/MyItem.h"
#include "records/MyWuQi.h"

struct MyBag {
    static constexpr int kWarehouseSize = 20;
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

    MyBag() = default;
    explicit MyBag(int maxSize0) : maxSize(maxSize0) {}

    // Saturates at the int range; a negative amount charges a cost the caller has checked.
    void addLingShi(int num);
    // Takes `count` stones only when they suffice; a negative count is refused.
    bool getLingShi(int count);
    // Takes what it can, never below 0; answers the amount taken.
    int GetLingShi_2(int count);
    // The bag's own list.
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
