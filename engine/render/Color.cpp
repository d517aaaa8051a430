/*
 * Turns a JSON string or array into a Color, gathering four byte channels first and letting alpha
 * default to 255. On failure it returns nullopt with the reason in error; on success error is left
 * as it was.
 */
#include "engine/render/Color.h"

namespace engine {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> parseColor(const json::Json& j, std::string& error) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            int bytes[4] = {0, 0, 0, 255};
            bool ok = true;
            // Each step reads one pair of digits after the '#': "#FF8000" gives 255, 128 and 0,
            // and alpha keeps its 255.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                const int hi = hexDigit(s[i + 1]);
                const int lo = hexDigit(s[i + 2]);
                // A bad digit only clears ok; the meaningless byte computed below is then never
                // used.
                if (hi < 0 || lo < 0)
                    ok = false;
                bytes[i / 2] = hi * 16 + lo;
            }
            if (ok)
                return Color::rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
        }
        error = "colour '" + s + "' is not #RRGGBB or #RRGGBBAA";
        return std::nullopt;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        int bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
                error = "colour channels must be numbers 0 to 255";
                return std::nullopt;
            }
            const double v = j[i].get<double>();
            // The negated test also turns away NaN, which fails every comparison.
            if (!(v >= 0.0 && v <= 255.0)) {
                error = "colour channel " + std::to_string(v) + " is outside 0 to 255";
                return std::nullopt;
            }
            // Fractions round to the nearest whole value, so 127.5 becomes 128, while 255 stays
            // 255.
            bytes[i] = static_cast<int>(v + 0.5);
        }
        return Color::rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    error = "a colour is \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] with channels 0 to 255";
    return std::nullopt;
}

}  // namespace engine
