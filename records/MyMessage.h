#pragma once
// A message to the player and, at the same time, a message box holding such messages (newest
// first), with the class-wide throttle that keeps a waiting sender from flooding the list.
#include <map>
#include <optional>
#include <string>
#include <vector>

struct MyMessage {
    // The box content, newest first; not saved, so every box is empty after a load.
    std::vector<MyMessage> msg000;
    int id = 0;
    int mYype = 0;
    std::string msg;
    std::string fromZmId;
    int fromRoleId = 0;  // 0: no sender
    std::string toZmId;
    int toRoleId = 0;
    int taskId = 0;
    int zhanDouId = 0;

    // Every new message or box takes the next serial; copies keep theirs.
    MyMessage();
    MyMessage(const MyMessage&) = default;
    MyMessage(MyMessage&&) = default;
    MyMessage& operator=(const MyMessage&) = default;
    MyMessage& operator=(MyMessage&&) = default;

    // Offers m to this box: refused without a sender, or while the same sender's message of the
    // same type was accepted by any box less than 100 s of scaled time ago.
    bool add1(const MyMessage& m);
    // Takes the newest message out of the box.
    std::optional<MyMessage> get1();
    // Lifts the throttle of this message's sender and type.
    void del1() const;

    // The global queue, oldest first.
    static bool addOne(const MyMessage& m);
    static std::optional<MyMessage> getOne();
    static void addPuTongMsg(const std::string& text);

    // Seconds of scaled time between two accepted messages of one sender and type.
    static constexpr double throttleSeconds = 100.0;
    // Nothing drains the global queue in play, so it keeps only the newest messages.
    static constexpr int maxQueued = 1000;

    // Class-wide state; everything runs on the game thread, so the serial needs no lock.
    static int idStart;
    // Sender userId -> message type -> scaled time of the last accepted message.
    static std::map<int, std::map<int, double>> pinlvKongZhi;
    static std::vector<MyMessage> messages;
    static int mCount;

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("id", self.id);
        v("mYype", self.mYype);
        v("msg", self.msg);
        v("fromZmId", self.fromZmId);
        v("fromRoleId", self.fromRoleId);
        v("toZmId", self.toZmId);
        v("toRoleId", self.toRoleId);
        v("taskId", self.taskId);
        v("zhanDouId", self.zhanDouId);
    }
};
