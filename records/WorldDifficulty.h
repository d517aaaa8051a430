#pragma once
// The world's difficulty as records read it (1 easy to 4 hell, 0 before any choice), without
// knowing the scene component that holds it: world/NanDuModel.cpp installs the reader at start-up.
#include <functional>

class WorldDifficulty {
public:
    using Reader = std::function<int()>;

    WorldDifficulty() = delete;

    // 0 while no reader is installed.
    static int current();
    // Answers the reader it replaces, so that a caller can put it back.
    static Reader install(Reader reader);
};
