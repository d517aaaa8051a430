#pragma once
// The text form of the records of JsonRecord.h without a tree in between, driven by the same
// jsonFields lists. writeText appends the indented text field by field (the very bytes of
// dump(toJson(r))); readText parses straight into the fields and checks as it goes: the text must
// be one whole object of the record's shape, within a size and a nesting cap; every key present
// must hold its field's type (a whole number within the field's range for integers, a finite
// number for reals, true or false, a string, an array, an object; null fits no field); strings
// must be valid UTF-8; a key may not repeat; unknown keys are skipped (their values checked all
// the same); missing keys keep the record's start value; a leading byte-order mark is skipped.
//
// Success costs no path or message: the key path of a failure is gathered only while the failure
// unwinds, and thrown as a JsonError ("zmList[2].roleList[0].level: expected a whole number at
// line 812, column 20").
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/JsonRecord.h"

namespace engine::json {

struct TextLimits {
    size_t maxBytes = std::numeric_limits<size_t>::max();
    int maxDepth = 64;
    // What the elements of all lists may take in memory, by their size as records (the records
    // held through a reference counted with them). Two bytes of text ("{}") make a whole person,
    // so the text's size alone does not bound the memory a hostile file asks for.
    size_t maxElementBytes = size_t{256} << 20;
};

// The bytes of a leading UTF-8 byte-order mark: 3, or 0 when the text has none.
size_t bomLength(std::string_view text);

// Line and column, as an editor counts them (characters, not bytes), of the byte at `stop`,
// counting from the byte at `start` (past a byte-order mark).
std::pair<int, int> lineAndColumn(std::string_view text, size_t start, size_t stop);

// `expectedSize` reserves the text's room up front (a large text grows by copies otherwise).
template <class T>
std::string writeText(const T& value, size_t expectedSize = 0);
template <class T>
void readText(std::string_view text, T& value, const TextLimits& limits = {});

namespace text {

// Thrown inside the writer and the reader only; the entry points turn it into a JsonError.
struct Failure {
    explicit Failure(std::string why, size_t at = std::string::npos) : reason(std::move(why)), offset(at) {}
    std::string reason;
    size_t offset = std::string::npos;  // reader: byte offset of the fault in the text
    std::vector<std::string> path;      // innermost first
};
JsonError toError(Failure& f, std::string_view text);

// ---- writing ----

class Out {
public:
    std::string s;
    int depth = 0;

    void newline() {
        s.push_back('\n');
        s.append(static_cast<size_t>(depth) * 2, ' ');
    }
    void integer(int64_t v) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        s.append(buf, r.ptr);
    }
    void real(double d);
    void realFloat(float f);
    void string(std::string_view v);
};

template <class T>
void write(Out& o, const T& value);

class FieldWriter {
public:
    explicit FieldWriter(Out& o) : o_(o) {}
    template <class T>
    void operator()(const char* key, const T& value) {
        if (any_)
            o_.s.push_back(',');
        any_ = true;
        o_.newline();
        // Keys are our own identifiers: nothing to escape.
        o_.s.push_back('"');
        o_.s.append(key);
        o_.s.append("\": ");
        try {
            write(o_, value);
        } catch (Failure& f) {
            f.path.emplace_back(key);
            throw;
        }
    }
    bool any() const { return any_; }

private:
    Out& o_;
    bool any_ = false;
};

template <class T>
void write(Out& o, const T& value) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        o.s.append(value ? "true" : "false");
    } else if constexpr (std::is_same_v<U, float>) {
        o.realFloat(value);
    } else if constexpr (std::is_same_v<U, double>) {
        o.real(value);
    } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
        o.integer(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<U, std::string>) {
        o.string(value);
    } else if constexpr (std::is_same_v<U, InstanceRef>) {
        o.s.push_back('{');
        ++o.depth;
        o.newline();
        o.s.append("\"instanceID\": ");
        o.integer(value.instanceID);
        --o.depth;
        o.newline();
        o.s.push_back('}');
    } else if constexpr (IsVector<U>::value) {
        o.s.push_back('[');
        if (value.empty()) {
            o.s.push_back(']');
            return;
        }
        ++o.depth;
        for (size_t i = 0; i < value.size(); ++i) {
            if (i > 0)
                o.s.push_back(',');
            o.newline();
            try {
                write(o, value[i]);
            } catch (Failure& f) {
                f.path.push_back("[" + std::to_string(i) + "]");
                throw;
            }
        }
        --o.depth;
        o.newline();
        o.s.push_back(']');
    } else if constexpr (Record<U>) {
        o.s.push_back('{');
        ++o.depth;
        FieldWriter w(o);
        U::jsonFields(value, w);
        --o.depth;
        if (w.any())
            o.newline();
        o.s.push_back('}');
    } else {
        static_assert(sizeof(U) == 0, "no JSON form for this type");
    }
}

// ---- reading ----

class In {
public:
    // Reads `text` from byte `start` on (past a byte-order mark); offsets count from its start.
    In(std::string_view text, size_t start, const TextLimits& limits)
        : begin_(text.data()),
          p(text.data() + start),
          end(text.data() + text.size()),
          maxDepth_(limits.maxDepth),
          elementBytes_(limits.maxElementBytes) {}

    [[noreturn]] void fail(const char* reason) const;
    [[noreturn]] void failAt(const char* where, const char* reason) const;
    // A value of another kind than the field's; a character that starts no value at all is
    // reported as such.
    [[noreturn]] void expected(const char* what) const;

    void ws() {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }
    // The next character after blanks, or 0 at the end.
    char peek() {
        ws();
        return p < end ? *p : '\0';
    }
    void enter() {
        if (++depth_ > maxDepth_)
            fail("nested too deeply");
    }
    void leave() { --depth_; }
    // One more list element of `bytes`.
    void charge(size_t bytes) {
        if (bytes > elementBytes_)
            fail("too many list elements");
        elementBytes_ -= bytes;
    }
    size_t offsetOf(const char* q) const { return static_cast<size_t>(q - begin_); }

    bool readBool();
    int64_t readInteger(int64_t lo, int64_t hi);
    double readDouble();
    float readFloat();
    void readString(std::string& out);
    // A key and its colon. The view lies in the text, or in `buffer` when the key has escapes.
    std::string_view readKey(std::string& buffer);
    // Checks and passes over one value of any kind.
    void skipValue();

private:
    // Reads a string's text after its opening quote up to and past its closing quote, checking it;
    // returns the raw run when it holds no escape (`out` untouched), else decodes it into `out`
    // and returns an empty view with `escaped` set.
    std::string_view scanString(std::string& out, bool& escaped);
    template <class Real>
    Real readReal();
    // The end of a number token starting at p; `whole` tells whether it has no fraction or exponent.
    const char* scanNumber(bool& whole) const;

    const char* begin_;

public:
    const char* p;
    const char* end;

private:
    int depth_ = 0;
    int maxDepth_;
    size_t elementBytes_;
};

template <class T>
struct ElementSize {
    static constexpr size_t value = sizeof(T);
};
template <class T>
requires requires(const T& t) {
    *t.get();
}
struct ElementSize<T> {
    static constexpr size_t value =
        sizeof(T) + sizeof(std::remove_cvref_t<decltype(*std::declval<T>().get())>);
};

struct KeyTable {
    std::vector<std::string> names;
    std::unordered_map<std::string_view, int> index;
    explicit KeyTable(std::vector<std::string> keys);
    // The field's position, or -1 for a key the record does not have.
    int find(std::string_view key) const {
        const auto it = index.find(key);
        return it == index.end() ? -1 : it->second;
    }
};

template <class T>
const KeyTable& keyTable() {
    static const KeyTable table(fieldNames<T>());
    return table;
}

template <class T>
void read(In& in, T& value);

// The form of an InstanceRef, read only to be checked.
struct CheckedRef {
    int instanceID = 0;
    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("instanceID", self.instanceID);
    }
};

// The members of one object, met in the order the text has them while jsonFields walks the
// fields in their own order. A file as we write it has the same order: one walk, one string
// compare per field. Any other order still reads, with one more walk per key out of place.
class Members {
public:
    static constexpr int kUnresolved = -2;
    static constexpr size_t kMaxFields = 256;

    Members(In& in, const KeyTable& table);
    bool done() const { return done_; }
    // Keys read so far, known or not.
    int consumed() const { return consumed_; }
    void startWalk() { field_ = 0; }
    // Finds the pending key's field, skipping the values of unknown keys; a repeated key fails.
    void resolve();

    template <class T>
    void offer(const char* name, T& value) {
        const int idx = field_++;
        while (!done_) {
            if (keyIndex_ == kUnresolved) {
                if (key_ == name) {
                    take(idx, name, value);
                    return;
                }
                resolve();
                continue;
            }
            if (keyIndex_ == idx)
                take(idx, name, value);
            return;
        }
    }

private:
    template <class T>
    void take(int idx, const char* name, T& value) {
        if (seen(idx))
            repeated();
        seen_[static_cast<size_t>(idx) / 64] |= uint64_t{1} << (static_cast<unsigned>(idx) % 64);
        try {
            read(in_, value);
        } catch (Failure& f) {
            f.path.emplace_back(name);
            throw;
        }
        next();
    }
    bool seen(int idx) const {
        return (seen_[static_cast<size_t>(idx) / 64] >> (static_cast<unsigned>(idx) % 64)) & 1;
    }
    [[noreturn]] void repeated() const;
    void next();
    void readKey();

    In& in_;
    const KeyTable& table_;
    std::string_view key_;
    // Where the pending key stands, for the place of a repeated key.
    const char* keyAt_ = nullptr;
    std::string keyBuffer_;
    int keyIndex_ = kUnresolved;
    int field_ = 0;
    int consumed_ = 0;
    bool done_ = false;
    std::array<uint64_t, kMaxFields / 64> seen_{};
};

class FieldReader {
public:
    explicit FieldReader(Members& m) : m_(m) {}
    template <class T>
    void operator()(const char* key, T& value) {
        m_.offer(key, value);
    }

private:
    Members& m_;
};

template <class T>
void read(In& in, T& value) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        value = in.readBool();
    } else if constexpr (std::is_same_v<U, float>) {
        value = in.readFloat();
    } else if constexpr (std::is_same_v<U, double>) {
        value = in.readDouble();
    } else if constexpr (std::is_integral_v<U>) {
        value = static_cast<U>(in.readInteger(std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
    } else if constexpr (std::is_enum_v<U>) {
        using B = std::underlying_type_t<U>;
        value = static_cast<U>(in.readInteger(std::numeric_limits<B>::min(), std::numeric_limits<B>::max()));
    } else if constexpr (std::is_same_v<U, std::string>) {
        in.readString(value);
    } else if constexpr (std::is_same_v<U, InstanceRef>) {
        // Identities do not survive a run: checked, not read back.
        CheckedRef ref;
        read(in, ref);
    } else if constexpr (IsVector<U>::value) {
        if (in.peek() != '[')
            in.expected("expected an array");
        in.enter();
        ++in.p;
        U list;
        if (in.peek() == ']') {
            ++in.p;
        } else {
            for (size_t i = 0;; ++i) {
                using E = typename U::value_type;
                in.ws();
                in.charge(ElementSize<E>::value);
                E element{};
                try {
                    read(in, element);
                } catch (Failure& f) {
                    f.path.push_back("[" + std::to_string(i) + "]");
                    throw;
                }
                list.push_back(std::move(element));
                const char c = in.peek();
                if (c != ',' && c != ']')
                    in.fail("expected ',' or ']'");
                ++in.p;
                if (c == ']')
                    break;
            }
        }
        in.leave();
        value = std::move(list);
    } else if constexpr (Record<U>) {
        if (in.peek() != '{')
            in.expected("expected an object");
        in.enter();
        ++in.p;
        Members members(in, keyTable<U>());
        // At least one walk, also for "{}": a reference field makes its record in jsonFields.
        do {
            const int before = members.consumed();
            members.startWalk();
            FieldReader r(members);
            U::jsonFields(value, r);
            members.resolve();
            // A field list that offers a key only sometimes would otherwise walk for ever.
            if (!members.done() && members.consumed() == before)
                in.fail("a key its record does not always offer");
        } while (!members.done());
        in.leave();
    } else {
        static_assert(sizeof(U) == 0, "no JSON form for this type");
    }
}

// Where the record starts: past a leading byte-order mark. Refuses texts over the size cap.
size_t bodyStart(std::string_view text, const TextLimits& limits);
// Refuses anything but blanks after the record.
void finish(In& in);

}  // namespace text

template <class T>
std::string writeText(const T& value, size_t expectedSize) {
    text::Out o;
    o.s.reserve(expectedSize);
    try {
        text::write(o, value);
    } catch (text::Failure& f) {
        throw text::toError(f, {});
    }
    return std::move(o.s);
}

template <class T>
void readText(std::string_view text, T& value, const TextLimits& limits) {
    try {
        text::In in(text, text::bodyStart(text, limits), limits);
        text::read(in, value);
        text::finish(in);
    } catch (text::Failure& f) {
        throw text::toError(f, text);
    }
}

}  // namespace engine::json
