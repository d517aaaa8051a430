#pragma once
// The save-slot list's one question before a save is lost, a slot deleted or a used slot saved
// over: the box "querenmb" in the list with its question "t" and the buttons 确定 ("queding") and
// 取消 ("quxiao"). Only the last question asked stands; 取消, or the list drawn anew, drops it
// unanswered. The autosave never asks.
#include <functional>
#include <string>

namespace engine {
class Object;
}

class SlotConfirm {
public:
    static constexpr const char* kShanChu = "确定删除这个存档吗？";
    static constexpr const char* kFuGai = "这个存档位已有存档，确定覆盖吗？";

    // Shows `question` in the box of `list` and runs `then` on 确定. Without the box (a list made
    // without it) nothing is done: no save is lost without the question.
    static void ask(engine::Object* list, const std::string& question, std::function<void()> then);
    // Closes the box of `list`, unanswered.
    static void drop(engine::Object* list);
    static bool asking(const engine::Object* list);

    SlotConfirm() = delete;
};
