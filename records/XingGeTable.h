#pragma once
// The 13 personality kinds with their thresholds and the phrases that describe their behaviour.
#include <optional>
#include <string>
#include <vector>

namespace XingGeTable {

struct Row {
    int xgId = 0;
    std::string xgName;
    int bengKui = 0;
    int shuShi = 0;
    std::vector<std::string> dongZuo;
    std::vector<std::string> yuYan;
};

// A copy of the row of kind `xgId`, or nothing.
std::optional<Row> find(int xgId);
int size();

}  // namespace XingGeTable
