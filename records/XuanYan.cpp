/*
 * Keeps war declarations and truce requests in one shared list and settles a truce request by a
 * roll against the relation value. The public makers check both sites before make appends a
 * record, because the searches go straight through its from and to. Time removes nothing here:
 * existTingZhan compares a request's age with its duration, while records leave the list through
 * delKind or clear.
 */
#include "records/XuanYan.h"

#include <cstdint>
#include <cstdlib>

#include "engine/platform/Log.h"
#include "records/MyUtils.h"
#include "records/TipNotice.h"
#include "records/WorldState.h"
#include "records/ZmGuanXi2.h"
#include "records/ZongMen.h"

// Everything runs on the game thread, so the list takes no lock.
std::vector<RecordRef<XuanYan>> XuanYan::xuanYanList;
ZM_WORLD_STATE(XuanYan::xuanYanList, Game, WorldState::kNotSaved);

RecordRef<XuanYan> XuanYan::make(const char* type0, const RecordRef<ZongMen>& from0,
                                 const RecordRef<ZongMen>& to0, double days) {
    auto x = RecordRef<XuanYan>::make();
    x->type = type0;
    x->from = from0;
    x->to = to0;
    x->startTime = MyTime::scaledNow();
    x->chiXuTime = MyTime::oneDay * days;
    xuanYanList.push_back(x);
    return x;
}

RecordRef<XuanYan> XuanYan::xuanZhan(const RecordRef<ZongMen>& from0, const RecordRef<ZongMen>& to0) {
    if (!from0 || !to0) {
        ZM_LOG_ERROR("world", "war declaration without both sites refused");
        return nullptr;
    }
    for (const auto& x : xuanYanList) {
        // The match is by sender alone and ignores age, so an old declaration is restarted with
        // its first addressee and duration, and to0 is not looked at.
        if (x->type == kXuanZhan && x->from->zmId == from0->zmId) {
            x->startTime = MyTime::scaledNow();
            return x;
        }
    }
    return make(kXuanZhan, from0, to0, kXuanZhanDays);
}

RecordRef<XuanYan> XuanYan::tingZhan(const RecordRef<ZongMen>& from0, const RecordRef<ZongMen>& to0) {
    if (!from0 || !to0) {
        ZM_LOG_ERROR("world", "truce request without both sites refused");
        return nullptr;
    }
    return make(kTingZhan, from0, to0, kTingZhanDays);
}

bool XuanYan::existTingZhan(const ZongMen* from0, const ZongMen*) {
    if (!from0)
        return false;
    const double now = MyTime::scaledNow();
    for (const auto& x : xuanYanList) {
        // One running request counts whichever sect it went to. Its age must be under the
        // duration: at exactly 20 days it has run out.
        if (x->type == kTingZhan && x->from->zmId == from0->zmId && now - x->startTime < x->chiXuTime)
            return true;
    }
    return false;
}

void XuanYan::delKind(const std::string& type0, const ZongMen* z1, const ZongMen* z2) {
    if (!z1 || !z2)
        return;
    std::erase_if(xuanYanList, [&](const RecordRef<XuanYan>& x) {
        if (x->type != type0)
            return false;
        const std::string& f = x->from->zmId;
        const std::string& t = x->to->zmId;
        // Ids are compared, not pointers, and in both directions, so z1 and z2 may come in either
        // order.
        return (f == z1->zmId && t == z2->zmId) || (f == z2->zmId && t == z1->zmId);
    });
}

void XuanYan::delXuanZhan(const ZongMen* z1, const ZongMen* z2) {
    delKind(kXuanZhan, z1, z2);
}

void XuanYan::delTingZhan(const ZongMen* z1, const ZongMen* z2) {
    delKind(kTingZhan, z1, z2);
}

void XuanYan::clear() {
    xuanYanList.clear();
}

XuanYan::TingZhanReply XuanYan::qingQiuTingZhan(const RecordRef<ZongMen>& from0,
                                                const RecordRef<ZongMen>& to0) {
    if (!from0 || !to0) {
        ZM_LOG_ERROR("world", "truce request without both sites refused");
        return TingZhanReply::Refused;
    }
    // This must come before tingZhan, or the request just recorded would be found and refuse
    // itself.
    if (existTingZhan(from0.get(), to0.get())) {
        TipNotice::show("操作失败", "你已经发送过停战请求了");
        return TingZhanReply::Refused;
    }
    tingZhan(from0, to0);
    // A site without a relation row has had no dealings with the sect: it counts as 0. The value
    // may sit at the bottom of the int range, so its size is taken in 64 bits.
    const RecordRef<ZmGuanXi2> row = ZmGuanXi2::getGx(from0->zmId, to0->zmId);
    const int64_t a = row ? std::llabs(static_cast<int64_t>(row->guanXiZhi)) : 0;
    const int r = MyUtils::getRandom(0, 100);
    // The sign does not count: 30 and -30 both agree on a roll of 31 or more, 0 fails on a roll of
    // 0, and 100 or beyond never agrees. A declined request stays in the list, so a new one is
    // refused until its 20 days pass or it is removed.
    if (a < r) {
        delXuanZhan(from0.get(), to0.get());
        delTingZhan(from0.get(), to0.get());
        return TingZhanReply::Agreed;
    }
    return TingZhanReply::Declined;
}
