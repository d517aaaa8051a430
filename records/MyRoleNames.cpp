/*
 * Supplies three lists of name parts, each built anew and returned by value, so a caller may
 * change its copy freely.
 */
#include "records/MyRoleNames.h"

std::vector<std::string> MyRoleNames::xing() {
    // Two-character surnames such as 司马 stand among the single ones, so the first character of a
    // full name is not always the whole surname.
    return {"赵", "钱",   "孙",   "李",   "周",   "吴",   "郑",   "王",   "贾",   "史",  "黎", "叶",
            "薛", "白",   "马",   "司马", "轩辕", "司徒", "沈",   "杨",   "韩",   "朱",  "秦", "许",
            "徐", "曹",   "张",   "金",   "严",   "陶",   "蒋",   "姜",   "唐",   "孟",  "安", "潘",
            "武", "慕容", "端木", "东方", "欧阳", "长孙", "西门", "东郭", "尉迟", "令狐"};
}

std::vector<std::string> MyRoleNames::zhong() {
    // The ten empty entries leave ten in 27 names without a middle part.
    return {"全", "大", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十三", "小",
            "铁", "老", "如", "",   "",   "",   "",   "",   "",   "",   "",   "",     ""};
}

std::vector<std::string> MyRoleNames::ming() {
    return {"猫", "狗", "蛋", "锤", "傻", "郎", "阿哥", "富贵", "来福", "旺财",
            "虎", "龙", "猪", "猴", "丫", "娃", "妞",   "花",   "地瓜"};
}
