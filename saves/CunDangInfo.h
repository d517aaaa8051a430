#pragma once
// When each slot was last saved in this run; kept in memory only, nothing reads it back.
#include <cstdint>
#include <string>
#include <vector>

struct CunDangInfo {
    struct CdInfo {
        std::string cdName;
        // Local date and time in 100-ns ticks since 1 January of year 1, divided by 1,000,000.
        int64_t cdTime = 0;
    };
    static std::vector<CdInfo> cdInfoList;

    // The slot's save time becomes now; a new slot name gets its entry.
    static void saveInfo(const std::string& cdName);
    // The slot's save time; 0 for a slot without entry.
    static int64_t getCdTime(const std::string& cdName);
    // Now, in the unit of cdTime.
    static int64_t now();

    CunDangInfo() = delete;
};
