/*
 * Writes records as JSON text and reads such text back, with no tree in between. Out appends to
 * one string, while In moves the pointer p through the text and leaves it just past each value it
 * accepts. Members holds one pending key of the object being read: the field walk takes its value,
 * and the key after it is read at once. A fault is thrown as a Failure, gains path pieces as it
 * unwinds and becomes a JsonError in toError. bodyStart must run before the record is read and
 * finish after it.
 */
#include "engine/platform/JsonText.h"

#include <cmath>
#include <stdexcept>

namespace engine::json {

size_t bomLength(std::string_view text) {
    // The casts matter where char is signed: a byte such as 0xEF would otherwise compare as a
    // negative number.
    const bool bom = text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
                     static_cast<unsigned char>(text[1]) == 0xBB &&
                     static_cast<unsigned char>(text[2]) == 0xBF;
    return bom ? 3 : 0;
}

std::pair<int, int> lineAndColumn(std::string_view text, size_t start, size_t stop) {
    stop = std::min(stop, text.size());
    int line = 1, column = 1;
    for (size_t i = start; i < stop; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

}  // namespace engine::json

namespace engine::json::text {

namespace {

// The length of the well-formed UTF-8 sequence at q (no overlong forms, no surrogates, nothing
// past U+10FFFF), or 0.
int utf8Length(const unsigned char* q, const unsigned char* end) {
    // Read without a bounds check, so callers must have q < end.
    const unsigned c = q[0];
    // The bound is tested before the byte is read, so a sequence cut off by the end of the text
    // yields 0 instead of reading past it.
    const auto cont = [&](int i, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return q + i < end && q[i] >= lo && q[i] <= hi;
    };
    if (c < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
    if (c >= 0xC2 && c <= 0xDF)
        return cont(1) ? 2 : 0;
    // A second byte below 0xA0 would spell a code point under 0x800, which fits in two bytes.
    if (c == 0xE0)
        return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        return cont(1) && cont(2) ? 3 : 0;
    // A second byte from 0xA0 up would spell a surrogate, U+D800 to U+DFFF.
    if (c == 0xED)
        return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (c == 0xF0)
        return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3)
        return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (c == 0xF4)
        return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

// Checks nothing itself: the caller must pass a code point up to 0x10FFFF that is no surrogate.
// 0xE9 takes the two-byte branch and becomes C3 A9.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

JsonError toError(Failure& f, std::string_view t) {
    std::string path;
    // The pieces were gathered innermost first, so they are joined backwards, with a dot before
    // names but not before indexes: "level", "[0]", "roleList" gives "roleList[0].level".
    for (auto it = f.path.rbegin(); it != f.path.rend(); ++it) {
        if (!path.empty() && it->front() != '[')
            path.push_back('.');
        path += *it;
    }
    std::string what = f.reason;
    // Failures of the writer and of the size cap carry no offset, so their message names no
    // position.
    if (f.offset != std::string::npos) {
        const auto [line, column] = lineAndColumn(t, bomLength(t), f.offset);
        what += " at line " + std::to_string(line) + ", column " + std::to_string(column);
    }
    return JsonError(std::move(path), what);
}

// ---- writing ----

void Out::real(double d) {
    if (!std::isfinite(d))
        throw Failure("not a finite number");
    // The library's own shortest form, so that the text is byte for byte what its dump writes.
    char buf[64];
    // Needs a finite value, hence the check above. It writes no closing zero but returns the end,
    // and a whole value keeps a fraction: 1 becomes "1.0".
    char* e = nlohmann::detail::to_chars(buf, buf + sizeof buf, d);
    s.append(buf, e);
}

void Out::realFloat(float f) {
    if (!std::isfinite(f))
        throw Failure("not a finite number");
    // As floatToJson writes it: 0.05f becomes "0.05", not its widened double.
    real(shortestDouble(f));
}

void Out::string(std::string_view v) {
    s.push_back('"');
    const auto* q = reinterpret_cast<const unsigned char*>(v.data());
    const auto* end = q + v.size();
    // `run` marks the first byte not yet copied. Plain bytes are passed over and appended in one
    // piece when an escape or the end is met: a"b is appended as a, then \", then b.
    const auto* run = q;
    while (q < end) {
        const unsigned c = *q;
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++q;
            continue;
        }
        if (c >= 0x80) {
            const int n = utf8Length(q, end);
            // Text already appended stays in `s` when this throws; writeText drops the whole
            // string then.
            if (n == 0)
                throw Failure("not valid UTF-8");
            q += n;
            continue;
        }
        s.append(reinterpret_cast<const char*>(run), reinterpret_cast<const char*>(q));
        switch (c) {
            case '"':
                s.append("\\\"");
                break;
            case '\\':
                s.append("\\\\");
                break;
            case '\b':
                s.append("\\b");
                break;
            case '\t':
                s.append("\\t");
                break;
            case '\n':
                s.append("\\n");
                break;
            case '\f':
                s.append("\\f");
                break;
            case '\r':
                s.append("\\r");
                break;
            default: {
                static const char hex[] = "0123456789abcdef";
                const char esc[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                s.append(esc, sizeof esc);
            }
        }
        run = ++q;
    }
    s.append(reinterpret_cast<const char*>(run), reinterpret_cast<const char*>(end));
    s.push_back('"');
}

// ---- reading ----

void In::fail(const char* reason) const {
    failAt(p, reason);
}

void In::failAt(const char* where, const char* reason) const {
    // At the end of the text the given reason is replaced, since whatever was expected there, the
    // text simply stopped.
    throw Failure(where >= end ? "the text ends too early" : reason, static_cast<size_t>(where - begin_));
}

void In::expected(const char* what) const {
    // In a bool field, 12 or null gets the caller's message, while a stray '}' is reported as
    // broken JSON.
    const char c = p < end ? *p : '\0';
    const bool startsValue =
        c == '{' || c == '[' || c == '"' || c == '-' || isDigit(c) || c == 't' || c == 'f' || c == 'n';
    fail(startsValue ? what : "not valid JSON: expected a value");
}

bool In::readBool() {
    const char c = peek();
    // What follows the word is not looked at here: in "truex" the x fails when the caller wants a
    // comma or a closing bracket.
    if (c == 't' && end - p >= 4 && std::string_view(p, 4) == "true") {
        p += 4;
        return true;
    }
    if (c == 'f' && end - p >= 5 && std::string_view(p, 5) == "false") {
        p += 5;
        return false;
    }
    expected("expected true or false");
}

const char* In::scanNumber(bool& whole) const {
    // Works on a copy of p, so the caller still has the start of the number for converting it and
    // for reporting a fault.
    const char* q = p;
    if (q < end && *q == '-')
        ++q;
    // A leading zero ends the whole part. In "01" the token is "0", and the 1 then fails where the
    // caller expects a comma or a closing bracket.
    if (q < end && *q == '0') {
        ++q;
    } else if (q < end && *q >= '1' && *q <= '9') {
        while (q < end && isDigit(*q))
            ++q;
    } else {
        failAt(q, "not valid JSON: a malformed number");
    }
    whole = true;
    if (q < end && *q == '.') {
        whole = false;
        ++q;
        if (q >= end || !isDigit(*q))
            failAt(q, "not valid JSON: a malformed number");
        while (q < end && isDigit(*q))
            ++q;
    }
    if (q < end && (*q == 'e' || *q == 'E')) {
        whole = false;
        ++q;
        if (q < end && (*q == '+' || *q == '-'))
            ++q;
        if (q >= end || !isDigit(*q))
            failAt(q, "not valid JSON: a malformed number");
        while (q < end && isDigit(*q))
            ++q;
    }
    return q;
}

int64_t In::readInteger(int64_t lo, int64_t hi) {
    const char c = peek();
    if (c != '-' && !isDigit(c))
        expected("expected a whole number");
    bool whole = false;
    const char* e = scanNumber(whole);
    // Judged by spelling, not by value: 1.0 and 1e3 are refused as well. p has not moved, so the
    // fault is placed at the number's first character.
    if (!whole)
        expected("expected a whole number");
    const bool negative = *p == '-';
    uint64_t u = 0;
    for (const char* q = negative ? p + 1 : p; q < e; ++q) {
        const auto d = static_cast<uint64_t>(*q - '0');
        // Tests for overflow before multiplying. With u at 1844674407370955161 a next digit 5
        // still fits, giving the largest uint64_t, while 6 is refused.
        if (u > (std::numeric_limits<uint64_t>::max() - d) / 10)
            fail("number out of range");
        u = u * 10 + d;
    }
    // 2^63, the magnitude of the smallest int64_t. Negative numbers reach one further than
    // positive ones, and that one value is taken from the limits because its positive form does
    // not fit in int64_t.
    constexpr uint64_t kMinMagnitude = uint64_t{1} << 63;
    if (negative ? u > kMinMagnitude : u > kMinMagnitude - 1)
        fail("number out of range");
    const int64_t v =
        negative ? (u == kMinMagnitude ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(u))
                 : static_cast<int64_t>(u);
    if (v < lo || v > hi)
        fail("number out of range");
    p = e;
    return v;
}

template <class Real>
Real In::readReal() {
    const char c = peek();
    if (c != '-' && !isDigit(c))
        expected("expected a number");
    bool whole = false;
    // Checks the JSON spelling first, because from_chars alone would also accept forms such as
    // "1.".
    const char* e = scanNumber(whole);
    // A float field is read straight in single precision: the text of a float written by us
    // reads back bit for bit.
    Real r = 0;
    // Fails for a number the type cannot hold, such as 1e39 in a float field.
    if (std::from_chars(p, e, r).ec != std::errc())
        fail("number out of range");
    p = e;
    return r;
}

double In::readDouble() {
    return readReal<double>();
}

float In::readFloat() {
    return readReal<float>();
}

std::string_view In::scanString(std::string& out, bool& escaped) {
    const char* start = p;
    // Most strings hold no escape: they are checked in place and handed out as a view.
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            escaped = false;
            // The length is taken before p steps over the closing quote, so the view ends just
            // before it.
            return {start, static_cast<size_t>(p++ - start)};
        }
        if (c == '\\')
            break;
        if (c < 0x20)
            fail("not valid JSON: a control character in a string");
        if (c >= 0x80) {
            const int n = utf8Length(reinterpret_cast<const unsigned char*>(p),
                                     reinterpret_cast<const unsigned char*>(end));
            if (n == 0)
                fail("not valid UTF-8");
            p += n;
        } else {
            ++p;
        }
    }
    if (p >= end)
        fail("unterminated string");
    // p stands on the first backslash here. The part already checked is copied, and the loop below
    // decodes the rest into `out`.
    out.assign(start, p);
    const auto hex4 = [this]() -> uint32_t {
        // Expects p just past the 'u' and moves it over exactly four digits.
        if (end - p < 4)
            fail("not valid JSON: a malformed \\u escape");
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = *p++;
            v <<= 4;
            if (h >= '0' && h <= '9')
                v |= static_cast<uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f')
                v |= static_cast<uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                v |= static_cast<uint32_t>(h - 'A' + 10);
            else
                failAt(p - 1, "not valid JSON: a malformed \\u escape");
        }
        return v;
    };
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            ++p;
            escaped = true;
            return {};
        }
        if (c == '\\') {
            // A backslash as the last byte leaves the loop and fails below as text that ended too
            // early.
            if (++p >= end)
                break;
            const char e = *p++;
            switch (e) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u': {
                    uint32_t cp = hex4();
                    // A low half must follow a high half, so one met first has no partner.
                    if (cp >= 0xDC00 && cp <= 0xDFFF)
                        fail("not valid JSON: a lone surrogate in a \\u escape");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (end - p < 2 || p[0] != '\\' || p[1] != 'u')
                            fail("not valid JSON: a lone surrogate in a \\u escape");
                        p += 2;
                        const uint32_t low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF)
                            fail("not valid JSON: a lone surrogate in a \\u escape");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(out, cp);
                    break;
                }
                default:
                    // p is already past the letter, so the fault is placed one byte back.
                    failAt(p - 1, "not valid JSON: an unknown escape");
            }
            continue;
        }
        if (c < 0x20)
            fail("not valid JSON: a control character in a string");
        // Also covers plain ASCII, for which the length is 1.
        const int n = utf8Length(reinterpret_cast<const unsigned char*>(p),
                                 reinterpret_cast<const unsigned char*>(end));
        if (n == 0)
            fail("not valid UTF-8");
        out.append(p, static_cast<size_t>(n));
        p += n;
    }
    fail("unterminated string");
}

void In::readString(std::string& out) {
    if (peek() != '"')
        expected("expected a string");
    ++p;
    bool escaped = false;
    const std::string_view raw = scanString(out, escaped);
    // With an escape the decoded text is already in `out`, and `raw` is empty.
    if (!escaped)
        out.assign(raw);
}

std::string_view In::readKey(std::string& buffer) {
    if (peek() != '"')
        fail("not valid JSON: expected a key");
    ++p;
    bool escaped = false;
    std::string_view key = scanString(buffer, escaped);
    if (escaped)
        key = buffer;
    if (peek() != ':')
        fail("not valid JSON: expected ':'");
    ++p;
    return key;
}

void In::skipValue() {
    const char c = peek();
    bool whole = false;
    std::string scratch;
    switch (c) {
        case '{':
        case '[': {
            const char close = c == '{' ? '}' : ']';
            // Each nested container is one more call of this method, so the depth cap also bounds
            // the recursion.
            enter();
            ++p;
            // An empty container is handled apart because the loop demands a value first. That
            // also refuses a trailing comma: in "[1,]" the ']' stands where a value must start.
            if (peek() == close) {
                ++p;
            } else {
                for (;;) {
                    // The key's text is dropped, so keys repeated inside a skipped object go
                    // unnoticed.
                    if (c == '{')
                        readKey(scratch);
                    skipValue();
                    const char n = peek();
                    if (n != ',' && n != close)
                        fail(c == '{' ? "not valid JSON: expected ',' or '}'"
                                      : "not valid JSON: expected ',' or ']'");
                    ++p;
                    if (n == close)
                        break;
                }
            }
            leave();
            return;
        }
        case '"': {
            ++p;
            bool escaped = false;
            scanString(scratch, escaped);
            return;
        }
        case 't':
        case 'f':
        case 'n': {
            for (const std::string_view word : {"true", "false", "null"}) {
                if (static_cast<size_t>(end - p) >= word.size() && std::string_view(p, word.size()) == word) {
                    p += word.size();
                    return;
                }
            }
            fail("not valid JSON: an unknown word");
        }
        default:
            if (c == '-' || isDigit(c)) {
                // Only the spelling is checked: 1e999 passes here, though a double field would
                // refuse it.
                p = scanNumber(whole);
                return;
            }
            fail("not valid JSON: expected a value");
    }
}

KeyTable::KeyTable(std::vector<std::string> keys) : names(std::move(keys)) {
    // Members has one bit per field to mark those already read, and this keeps positions within
    // those bits. The logic_error is no Failure, so readText lets it through as it is.
    if (names.size() > Members::kMaxFields)
        throw std::logic_error("a record with more fields than the reader tracks");
    // The index holds views into `names`, so `names` must not change afterwards. Positions follow
    // the order of jsonFields, which is how Members::offer numbers the fields.
    for (size_t i = 0; i < names.size(); ++i)
        index.emplace(names[i], static_cast<int>(i));
}

Members::Members(In& in, const KeyTable& table) : in_(in), table_(table) {
    // Expects p just past the opening brace. "{}" is finished at once, with no key pending.
    if (in_.peek() == '}') {
        ++in_.p;
        done_ = true;
    } else {
        readKey();
    }
}

void Members::readKey() {
    // The record reader compares this count before and after a walk to notice one that makes no
    // progress.
    ++consumed_;
    // Blanks are passed first so that keyAt_ points at the key's opening quote.
    in_.ws();
    keyAt_ = in_.p;
    key_ = in_.readKey(keyBuffer_);
    // The table lookup is put off: when the text follows the field order, offer matches the key
    // with a single string compare.
    keyIndex_ = kUnresolved;
}

void Members::repeated() const {
    // Points at the second key, as p is already past its colon. The name is added here because
    // take adds it only to failures from reading the value.
    Failure f("key repeated", in_.offsetOf(keyAt_));
    f.path.emplace_back(key_);
    throw f;
}

void Members::next() {
    const char c = in_.peek();
    if (c == ',') {
        ++in_.p;
        // Requires a key after the comma, so {"a":1,} is refused.
        readKey();
    } else if (c == '}') {
        ++in_.p;
        done_ = true;
    } else {
        in_.fail("not valid JSON: expected ',' or '}'");
    }
}

void Members::resolve() {
    // Stops at a known key or the end of the object. For fields x, y and the text {"y":1,"x":2},
    // the first walk passes x by and takes y; x is then pending and the second walk takes it.
    while (!done_ && keyIndex_ == kUnresolved) {
        const int idx = table_.find(key_);
        if (idx < 0) {
            in_.skipValue();
            next();
            continue;
        }
        // A field already read would be passed over as pending, so the repeat is caught as soon as
        // its key is looked up.
        if (seen(idx))
            repeated();
        keyIndex_ = idx;
    }
}

size_t bodyStart(std::string_view t, const TextLimits& limits) {
    // Comes before any parsing. A text of exactly maxBytes is accepted, and a byte-order mark
    // counts towards the size.
    if (t.size() > limits.maxBytes) {
        throw Failure("too large: " + std::to_string(t.size()) + " bytes, at most " +
                      std::to_string(limits.maxBytes));
    }
    return bomLength(t);
}

void finish(In& in) {
    in.ws();
    // Compares pointers instead of using peek, which returns 0 both at the end and for a zero byte
    // in the text.
    if (in.p != in.end)
        in.fail("not valid JSON: text after the end of the record");
}

}  // namespace engine::json::text
