#pragma once
// The message pump: once a frame while a game runs it moves one notice of the player's sect into
// the notice text ("tipmsgcanvas/zmmsg/msg"), turns one message of the player's answer box into a
// row of the message list, and lets the tip popup time out. A burst of posts is so spread over
// frames, and messages posted before the sect is founded wait in their boxes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

struct MyMessage;

class MsgCtrl : public engine::Component {
public:
    // The notice text is emptied when this many notices have arrived since the last emptying.
    static constexpr int kNoticesKept = 8;

    static engine::ObjectHandle zmmsg;
    static engine::Ref<engine::ui::Text> msgtext;
    static int msgcount;

    // Parts, named in the asset file.
    engine::ObjectHandle noticeWindow;
    engine::Ref<engine::ui::Text> noticeText;

    // The player's sect's notice box and answer box; null before the sect is founded.
    static MyMessage* noticeBox();
    static MyMessage* answerBox();

    static void showZmMsg();
    static void getShiWu();
    // The notice text rule alone: counts `notice` in and answers what the text then holds.
    static std::string appendNotice(const std::string& text, const std::string& notice);

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("zmmsg", self.noticeWindow);
        v("msgtext", self.noticeText);
    }

protected:
    void start() override;
    void update() override;
};
