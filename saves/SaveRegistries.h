#pragma once
// The snapshot's site lists and id counters beside the live ones they hold: for the walks over a
// snapshot's sites (its checks, its stamps) and the codec's serial guard. The save and the load
// themselves walk the save table (saves/SaveTable.h).
#include <array>
#include <utility>
#include <vector>

#include "records/MyMessage.h"
#include "records/MyRole.h"
#include "records/RoleTask.h"
#include "records/ZhanDouInfo.h"
#include "records/ZiYuan.h"
#include "records/ZongMen.h"
#include "saves/SaveDatas.h"

namespace save_registries {

using SiteList = std::vector<RecordRef<ZongMen>>;

// The six id counters.
inline const std::array<std::pair<int SaveDatas::*, int*>, 6> kCounters = {{
    {&SaveDatas::zmIdStart, &ZongMen::idIndexStart},
    {&SaveDatas::roleIdStart, &MyRole::idStart},
    {&SaveDatas::zdIdStart, &ZhanDouInfo::idStart},
    {&SaveDatas::taskIdStart, &RoleTask::idStart},
    {&SaveDatas::ziYuanIdStart, &ZiYuan::idStart},
    {&SaveDatas::msgIdStart, &MyMessage::idStart},
}};

// The site lists a load reads back (the summon lairs are made anew, not read).
inline const std::array<std::pair<SiteList SaveDatas::*, SiteList*>, 6> kSiteLists = {{
    {&SaveDatas::zmList, &ZongMen::zongMenList},
    {&SaveDatas::chengZhenList, &ZongMen::chengZhenList},
    {&SaveDatas::guaiWuList, &ZongMen::guaiWuList},
    {&SaveDatas::yiZhiList, &ZongMen::yiZhiList},
    {&SaveDatas::dongFuList, &ZongMen::dongFuList},
    {&SaveDatas::bossList, &ZongMen::BossList},
}};

}  // namespace save_registries
