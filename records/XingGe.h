#pragma once
// A person's personality: one of 13 kinds, with the mood and the two thresholds that stop and
// resume its work.
#include <optional>
#include <string>

class XingGe {
public:
    int xgId = 0;
    std::string xgName;
    int xinQing = 1000;
    int bengKui = 60;
    int shuShi = 800;

    // Public so that the save reader can fill one; the game makes personalities by getRandomOne.
    XingGe() = default;

    // A fresh personality of a random kind, or nothing (with a log line) when the kind is missing.
    static std::optional<XingGe> getRandomOne();

    // An action phrase followed by a speech phrase of the kind; empty for an unknown kind.
    static std::string getXingWei(int xgId0);

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("xgId", self.xgId);
        v("xgName", self.xgName);
        v("xinQing", self.xinQing);
        v("bengKui", self.bengKui);
        v("shuShi", self.shuShi);
    }

private:
    XingGe(int id, std::string name, int bengKui0, int shuShi0)
        : xgId(id), xgName(std::move(name)), bengKui(bengKui0), shuShi(shuShi0) {}
};
