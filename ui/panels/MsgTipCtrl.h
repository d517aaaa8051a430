#pragma once
// The tip popup through which every part of the game reports refusals and results. Until the
// popup window exists this keeps the last tip and writes it to the log.
#include <string>

class MsgTipCtrl {
public:
    static void show(const std::string& header, const std::string& content);
    // Content only: the header keeps its text.
    static void show(const std::string& content);

    // The texts of the last tip.
    static std::string header;
    static std::string content;
    // Tips shown in this run; lets a caller tell whether a step reported anything.
    static int shownCount;
};
