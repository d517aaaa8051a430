#pragma once
// The relation of two sects (a row: its value and label) and, class-wide, the registry of all rows,
// one per pair of living sects, saved with the world as guanXis.
#include <string>
#include <vector>

#include "records/MyRoleRef.h"

struct ZongMen;

struct ZmGuanXi2 {
    std::string zmId1;
    std::string zmName1;
    int guanXiZhi = 0;
    std::string guanXiName = "没有往来";
    std::string zmId2;
    std::string zmName2;

    // Every row of the world, in the order they were made. Rows are shared: getGx hands out the
    // live row.
    static std::vector<RecordRef<ZmGuanXi2>> gxs;

    // The label of a relation value: positive bands begin at 80, 60, 40, 20 and 1; negative
    // bands end at -20, -40, -60 and -80.
    static std::string getGuanXiName(int ii);

    // Adds `nums` to the pair's first row (either order) and relabels it; the value saturates at
    // the int range. False, and nothing changed, when the pair has no row.
    static bool changeZmGx(const std::string& id1, const std::string& id2, int nums);
    // The pair's first row in either order, or null.
    static RecordRef<ZmGuanXi2> getGx(const std::string& id1, const std::string& id2);
    // Every row with the sect on either side, in registry order (possibly empty).
    static std::vector<RecordRef<ZmGuanXi2>> getByZmId1(const std::string& id0);

    // A fresh table: one row per pair of living sects, each at a random -100 to 100.
    static void initZmGuanXi0();
    // Rows between `zm0` and every living sect that has none with it yet: random values.
    static void InitRandomZmGx(const ZongMen& zm0);
    // The same with the value 0, as a newly founded player's sect starts.
    static void initZmGx(const ZongMen& zm0);
    // Removes every row of the sect.
    static void delGx(const std::string& id0);

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("zmId1", self.zmId1);
        v("zmName1", self.zmName1);
        v("guanXiZhi", self.guanXiZhi);
        v("guanXiName", self.guanXiName);
        v("zmId2", self.zmId2);
        v("zmName2", self.zmName2);
    }

private:
    static RecordRef<ZmGuanXi2> makeRow(const ZongMen& a, const ZongMen& b, int value);
    static void addMissingRows(const ZongMen& zm0, bool random);
};
