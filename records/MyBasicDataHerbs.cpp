// The herb table: 67 rows, ids 1 to 67, quality by id range.
#include "records/MyBasicData.h"

int MyBasicData::materialPrice(int pinZhi) {
    static const int prices[] = {10, 50, 250, 750, 3750};
    // Quality must be 1 to 5, as it indexes the array directly; quality 3 reads the third entry,
    // 250.
    return prices[pinZhi - 1];
}

MyItem MyBasicData::materialRow(int itemId, int sonType, int pinZhi, const char* name) {
    // Table rows are items of their own, each with a serial.
    MyItem row;
    row.newSerial();
    row.itemId = itemId;
    row.itemType = MyItem::kMaterial;
    row.sonType = sonType;
    row.pinZhi = pinZhi;
    row.itemName = name;
    // The price is not passed in: it follows from the quality, so the two agree in every row.
    row.itemPrice = materialPrice(pinZhi);
    return row;
}

const std::map<int, MyItem>& MyBasicData::caoYaoMap() {
    static const std::map<int, MyItem> rows = [] {
        const char* names[] = {
            "槐花",     "川芎",   "艾叶",   "木耳",   "花生",   "藕节",   "姜黄",   "郁金",   "益母草",
            "凤仙花",   "艾草",   "金桔",   "玫瑰花", "柠檬草", "青皮",   "半夏",   "桂花",   "瓜蒌皮",
            "附子",     "干姜",   "黑老虎", "延胡索", "乳香",   "石见穿", "没药",   "桃仁",   "丹参",
            "红花",     "地榆",   "大蓟",   "侧柏叶", "白茅根", "苎麻根", "三七",   "陈皮",   "枳实",
            "化州橘红", "檀香",   "沉香",   "木香",   "乌药",   "川楝子", "泽兰",   "鸡血藤", "马钱子",
            "苏木",     "血竭",   "骨碎补", "枫香脂", "三棱",   "莪术",   "藏红花", "香橼",   "天仙藤",
            "佛手柑",   "娑罗子", "血余炭", "百草霜", "还魂草", "娑罗子", "紫云芝", "徐长卿", "雪见",
            "碧落藤",   "仙苓",   "九叶参", "龙葵",
        };
        // Ties the name count to the loop bound below; adding a herb means changing both numbers
        // and checking the quality ranges.
        static_assert(sizeof(names) / sizeof(names[0]) == 67);
        std::map<int, MyItem> m;
        for (int id = 1; id <= 67; ++id) {
            // Ids 1 to 20 get quality 1, then the ranges end at 36, 48, 60 and 67, so id 37 has
            // quality 3. The name is not a key: 娑罗子 stands at both 56 and 60.
            const int q = id <= 20 ? 1 : id <= 36 ? 2 : id <= 48 ? 3 : id <= 60 ? 4 : 5;
            MyItem row = materialRow(id, MyItem::kHerb, q, names[id - 1]);
            row.shuoMing = "炼丹用的药材";
            if (id == 66)
                row.icoPath = "...";
            m.emplace(id, std::move(row));
        }
        return m;
    }();
    return rows;
}
