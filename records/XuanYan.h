#pragma once
// A timed declaration from one sect to another (a war declaration "xuanzhan" or a truce request
// "tingzhan") and the class-wide list of them. Kept in memory only; cleared for a new game and on
// load. Times are seconds of scaled game time, so a pause stops them.
#include <string>
#include <vector>

#include "records/MuBiaoDian.h"
#include "records/MyRoleRef.h"
#include "records/MyTime.h"

struct ZongMen;

struct XuanYan {
    static constexpr const char* kXuanZhan = "xuanzhan";
    static constexpr const char* kTingZhan = "tingzhan";
    static constexpr double kXuanZhanDays = 200;
    static constexpr double kTingZhanDays = 20;

    std::string type;
    RecordRef<ZongMen> from;
    RecordRef<ZongMen> to;
    double startTime = 0;
    double chiXuTime = MyTime::oneDay * 100.0;
    MuBiaoDian mbd;

    static std::vector<RecordRef<XuanYan>> xuanYanList;

    // Refreshes the start of `from0`'s first war declaration, whatever it is addressed to, or
    // makes a new one lasting 200 days. Null (and nothing recorded) when a site is missing.
    static RecordRef<XuanYan> xuanZhan(const RecordRef<ZongMen>& from0, const RecordRef<ZongMen>& to0);
    // Always records a new truce request lasting 20 days.
    static RecordRef<XuanYan> tingZhan(const RecordRef<ZongMen>& from0, const RecordRef<ZongMen>& to0);
    // A truce request of `from0` to anyone is still running.
    static bool existTingZhan(const ZongMen* from0, const ZongMen* to0);
    // Remove every declaration of that kind between the two sects, in either direction.
    static void delXuanZhan(const ZongMen* z1, const ZongMen* z2);
    static void delTingZhan(const ZongMen* z1, const ZongMen* z2);
    // Empties the list: a new game and a load start without the declarations of an earlier world.
    static void clear();

    // The truce request of the diplomacy dialog, from `from0` (the player's sect) to `to0`.
    enum class TingZhanReply { Refused, Agreed, Declined };
    // Refused with the tip "操作失败" / "你已经发送过停战请求了" while an earlier request of `from0`
    // runs; else recorded, and agreed when the absolute relation value is below a roll of 0 to
    // 100, which removes every declaration between the two. The caller tells the reply.
    static TingZhanReply qingQiuTingZhan(const RecordRef<ZongMen>& from0, const RecordRef<ZongMen>& to0);

private:
    static RecordRef<XuanYan> make(const char* type0, const RecordRef<ZongMen>& from0,
                                   const RecordRef<ZongMen>& to0, double days);
    static void delKind(const std::string& type0, const ZongMen* z1, const ZongMen* z2);
};
