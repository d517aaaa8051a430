#pragma once
// The name parts of random persons: a surname, a middle part (empty in 10 of 27 entries) and a
// given name, joined in that order.
#include <string>
#include <vector>

class MyRoleNames {
public:
    static std::vector<std::string> xing();
    static std::vector<std::string> zhong();
    static std::vector<std::string> ming();
};
