/*
 * Checks that the difficulty setter forces values into 1 to 4 and that the label follows the
 * stored number.
 */
#include "world/NanDuModel.h"

#include <gtest/gtest.h>

#include "support/WorldTestSupport.h"

namespace {

TEST(NanDuModel, SetterClampsAndLabelsByValue) {
    world_test::WorldState world;
    const std::vector<std::pair<int, int>> clamps = {{0, 1}, {-5, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 4}};
    for (const auto& [in, out] : clamps) {
        NanDuModel::setNanDuType(in);
        EXPECT_EQ(NanDuModel::getNanDuType(), out) << in;
    }
    const std::vector<std::pair<int, const char*>> labels = {
        {0, ""}, {1, "简单"}, {2, "中等"}, {3, "困难"}, {4, "地狱"}, {5, ""}, {-1, ""}};
    for (const auto& [value, label] : labels) {
        // Written straight to the field, past the setter's clamp, so that 0, 5 and -1 reach the
        // label lookup.
        NanDuModel::nanDuType = value;
        EXPECT_EQ(NanDuModel::getNanDu(), label) << value;
    }
}

}  // namespace
