#pragma once
// JSON form of plain records, on ordered_json. A record lists its saved fields once:
//
//   template <class Self, class V> static void jsonFields(Self& self, V& v) {
//       v("x", self.x);
//       v("y", self.y);
//   }
//
// (a derived record calls its base's jsonFields first). The same list drives writing, reading and
// the key-list checks. Rules: keys in the order listed; no null is ever written (an empty nested
// record is an object of defaults); float fields are written in their shortest single-precision
// form, double fields in shortest round-trip form; non-finite reals are refused; on reading, a
// missing key keeps the constructor's value, unknown keys are ignored, and a value of the wrong
// type or out of range is refused with the path where it stands.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json {

using Json = nlohmann::ordered_json;

// A reference to a live object or asset, written as {"instanceID": n} and never read back.
struct InstanceRef {
    int instanceID = 0;
};

class JsonError : public std::runtime_error {
public:
    JsonError(std::string path, const std::string& what)
        : std::runtime_error(path.empty() ? what : path + ": " + what), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

namespace detail {
struct KeyProbe {
    template <class T>
    void operator()(const char*, T&) {}
};
}  // namespace detail

template <class T>
concept Record = requires(T& t, detail::KeyProbe& p) {
    T::jsonFields(t, p);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// ---- writing ----

// The double of the shortest text that reads back as `f`: 0.05f is 0.05, not its widened double.
double shortestDouble(float f);
Json floatToJson(float f, const std::string& path);
Json doubleToJson(double d, const std::string& path);

template <class T>
Json toJson(const T& value, const std::string& path = {});

class Writer {
public:
    Writer(Json& out, const std::string& path) : out_(out), path_(path) {}
    template <class T>
    void operator()(const char* key, const T& value) {
        out_[key] = toJson(value, path_.empty() ? std::string(key) : path_ + "." + key);
    }

private:
    Json& out_;
    const std::string& path_;
};

template <class T>
Json toJson(const T& value, const std::string& path) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        return Json(value);
    } else if constexpr (std::is_same_v<U, float>) {
        return floatToJson(value, path);
    } else if constexpr (std::is_same_v<U, double>) {
        return doubleToJson(value, path);
    } else if constexpr (std::is_integral_v<U>) {
        return Json(static_cast<int64_t>(value));
    } else if constexpr (std::is_enum_v<U>) {
        return Json(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<U, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<U, InstanceRef>) {
        Json j = Json::object();
        j["instanceID"] = value.instanceID;
        return j;
    } else if constexpr (IsVector<U>::value) {
        Json j = Json::array();
        for (size_t i = 0; i < value.size(); ++i) {
            j.push_back(toJson(value[i], path + "[" + std::to_string(i) + "]"));
        }
        return j;
    } else if constexpr (Record<U>) {
        Json j = Json::object();
        Writer w(j, path);
        U::jsonFields(value, w);
        return j;
    } else {
        static_assert(sizeof(U) == 0, "no JSON form for this type");
    }
}

// ---- reading ----

template <class T>
void fromJson(const Json& j, T& value, const std::string& path = {});

class Reader {
public:
    Reader(const Json& in, const std::string& path) : in_(in), path_(path) {}
    template <class T>
    void operator()(const char* key, T& value) {
        auto it = in_.find(key);
        if (it == in_.end() || it->is_null())
            return;
        fromJson(*it, value, path_.empty() ? std::string(key) : path_ + "." + key);
    }

private:
    const Json& in_;
    const std::string& path_;
};

int64_t readInteger(const Json& j, int64_t lo, int64_t hi, const std::string& path);
double readReal(const Json& j, const std::string& path);

template <class T>
void fromJson(const Json& j, T& value, const std::string& path) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        if (!j.is_boolean())
            throw JsonError(path, "expected true or false");
        value = j.get<bool>();
    } else if constexpr (std::is_same_v<U, float>) {
        const double d = readReal(j, path);
        // Up to half a step above the largest float still rounds to it ("3.4028235e38").
        if (std::fabs(d) >= 3.4028235677973366e38)
            throw JsonError(path, "number out of range");
        value = static_cast<float>(d);
    } else if constexpr (std::is_same_v<U, double>) {
        value = readReal(j, path);
    } else if constexpr (std::is_integral_v<U>) {
        value = static_cast<U>(
            readInteger(j, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), path));
    } else if constexpr (std::is_enum_v<U>) {
        using B = std::underlying_type_t<U>;
        value = static_cast<U>(
            readInteger(j, std::numeric_limits<B>::min(), std::numeric_limits<B>::max(), path));
    } else if constexpr (std::is_same_v<U, std::string>) {
        if (!j.is_string())
            throw JsonError(path, "expected a string");
        value = j.get<std::string>();
    } else if constexpr (std::is_same_v<U, InstanceRef>) {
        // Identities do not survive a run; nothing reads them back.
    } else if constexpr (IsVector<U>::value) {
        if (!j.is_array())
            throw JsonError(path, "expected an array");
        U out;
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename U::value_type element{};
            fromJson(j[i], element, path + "[" + std::to_string(i) + "]");
            out.push_back(std::move(element));
        }
        value = std::move(out);
    } else if constexpr (Record<U>) {
        if (!j.is_object())
            throw JsonError(path, "expected an object");
        Reader r(j, path);
        U::jsonFields(value, r);
    } else {
        static_assert(sizeof(U) == 0, "no JSON form for this type");
    }
}

// ---- text ----

// Indented text, UTF-8, no byte-order mark.
std::string dump(const Json& j);
// Parses a whole text (a leading byte-order mark is skipped); a syntax error is a JsonError
// that names `source` and the byte offset.
Json parse(const std::string& text, const std::string& source = {});

namespace detail {
struct KeyNames {
    std::vector<std::string> keys;
    template <class F>
    void operator()(const char* key, F&) {
        keys.emplace_back(key);
    }
};
}  // namespace detail

// The keys a record writes, in order. A record whose construction takes a serial offers a
// blank() that takes none; listing keys must not use up serials.
template <Record T>
std::vector<std::string> fieldNames() {
    detail::KeyNames names;
    T probe = [] {
        if constexpr (requires { T::blank(); })
            return T::blank();
        else
            return T{};
    }();
    T::jsonFields(probe, names);
    return names.keys;
}

}  // namespace engine::json
