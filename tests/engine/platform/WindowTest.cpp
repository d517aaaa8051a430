#include "engine/platform/Window.h"

#include <gtest/gtest.h>

namespace {

TEST(Window, OpensAtTheLargestSixteenByNineSizeThatFitsTheDisplay) {
    using Size = engine::Window::Size;
    struct Case {
        Size usable;
        Size expected;
    };
    const Case cases[] = {
        {{1920, 1050}, {1584, 891}},   // a full-HD desktop less its panel: the height limits
        {{2560, 1400}, {1920, 1080}},  // never above full HD
        {{2259, 1271}, {1920, 1080}},  // 85% is just over 1920 both ways
        {{2258, 1271}, {1904, 1071}},  // just under: the next multiple of 16 down
        {{1280, 1024}, {1088, 612}},   // a 5:4 screen: the width limits
        {{800, 600}, {672, 378}},
        {{752, 423}, {640, 360}},  // the smallest size, however small the display
        {{100, 100}, {640, 360}},
    };
    for (const Case& c : cases) {
        const Size s = engine::Window::fittingSize(c.usable.width, c.usable.height);
        EXPECT_EQ(s, c.expected) << c.usable.width << "x" << c.usable.height << " gives " << s.width << "x"
                                 << s.height;
        EXPECT_EQ(s.width * 9, s.height * 16);
    }
}

}  // namespace
