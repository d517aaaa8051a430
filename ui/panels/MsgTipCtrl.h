#pragma once
// The one tip popup of the game ("tipmsgcanvas/msgmb"): a header and a content text through which
// every part of the game reports refusals and results. A tip stays 2 s of real time after it
// was last shown (the message pump closes it while a game runs) or until the player clicks it; a
// new tip replaces the one on screen and starts the 2 s again. Without the popup in the scene (a
// test without it, a tool) a tip still leaves its texts here and goes to the log.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class MsgTipCtrl : public engine::Component {
public:
    // Seconds of real time a tip stays (a paused game must not keep it up); at exactly this long it
    // is still shown.
    static constexpr double kShowSeconds = 2.0;

    // The popup window and its two texts, taken from the live component by init.
    static engine::ObjectHandle msgmb;
    static engine::Ref<engine::ui::Text> headerContent;
    static engine::Ref<engine::ui::Text> contentContent;
    // Real time at which the popup was last shown.
    static double startTime;
    // The component on "tipmsgcanvas", set when it wakes.
    static engine::Ref<MsgTipCtrl> instance;

    // The texts of the last tip, and how many tips were shown this run (lets a caller tell
    // whether a step reported anything, with or without the popup).
    static std::string header;
    static std::string content;
    static int shownCount;

    // Parts, named in the asset file.
    engine::ObjectHandle popup;
    engine::Ref<engine::ui::Text> headerText;
    engine::Ref<engine::ui::Text> contentText;

    // Start-up: takes the parts of the scene's popup and lets a click on it hide it.
    static void init();
    static void show(const std::string& header, const std::string& content);
    // Content only: the header keeps its text.
    static void show(const std::string& content);
    // Hides the popup once more than kShowSeconds have passed since it was shown.
    static void close();
    static void hide();
    static bool isShown();

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("msgmb", self.popup);
        v("headerContent", self.headerText);
        v("contentContent", self.contentText);
    }

protected:
    void awake() override;
};
