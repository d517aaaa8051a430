#pragma once
// The error of a bad asset file: its message names the file and, where there is one, the object
// path and the component inside it.
#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
