#pragma once
// An older store that keeps one list per item kind, with stacking, sale and a buy-and-sell.
// Nothing in the game uses it; items live in the panel slots and in MyBag.
#include <map>
#include <string>
#include <vector>

#include "records/MyItem.h"

class StoreManage {
public:
    int lingShi = 100;
    int levle = 1;

    StoreManage();
    explicit StoreManage(int maxSize0);

    void kuoChongSize() {}
    bool putItem(const MyItem* item);
    // The kind's own list, or null for a kind without one.
    std::vector<AnyItem>* getListByItemType(int itemType);
    // Removes and returns the entry of that kind list whose serial, in decimal, is `uid`.
    AnyItem getItemByUid(int id0, const std::string* uid);
    // Takes up to `num` units of the first pill or material whose id is `itemId` (decimal text).
    AnyItem getByItemId(int it, const std::string& itemId, int num);
    bool sellItemByItemId(const std::string& itemId, int itemType, int num);
    void addLingShi(int num);
    bool buyAndSell(const std::vector<const MyItem*>* buys, const std::vector<const MyItem*>* sells);

private:
    void putOne000000000(const MyItem* item);
    std::vector<AnyItem>::iterator findStack(std::vector<AnyItem>& l, int itemId);

    int maxSize = 50;
    std::map<int, std::vector<AnyItem>> storeMap;
};
