/*
 * Turns sprites.json into shared, immutable sprite descriptions and serves them by path. Lookups
 * go through ready(), which reads the file on first use and again after reload() or a change of
 * asset root. One mutex guards the single book behind all of this. Bad entries do not stop the
 * load: each is recorded, logged and replaced by a placeholder, so callers of load() get something
 * to draw.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

struct Book {
    std::map<std::string, std::vector<Sprite>, std::less<>> sheets;
    // One per missing path, so that asking again (every frame, say) hands out the same one and the
    // renderer keeps a single texture for it.
    std::map<std::string, Sprite, std::less<>> placeholders;
    std::vector<std::string> errors;
    // The asset root generation the book was read under; ready() reads again when the current one
    // differs.
    uint64_t generation = 0;
    bool loaded = false;
};

Book& book() {
    static Book b;
    return b;
}

// "a_2" < "a_10": digit runs compare by value.
bool naturalLess(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t i2 = i, j2 = j;
            while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2])))
                ++i2;
            while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2])))
                ++j2;
            std::string_view da = a.substr(i, i2 - i), db = b.substr(j, j2 - j);
            // Leading zeros go, but one digit stays: "007" compares as "7" and "000" as "0".
            while (da.size() > 1 && da[0] == '0')
                da.remove_prefix(1);
            while (db.size() > 1 && db[0] == '0')
                db.remove_prefix(1);
            // Without leading zeros the longer run is the larger number, so "10" follows "9" with
            // no conversion that a long run could overflow.
            if (da.size() != db.size())
                return da.size() < db.size();
            if (da != db)
                return da < db;
            i = i2;
            j = j2;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name ran out first, and it sorts first: "a" comes before "a_1". "a_01" and "a_1" both
    // have nothing left, so neither is less than the other.
    return a.size() - i < b.size() - j;
}

// Equal names under the natural order ("a_01", "a_1") still come in one fixed order.
bool pathLess(std::string_view a, std::string_view b) {
    if (naturalLess(a, b))
        return true;
    // Reached when a is not naturally less; plain comparison decides only if b is not less either,
    // which puts "a_01" before "a_1".
    return !naturalLess(b, a) && a < b;
}

Sprite makePlaceholder(std::string_view path) {
    auto def = std::make_shared<SpriteDef>();
    def->path = std::string(path);
    def->shape = SpriteShape::Rect;
    def->fill = Color::magenta();
    def->border = Color::black();
    def->borderWidth = 2.0f;
    def->glyph = "?";
    def->glyphColor = Color::black();
    def->placeholder = true;
    return def;
}

// Writes only the fields whose keys are present, so whatever def held before, such as the
// defaults, shows through for the rest. It throws at the first bad key, and fields set before that
// keep their new values.
void readEntry(const json::Json& e, SpriteDef& def, const std::string& where) {
    if (!e.is_object())
        throw std::runtime_error(where + ": a sprite is a JSON object");
    for (const auto& [key, value] : e.items()) {
        std::string error;
        auto color = [&]() {
            auto c = parseColor(value, error);
            if (!c)
                throw std::runtime_error(where + ": '" + key + "': " + error);
            return *c;
        };
        auto number = [&]() {
            if (!value.is_number())
                throw std::runtime_error(where + ": '" + key + "' must be a number");
            return value.get<float>();
        };
        if (key == "size") {
            if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
                !value[1].is_number_integer())
                throw std::runtime_error(where + ": 'size' is [width, height] in whole pixels");
            def.width = value[0].get<int>();
            def.height = value[1].get<int>();
            if (def.width < 1 || def.height < 1 || def.width > 1024 || def.height > 1024)
                throw std::runtime_error(where + ": 'size' must lie within 1 to 1024 pixels");
        } else if (key == "shape") {
            static const std::pair<const char*, SpriteShape> shapes[] = {
                {"rect", SpriteShape::Rect},
                {"roundRect", SpriteShape::RoundRect},
                {"circle", SpriteShape::Circle},
                {"diamond", SpriteShape::Diamond},
                {"frame", SpriteShape::Frame}};
            const std::string name = value.is_string() ? value.get<std::string>() : "";
            auto it = std::find_if(std::begin(shapes), std::end(shapes),
                                   [&](const auto& p) { return name == p.first; });
            if (it == std::end(shapes))
                throw std::runtime_error(where + ": shape '" + name +
                                         "' is not rect, roundRect, circle, diamond or frame");
            def.shape = it->second;
        } else if (key == "fill") {
            def.fill = color();
        } else if (key == "border") {
            def.border = color();
        } else if (key == "glyphColor") {
            def.glyphColor = color();
        } else if (key == "borderWidth") {
            def.borderWidth = std::clamp(number(), 0.0f, 256.0f);
        } else if (key == "radius") {
            // Out-of-range numbers are pulled to the nearest limit, not rejected: a radius of 0.8
            // becomes 0.5. Only 'size' throws for its range.
            def.radius = std::clamp(number(), 0.0f, 0.5f);
        } else if (key == "glyphSize") {
            def.glyphSize = std::clamp(number(), 0.05f, 1.5f);
        } else if (key == "glyph") {
            if (!value.is_string())
                throw std::runtime_error(where + ": 'glyph' must be text");
            def.glyph = value.get<std::string>();
        } else if (key.empty() || key[0] != '_') {
            // Keys that start with '_', such as "_note", are skipped without a word; a misspelt
            // key ends up here as an error.
            throw std::runtime_error(where + ": unknown key '" + key + "'");
        }
    }
}

// Replaces the whole book, placeholders and errors included. Sprites already handed out stay
// valid, since their holders share ownership of the descriptions.
void loadBook(Book& b) {
    b = Book{};
    // Set before anything can fail, so a missing or malformed file is not read and logged again at
    // every lookup; it is tried again after reload() or a new generation.
    b.loaded = true;
    b.generation = Paths::assetRootGeneration();
    const std::string file = Paths::assetFile("sprites");
    auto text = Files::readText(file);
    auto fail = [&](const std::string& message) {
        b.errors.push_back("sprites.json: " + message);
        ZM_LOG_ERROR("sprites", b.errors.back());
    };
    if (!text) {
        fail("missing (" + file + "); every sprite is the placeholder");
        return;
    }
    json::Json doc;
    try {
        doc = json::parse(*text, "sprites.json");
    } catch (const std::exception& e) {
        fail(std::string("malformed: ") + e.what());
        return;
    }
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        fail("expected {\"defaults\": {...}, \"sprites\": {...}}");
        return;
    }
    SpriteDef defaults;
    if (doc.contains("defaults")) {
        try {
            // A failure here is logged and loading goes on; defaults keeps the keys read before
            // the bad one, and the sprites below inherit them.
            readEntry(doc["defaults"], defaults, "defaults");
        } catch (const std::exception& e) {
            fail(e.what());
        }
    }
    for (const auto& [path, value] : doc["sprites"].items()) {
        std::vector<Sprite> sheet;
        // A value that is not an array is treated as a sheet of one, with index 0.
        const bool isSheet = value.is_array();
        const size_t n = isSheet ? value.size() : 1;
        for (size_t i = 0; i < n; ++i) {
            // A fresh copy for each frame, so one frame's keys never leak into the next.
            SpriteDef def = defaults;
            def.path = path;
            def.index = static_cast<int>(i);
            try {
                readEntry(isSheet ? value[i] : value, def,
                          "'" + path + "'" + (isSheet ? "[" + std::to_string(i) + "]" : ""));
                sheet.push_back(std::make_shared<const SpriteDef>(std::move(def)));
            } catch (const std::exception& e) {
                fail(std::string(e.what()) + "; drawn as the placeholder");
                // The bad frame still takes its place: if frame 1 of three fails, frame 2 stays at
                // position 2.
                sheet.push_back(makePlaceholder(path));
            }
        }
        if (sheet.empty())
            fail("'" + path + "' is an empty sheet");
        // An empty sheet is stored as well: find() returns null for it, while paths() still lists
        // it.
        b.sheets[path] = std::move(sheet);
    }
}

// Not recursive: functions that hold it must not call find(), findAll() or placeholder(), which
// lock it themselves.
std::mutex g_mutex;

// Call with g_mutex held, and use the returned reference only while it is, because a later call
// may replace the book's contents.
Book& ready() {
    Book& b = book();
    if (!b.loaded || b.generation != Paths::assetRootGeneration())
        loadBook(b);
    return b;
}

}  // namespace

Sprite Sprites::find(std::string_view path) {
    std::lock_guard lock(g_mutex);
    Book& b = ready();
    auto it = b.sheets.find(path);
    if (it == b.sheets.end() || it->second.empty())
        return nullptr;
    // A sheet's first frame stands for the whole path.
    return it->second.front();
}

Sprite Sprites::load(std::string_view path) {
    // The lock is taken and released inside find() and again inside placeholder(), never held
    // across both.
    Sprite s = find(path);
    if (!s) {
        ZM_LOG_ERROR("sprites",
                     "no sprite '" + std::string(path) + "' in sprites.json; drawn as the placeholder");
        s = placeholder(path);
    }
    return s;
}

std::vector<Sprite> Sprites::loadAll(std::string_view path) {
    std::vector<Sprite> out = findAll(path);
    if (out.empty())
        ZM_LOG_ERROR("sprites", "no sprites at or under '" + std::string(path) + "' in sprites.json");
    return out;
}

std::vector<Sprite> Sprites::findAll(std::string_view path) {
    std::vector<Sprite> out;
    {
        std::lock_guard lock(g_mutex);
        Book& b = ready();
        // An exact path wins, even with an empty sheet; paths beneath it are then not gathered.
        if (auto it = b.sheets.find(path); it != b.sheets.end())
            return it->second;
        std::string prefix(path);
        // The slash keeps the match to whole path parts: "ui" becomes "ui/", which takes in "ui/a"
        // but not "ui2/a".
        if (!prefix.empty() && prefix.back() != '/')
            prefix += '/';
        std::vector<const std::pair<const std::string, std::vector<Sprite>>*> under;
        // The map is in byte order, so the keys sharing a prefix sit together, and the walk can
        // stop at the first that lacks it.
        for (auto it = b.sheets.lower_bound(prefix); it != b.sheets.end() && it->first.starts_with(prefix);
             ++it)
            under.push_back(&*it);
        // Byte order would give "a_10" before "a_2". The sorted pointers lead into the map, so
        // this and the copying stay under the lock.
        std::sort(under.begin(), under.end(), [](auto* x, auto* y) { return pathLess(x->first, y->first); });
        for (auto* e : under)
            out.insert(out.end(), e->second.begin(), e->second.end());
    }
    return out;
}

bool Sprites::exists(std::string_view path) {
    return find(path) != nullptr;
}

Sprite Sprites::placeholder(std::string_view path) {
    std::lock_guard lock(g_mutex);
    Book& b = ready();
    auto it = b.placeholders.find(path);
    if (it == b.placeholders.end())
        it = b.placeholders.emplace(std::string(path), makePlaceholder(path)).first;
    return it->second;
}

std::vector<std::string> Sprites::paths() {
    std::lock_guard lock(g_mutex);
    std::vector<std::string> out;
    // Paths come out in the map's byte order, not the natural order findAll() uses.
    for (const auto& [p, s] : ready().sheets)
        out.push_back(p);
    return out;
}

std::vector<std::string> Sprites::loadErrors() {
    std::lock_guard lock(g_mutex);
    return ready().errors;
}

void Sprites::reload() {
    std::lock_guard lock(g_mutex);
    // Only marks the book as stale; the file is read by the next call that goes through ready(),
    // and until then the old contents remain in memory.
    book().loaded = false;
}

}  // namespace engine
