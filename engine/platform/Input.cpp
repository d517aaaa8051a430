/*
 * Turns input events into per-frame answers by stamping them with a frame number instead of
 * clearing flags each frame. Events go through stamp(), which gives the current frame while one is
 * open and the following one otherwise; a reader then compares the stamp with frame_. beginFrame()
 * must therefore run once per frame, as its increment is what expires old presses, wheel turns and
 * text. The static readers forward to the instance set by setCurrent(), which is held as a plain
 * pointer and must be reset before that instance is destroyed.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

Input* g_input = nullptr;

// Indexed by Key, so the order must follow the enum; the assertion below checks only the count and
// would not notice two swapped names. "return" is the main key and "enter" the keypad one.
constexpr const char* kKeyNames[] = {
    "unknown",    "a",           "b",         "c",          "d",         "e",         "f",    "g",    "h",
    "i",          "j",           "k",         "l",          "m",         "n",         "o",    "p",    "q",
    "r",          "s",           "t",         "u",          "v",         "w",         "x",    "y",    "z",
    "0",          "1",           "2",         "3",          "4",         "5",         "6",    "7",    "8",
    "9",          "space",       "return",    "escape",     "backspace", "delete",    "tab",  "left", "right",
    "up",         "down",        "home",      "end",        "pageup",    "pagedown",  "f1",   "f2",   "f3",
    "f4",         "f5",          "f6",        "f7",         "f8",        "f9",        "f10",  "f11",  "f12",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt",  "right alt", "enter"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));

}  // namespace

Input* Input::current() {
    return g_input;
}
void Input::setCurrent(Input* input) {
    g_input = input;
}

bool Input::getKey(Key k) {
    return g_input && g_input->key(k);
}
bool Input::getKeyDown(Key k) {
    return g_input && g_input->keyDown(k);
}
bool Input::getKeyUp(Key k) {
    return g_input && g_input->keyUp(k);
}
bool Input::getMouseButton(int b) {
    return g_input && g_input->button(b);
}
bool Input::getMouseButtonDown(int b) {
    return g_input && g_input->buttonDown(b);
}
bool Input::getMouseButtonUp(int b) {
    return g_input && g_input->buttonUp(b);
}
Vec2 Input::mousePosition() {
    return g_input ? g_input->mouse() : Vec2{};
}
Vec2 Input::mouseScrollDelta() {
    return g_input ? g_input->wheel() : Vec2{};
}
std::string Input::inputString() {
    return g_input ? g_input->text() : std::string();
}

bool Input::anyKeyDown() {
    if (!g_input)
        return false;
    // Starts at 1 because slot 0 belongs to Key::Unknown.
    for (size_t i = 1; i < g_input->keys_.size(); ++i) {
        if (g_input->keys_[i].down == g_input->frame_)
            return true;
    }
    for (int b = 0; b < kMouseButtons; ++b) {
        if (g_input->buttonDown(b))
            return true;
    }
    return false;
}

Key Input::keyFromName(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters: std::tolower() is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (size_t i = 1; i < std::size(kKeyNames); ++i) {
        if (lower == kKeyNames[i])
            return static_cast<Key>(i);
    }
    return Key::Unknown;
}

const char* Input::keyName(Key key) {
    // index() maps an out-of-range key to slot 0, so the answer is then "unknown".
    return kKeyNames[index(key)];
}

void Input::beginFrame() {
    ++frame_;
    open_ = true;
}

void Input::endFrame() {
    open_ = false;
}

// A press and release that both arrive between frames 7 and 8 are each stamped 8, so during frame
// 8 keyDown() and keyUp() are both true although key() is false.
void Input::setKey(Key k, bool down) {
    State& s = keys_[index(k)];
    if (k == Key::Unknown || s.held == down)
        return;  // key repeat is not a new press
    s.held = down;
    (down ? s.down : s.up) = stamp();
}

void Input::setMouseButton(int b, bool down) {
    if (!validButton(b))
        return;
    State& s = buttons_[b];
    if (s.held == down)
        return;
    s.held = down;
    (down ? s.down : s.up) = stamp();
}

void Input::addWheel(Vec2 notches) {
    const int64_t st = stamp();
    // The first notch for a new frame drops the old total, and later ones with the same stamp add
    // up: 1 and then 2 give 3.
    if (wheelStamp_ != st) {
        wheel_ = {};
        wheelStamp_ = st;
    }
    wheel_ = wheel_ + notches;
}

void Input::addText(std::string_view utf8) {
    const int64_t st = stamp();
    if (textStamp_ != st) {
        text_.clear();
        textStamp_ = st;
    }
    text_ += utf8;
}

void Input::releaseAll() {
    // Goes through the setters, so whatever was held also reports a release, while keys already up
    // keep their stamps.
    for (size_t i = 1; i < keys_.size(); ++i)
        setKey(static_cast<Key>(i), false);
    for (int b = 0; b < kMouseButtons; ++b)
        setMouseButton(b, false);
}

}  // namespace engine
