/*
 * Remembers one save time per slot name in an in-memory list, searched from the front, where a
 * repeated save overwrites its entry.
 */
#include "saves/CunDangInfo.h"

#include <chrono>
#include <ctime>

#include "records/WorldState.h"

std::vector<CunDangInfo::CdInfo> CunDangInfo::cdInfoList;
ZM_WORLD_STATE(CunDangInfo::cdInfoList, Run, WorldState::kNotSaved);

int64_t CunDangInfo::now() {
    using namespace std::chrono;
    const auto t = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&secs, &local);
    // Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
    constexpr int64_t kEpochOffset = 62135596800LL;
    // The zone offset turns UTC seconds into local wall-clock seconds, so the value follows the
    // local date and time.
    const int64_t localSecs = static_cast<int64_t>(secs) + local.tm_gmtoff;
    const int64_t subTicks = duration_cast<nanoseconds>(t.time_since_epoch()).count() % 1000000000LL / 100;
    const int64_t ticks = (localSecs + kEpochOffset) * 10000000LL + subTicks;
    // Ten million ticks a second over a million leaves tenths of a second: 1.5 seconds are 15
    // units.
    return ticks / 1000000;
}

void CunDangInfo::saveInfo(const std::string& cdName) {
    for (CdInfo& info : cdInfoList) {
        if (info.cdName == cdName) {
            info.cdTime = now();
            return;
        }
    }
    cdInfoList.push_back({cdName, now()});
}

int64_t CunDangInfo::getCdTime(const std::string& cdName) {
    for (const CdInfo& info : cdInfoList) {
        if (info.cdName == cdName)
            return info.cdTime;
    }
    return 0;
}
