/*
 * Checks the work slots of a person and the plan that counts workers per kind of work. A plan
 * holds one slot per plannable work type with a head count and a limit, and setTo moves a person
 * between two of these slots while updating both counts and the person's own slot. Names come from
 * a table keyed by the work code. The static default list is an optional that is filled once, so
 * its test clears it before and after.
 */
#include "records/MyWork.h"

#include <gtest/gtest.h>

#include "records/WorkPlan.h"

namespace {

TEST(MyWorkGetName, CodesInsideAndOutsideTheTable) {
    // Valid codes are 1 to 10, 22 and 51 to 54. The empty-name rows sit directly beside those
    // ranges and at the int limits, so a lookup that is off by one or indexes without a check
    // shows up.
    const std::pair<int, const char*> cases[] = {
        {1, "炼丹"},        {2, "炼器"},        {3, "采药"},      {4, "采矿"},  {5, "经商"},   {6, "修练"},
        {7, "研究"},        {8, "战斗"},        {9, "空闲"},      {10, "领悟"}, {22, "搬运"},  {51, "卸货"},
        {52, "拿炼丹材料"}, {53, "拿炼器材料"}, {54, "挑选功法"}, {0, ""},      {11, ""},      {21, ""},
        {23, ""},           {50, ""},           {55, ""},         {-1, ""},     {INT_MAX, ""}, {INT_MIN, ""},
    };
    MyWork w;
    for (const auto& [code, name] : cases)
        EXPECT_EQ(w.getName(code), name) << code;
}

TEST(MyWork, FreshSlotIsIdle) {
    MyWork w;
    EXPECT_EQ(w.workType, 9);
    EXPECT_EQ(w.workName, "空闲");
    EXPECT_EQ(w.status, 0);
    EXPECT_EQ(w.gongZuoLiangMax, 100);
    EXPECT_EQ(w.currentGongZuoLiang, 0);
    EXPECT_EQ(w.basicWorkSpeed, 4);
    EXPECT_EQ(w.shuLiangJiaChneg, 1.0);
    EXPECT_EQ(w.pinZhiJiaCheng, 1.0);
    EXPECT_EQ(w.youXianJi, 1);
    EXPECT_EQ(w.maxWorkerNums, 0);
    EXPECT_TRUE(w.gongXus.empty());
}

TEST(WorkPlanInit, NinePlannableSlotsInOrder) {
    WorkPlan plan;
    // The call returns the plan itself, not a copy, so calls can be chained.
    EXPECT_EQ(&plan.initWorkPlan(), &plan);
    const int codes[] = {1, 2, 3, 4, 6, 7, 8, 10, 22};
    ASSERT_EQ(plan.wpList.size(), std::size(codes));
    for (size_t i = 0; i < plan.wpList.size(); ++i) {
        const MyWork& w = plan.wpList[i];
        SCOPED_TRACE(codes[i]);
        EXPECT_EQ(w.workType, codes[i]);
        EXPECT_EQ(w.workName, MyWork::getName(codes[i]));
        EXPECT_EQ(w.workerNums, 0);
        EXPECT_EQ(w.maxWorkerNums, 1);
        EXPECT_EQ(w.youXianJi, 1);
        EXPECT_EQ(w.basicWorkSpeed, 4);
        EXPECT_EQ(w.gongZuoLiangMax, 100);
    }
    // A second call appends to the list instead of replacing it: 9 slots become 18, and index 9
    // holds work type 1 again.
    plan.initWorkPlan();
    EXPECT_EQ(plan.wpList.size(), 18u);
    EXPECT_EQ(plan.wpList[9].workType, 1);

    plan.setMaxTo(4);
    for (const MyWork& w : plan.wpList)
        EXPECT_EQ(w.maxWorkerNums, 4);
}

TEST(MyWorkSetTo, LeavesTheOldWorkThenTakesTheNewOneWhileThereIsRoom) {
    WorkPlan plan;
    plan.initWorkPlan();
    plan.wpList[0].workerNums = 1;  // 炼丹: the person's current work
    plan.wpList[1].maxWorkerNums = 2;
    plan.wpList[1].workerNums = 1;  // 炼器 has room for one more

    MyWork w;
    // The first argument is the work being left and the third the work to take. Slot 0 drops from
    // 1 to 0, and slot 1 rises from 1 to its limit of 2.
    w.setTo(1, plan, 2, 1);
    EXPECT_EQ(plan.wpList[0].workerNums, 0);
    EXPECT_EQ(plan.wpList[1].workerNums, 2);
    EXPECT_EQ(w.workType, 2);
    EXPECT_EQ(w.workName, "炼器");

    // Full: the slot falls idle, the count stays; leaving work with nobody on it clamps at 0.
    MyWork v;
    v.setTo(1, plan, 2, 1);
    EXPECT_EQ(plan.wpList[0].workerNums, 0);
    EXPECT_EQ(plan.wpList[1].workerNums, 2);
    EXPECT_EQ(v.workType, 9);
    EXPECT_EQ(v.workName, "空闲");

    // A work type without a plan slot changes neither the slot nor the plan.
    MyWork t;
    t.workType = 5;
    // The plan has no slot for type 5, so the slot keeps the type it was given above instead of
    // falling idle.
    t.setTo(9, plan, 5, 1);
    EXPECT_EQ(t.workType, 5);
}

TEST(MyWorkSetTo, HostileCountsDoNotOverflow) {
    WorkPlan plan;
    plan.initWorkPlan();
    plan.wpList[0].workerNums = INT_MIN;
    plan.wpList[1].workerNums = INT_MAX;
    plan.wpList[1].maxWorkerNums = INT_MAX;
    MyWork w;
    w.setTo(1, plan, 2, 0);
    // Subtracting one from INT_MIN would overflow, so a negative count ends at 0.
    EXPECT_EQ(plan.wpList[0].workerNums, 0);
    // INT_MAX workers under a limit of INT_MAX means full. The count is not raised and the person
    // falls idle.
    EXPECT_EQ(plan.wpList[1].workerNums, INT_MAX);
    EXPECT_EQ(w.workType, 9);
}

TEST(MyWorkInitWorkList, BuiltOnceWithSevenSlots) {
    // An empty optional is what lets the next call build the list, whatever ran earlier.
    MyWork::ws.reset();
    MyWork::initWorkList();
    ASSERT_TRUE(MyWork::ws.has_value());
    // Unlike a plan, this list has no slot for types 8 and 22, and its worker limits stay 0.
    const int codes[] = {1, 2, 3, 4, 6, 7, 10};
    ASSERT_EQ(MyWork::ws->size(), std::size(codes));
    for (size_t i = 0; i < std::size(codes); ++i) {
        EXPECT_EQ((*MyWork::ws)[i].workType, codes[i]);
        EXPECT_EQ((*MyWork::ws)[i].workName, MyWork::getName(codes[i]));
        EXPECT_EQ((*MyWork::ws)[i].maxWorkerNums, 0);
    }
    // With the list present the call does nothing, in contrast to initWorkPlan, which appends.
    MyWork::initWorkList();
    EXPECT_EQ(MyWork::ws->size(), std::size(codes));
    MyWork::ws.reset();
}

}  // namespace
