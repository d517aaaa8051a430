#include "engine/render/FontLibrary.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <memory>

namespace {

// Two renderers (two libraries) at once: the one closed first must leave the other's fonts working.
TEST(FontLibrary, ClosingOneLibraryLeavesAnotherWorking) {
    auto first = std::make_unique<engine::FontLibrary>();
    if (!first->available())
        GTEST_SKIP() << "no Chinese font installed";
    TTF_Font* font = first->font(24);
    ASSERT_NE(font, nullptr);
    {
        engine::FontLibrary second;
        EXPECT_NE(second.font(24), nullptr);
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, "宗门", SDL_Color{255, 255, 255, 255});
    ASSERT_NE(s, nullptr) << TTF_GetError();
    EXPECT_GT(s->w, 20);
    SDL_FreeSurface(s);
    first.reset();
    EXPECT_EQ(TTF_WasInit(), 0) << "the last library closes SDL_ttf";
}

}  // namespace
