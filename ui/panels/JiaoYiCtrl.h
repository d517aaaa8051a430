#pragma once
// The trade panel. So far only its open flag: while it is set, every drop of an item widget is a
// sale.
class JiaoYiCtrl {
public:
    static bool isInJiaoYi;
};
