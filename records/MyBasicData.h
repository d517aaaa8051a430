#pragma once
// The three material tables (herbs, ores, beast parts) and the draws that turn a gathering batch into
// a material; also a few level and drop tables that the game does not use.
#include <map>
#include <string>

#include "records/MyItem.h"

class MyBasicData {
public:
    // Fixed arrays that nothing reads.
    static constexpr int suiJiShiJian[16] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 21, 22, 23, 41};
    static constexpr const char* ss1[3] = {"经过刻苦钻研", "受到高人指点", "与道友交流后"};

    static MyItem getCaoYaoRandom();
    static MyItem getKuangShiRandom();
    static MyItem getCaiLiaoRandom(int itemid = 0);

    static int getXiuWeiOfLevel(int level);
    static int getBasicXlSdOfLevel(int level);
    static int getWpDlCount(int level);
    static int getLingShiDlCount(int level);
    static int getWpDlType();
    static std::string getPinZhiName(int pinzhi0);

    // Table rows by id; the row itself is never handed out.
    static std::map<int, MyItem> caoYaoRows() { return caoYaoMap(); }
    static std::map<int, MyItem> kuangShiRows() { return kuangShiMap(); }
    static std::map<int, MyItem> caiLiaoRows() { return caiLiaoMap(); }

private:
    // One material row: a kind code, its quality and name; the price follows from the quality.
    static MyItem materialRow(int itemId, int sonType, int pinZhi, const char* name);
    static int materialPrice(int pinZhi);

    static const std::map<int, MyItem>& caoYaoMap();
    static const std::map<int, MyItem>& kuangShiMap();
    static const std::map<int, MyItem>& caiLiaoMap();
};
