#pragma once
// How records tell the player of a refusal or a result without knowing the tip popup: the
// interface layer installs the popup at start-up (ui/panels/MsgTipCtrl.cpp); until one is
// installed a tip goes to the log only.
#include <functional>
#include <string>

class TipNotice {
public:
    using Shower = std::function<void(const std::string& header, const std::string& content)>;

    TipNotice() = delete;

    static void show(const std::string& header, const std::string& content);
    // Answers the shower it replaces, so that a caller can put it back.
    static Shower install(Shower shower);
};
