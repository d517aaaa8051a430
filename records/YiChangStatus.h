#pragma once
// A combat status on a fighter: frozen or stunned, with its duration and end time. Not saved: a
// fighter's statuses end with its battle.
struct YiChangStatus {
    // 1 frozen, 2 stunned.
    int status = 0;
    // Seconds.
    double chiXuTime = 1;
    // Scaled game time at which it ends; -1 unless given.
    double stopTime = -1;

    YiChangStatus() = default;
    YiChangStatus(int status0, double chiXuTime0, double stopTime0)
        : status(status0), chiXuTime(chiXuTime0), stopTime(stopTime0) {}
};
