/*
 * Edits one line of UTF-8 text and shows it through the Text of another object. Keys, typed text
 * and IME compositions take effect only while the field is focused; they change text_, caret_ or
 * composition_, and refresh then rebuilds the label and the placeholder. The caret and the limit
 * count code points while text_ is stored as bytes, so edits find their place through byteOffset.
 * The label is brought up to date before onValueChanged runs.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSettings.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(InputField, "InputField");

namespace {

// Matches bytes of the form 10xxxxxx, which do not start a character: "é" is C3 A9, and A9 & C0
// gives 80, so only C3 is counted.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Typed text without control characters: a one-line field takes no newlines or tabs.
std::string printable(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        // The cast matters where char is signed: the bytes of multi-byte characters would be
        // negative there, fall below 0x20 and be dropped.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            out += c;
    }
    return out;
}

}  // namespace

int InputField::length(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        n += isContinuation(c) ? 0 : 1;
    return n;
}

// Gives the byte where the character of this index starts: in "éa", 1 gives 2. An index equal to
// the length gives text_.size(), so the caret can stand after the last character.
size_t InputField::byteOffset(int characters) const {
    size_t i = 0;
    int n = 0;
    while (i < text_.size()) {
        if (!isContinuation(static_cast<unsigned char>(text_[i]))) {
            if (n == characters)
                return i;
            ++n;
        }
        ++i;
    }
    return text_.size();
}

void InputField::setText(std::string text) {
    text = printable(text);
    if (limit_ > 0 && length(text) > limit_) {
        std::string cut;
        int n = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            // Only a lead byte raises the count, so the cut falls between characters: with a limit
            // of 2, "aéb" keeps the three bytes of "aé".
            if (!isContinuation(static_cast<unsigned char>(text[i])) && ++n > limit_)
                break;
            cut += text[i];
        }
        text = std::move(cut);
    }
    const bool changed = text != text_;
    text_ = std::move(text);
    caret_ = length(text_);
    refresh();
    if (changed)
        onValueChanged.invoke(text_);
}

void InputField::setTextComponent(Object* object) {
    textComponent_ = ObjectHandle(object);
    refresh();
}

void InputField::setPlaceholder(Object* object) {
    placeholder_ = ObjectHandle(object);
    refresh();
}

void InputField::setCharacterLimit(int limit) {
    limit_ = std::max(0, limit);
    // Passing the current text through setText cuts it to the new limit. It also moves the caret
    // to the end, even when nothing is cut.
    setText(text_);
}

void InputField::insert(const std::string& utf8) {
    std::string add = printable(utf8);
    // Splits the input into whole characters, so that accepts judges one at a time. onRefused runs
    // before the text changes; the room and the caret are read after it.
    if (accepts && !add.empty()) {
        std::string kept, refused;
        for (size_t i = 0; i < add.size();) {
            size_t n = 1;
            while (i + n < add.size() && isContinuation(static_cast<unsigned char>(add[i + n])))
                ++n;
            const std::string_view one(add.data() + i, n);
            (accepts(one) ? kept : refused).append(one);
            i += n;
        }
        add = std::move(kept);
        if (!refused.empty())
            onRefused.invoke(refused);
    }
    if (add.empty())
        return;
    if (limit_ > 0) {
        const int room = limit_ - length(text_);
        if (room <= 0)
            return;
        std::string cut;
        int n = 0;
        for (size_t i = 0; i < add.size(); ++i) {
            if (!isContinuation(static_cast<unsigned char>(add[i])) && ++n > room)
                break;
            cut += add[i];
        }
        add = std::move(cut);
    }
    text_.insert(byteOffset(caret_), add);
    caret_ += length(add);
    refresh();
    onValueChanged.invoke(text_);
}

void InputField::onSelect() {
    if (!interactable_ || !CanvasGroup::allowsInteraction(object())) {
        // A field that may not be edited gives the selection back and returns before focused_ is
        // set.
        if (UiSystem* ui = UiSystem::current(); ui && ui->events().selected() == &object())
            ui->events().select(nullptr);
        return;
    }
    focused_ = true;
    caret_ = length(text_);
    composition_.clear();
    if (UiSystem* ui = UiSystem::current()) {
        auto* rt = object().getComponent<RectTransform>();
        ui->requestTextInput(true, rt ? rt->worldRect() : Rect{});
    }
    refresh();
}

void InputField::onDeselect() {
    // Ends an edit once: a second call finds focused_ false and does not run onEndEdit again.
    if (!focused_)
        return;
    focused_ = false;
    composition_.clear();
    if (UiSystem* ui = UiSystem::current())
        ui->requestTextInput(false, {});
    refresh();
    onEndEdit.invoke(text_);
}

void InputField::onDisable() {
    // The selection is dropped while focused_ is still true, since onDeselect does nothing once it
    // is false.
    if (UiSystem* ui = UiSystem::current(); ui && ui->events().selected() == &object())
        ui->events().select(nullptr);
    focused_ = false;
}

void InputField::onKeyDown(Key key) {
    if (!focused_ || !composition_.empty())
        return;  // the IME owns the keys while composing
    const int len = length(text_);
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) {
                const size_t from = byteOffset(caret_ - 1);
                text_.erase(from, byteOffset(caret_) - from);
                --caret_;
                refresh();
                onValueChanged.invoke(text_);
            }
            break;
        case Key::Delete:
            if (caret_ < len) {
                const size_t from = byteOffset(caret_);
                text_.erase(from, byteOffset(caret_ + 1) - from);
                refresh();
                onValueChanged.invoke(text_);
            }
            break;
        case Key::Left:
            if (caret_ > 0)
                --caret_;
            refresh();
            break;
        case Key::Right:
            if (caret_ < len)
                ++caret_;
            refresh();
            break;
        case Key::Home:
            caret_ = 0;
            refresh();
            break;
        case Key::End:
            caret_ = len;
            refresh();
            break;
        case Key::Return:
        case Key::KeypadEnter:
            if (UiSystem* ui = UiSystem::current(); ui && ui->events().selected() == &object())
                ui->events().select(nullptr);
            else
                onDeselect();
            break;
        default:
            break;
    }
}

void InputField::onTextInput(const std::string& utf8) {
    if (!focused_)
        return;
    composition_.clear();
    insert(utf8);
}

void InputField::onComposition(const std::string& utf8) {
    if (!focused_)
        return;
    composition_ = utf8;
    refresh();
}

void InputField::update() {
    if (!focused_)
        return;
    // Half a second on, half off, on real time so that a paused game still shows the caret.
    const bool shown = std::fmod(Time::unscaledTime(), 1.0f) < 0.5f;
    // At 2.3 seconds the remainder 0.3 shows the caret, at 2.7 it is hidden; the label is rebuilt
    // only when that flips.
    if (shown != caretShown_) {
        caretShown_ = shown;
        refresh();
    }
}

void InputField::refresh() {
    const bool empty = text_.empty() && composition_.empty();
    if (Object* p = placeholder_.get(); p && p->activeSelf() != empty)
        p->setActive(empty);
    Object* t = textComponent_.get();
    Text* label = t ? t->getComponent<Text>() : nullptr;
    if (!label)
        return;
    // The composition and the caret bar go into this copy, not into text_. "ab" with the caret at
    // 1 and the composition "x" shows as "ax|b".
    std::string shown = text_;
    size_t at = byteOffset(caret_);
    if (focused_) {
        shown.insert(at, composition_);
        at += composition_.size();
        if (caretShown_)
            shown.insert(at, 1, '|');
    }
    if (shown != label->text())
        label->setText(std::move(shown));
}

// Loads the text without running listeners or refresh. fields visits "characterLimit" before
// "text", so limit_ is already known when the text is cut here.
void InputField::readText(const Settings& s, const char* key) {
    std::string t;
    s.read(key, t);
    text_ = printable(t);
    if (limit_ > 0 && length(text_) > limit_)
        text_.resize(byteOffset(limit_));
    caret_ = length(text_);
}

}  // namespace engine::ui
