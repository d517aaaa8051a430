#pragma once
// The name tables of sites (54 sect and city prefixes, 13 sect suffixes) and the name draws.
#include <map>
#include <string>
#include <vector>

class ZongMenNames {
public:
    // Copies of the tables, in their fixed order; each prefix is two characters, each followed by
    // a blank ("云 宵 ").
    static std::vector<std::string> namePre();
    static std::vector<std::string> nameSub();

    // A prefix and a suffix ("云 宵 " + "宗"), drawn uniformly.
    static std::string getZongMenName();
    // A prefix alone; the caller adds "城".
    static std::string getChengZhenName();

    // Names already in use are drawn again. Nothing fills it, so names may repeat.
    static std::map<std::string, std::string> namesUsedMap;
};
