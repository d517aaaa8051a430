/*
 * Holds the plain functions behind the tree form of records: turning reals into JSON numbers,
 * checking numbers as they are read, and going between a tree and its text. The number checks and
 * parse throw a JsonError that carries the path or source they were given.
 */
#include "engine/platform/JsonRecord.h"

#include <algorithm>

#include "engine/platform/JsonText.h"

namespace engine::json {

double shortestDouble(float f) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    // to_chars writes no closing zero, so r.ptr marks where the text ends.
    std::from_chars(buf, r.ptr, d);
    return d;
}

Json floatToJson(float f, const std::string& path) {
    if (!std::isfinite(f))
        throw JsonError(path, "not a finite number");
    return Json(shortestDouble(f));
}

Json doubleToJson(double d, const std::string& path) {
    if (!std::isfinite(d))
        throw JsonError(path, "not a finite number");
    return Json(d);
}

int64_t readInteger(const Json& j, int64_t lo, int64_t hi, const std::string& path) {
    int64_t v = 0;
    if (j.is_number_unsigned()) {
        // Checked before the cast: 18446744073709551615 would turn into -1 and could pass a range
        // that allows it.
        const uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            throw JsonError(path, "number out of range");
        }
        v = static_cast<int64_t>(u);
    } else if (j.is_number_integer()) {
        v = j.get<int64_t>();
    } else {
        throw JsonError(path, "expected a whole number");
    }
    if (v < lo || v > hi)
        throw JsonError(path, "number out of range");
    return v;
}

double readReal(const Json& j, const std::string& path) {
    if (!j.is_number())
        throw JsonError(path, "expected a number");
    const double d = j.get<double>();
    if (!std::isfinite(d))
        throw JsonError(path, "not a finite number");
    return d;
}

std::string dump(const Json& j) {
    // The strict handler makes the library throw on a string that is not UTF-8; `false` leaves
    // non-ASCII characters unescaped.
    return j.dump(2, ' ', false, Json::error_handler_t::strict);
}

Json parse(const std::string& text, const std::string& source) {
    const size_t start = bomLength(text);
    try {
        return Json::parse(text.begin() + static_cast<std::ptrdiff_t>(start), text.end());
    } catch (const Json::parse_error& e) {
        // e.byte counts from 1 at the first byte handed to the parser: 5 after a three-byte mark
        // is offset 7.
        const auto [line, column] =
            lineAndColumn(text, start, std::min(text.size(), start + (e.byte > 0 ? e.byte - 1 : 0)));
        // The parser's own reason, without its prefix and its own position.
        std::string reason = e.what();
        if (const size_t colon = reason.find(": "); colon != std::string::npos)
            reason = reason.substr(colon + 2);
        throw JsonError(source, "not valid JSON at line " + std::to_string(line) + ", column " +
                                    std::to_string(column) + ": " + reason);
    }
}

}  // namespace engine::json
