#pragma once
// The work-type codes and their names.
#include <optional>
#include <string>

namespace WorkTypeTable {

// The name of a code, or nothing for a code without a row.
std::optional<std::string> find(int code);

}  // namespace WorkTypeTable
