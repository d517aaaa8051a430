#pragma once
// A one-line text input: a click gives it the keyboard focus (and switches on the platform's text
// input, so an IME can compose Chinese); typed text is inserted at the caret, Backspace and
// Delete remove a character, Left, Right, Home and End move the caret, Return or a click elsewhere
// ends the edit. The length limit counts characters (code points), never splitting one; the
// IME's uncommitted composition is shown at the caret but not counted until committed.
//
// Asset settings: "text", "characterLimit" (0: none), "textComponent" (path of the Text that shows
// the content), "placeholder" (path of an object shown while the field is empty), "interactable".
//
// Code may set `accepts`: a typed character it refuses is left out, and onRefused gets what was
// left out of that input.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class Text;

class InputField : public Component,
                   public SelectHandler,
                   public KeyboardHandler,
                   public PointerClickHandler {
public:
    Listeners<const std::string&> onValueChanged;
    // When the edit ends (focus lost or Return), with the final text.
    Listeners<const std::string&> onEndEdit;
    // Whether a typed character (one code point, UTF-8) may go in; null takes every printable one.
    std::function<bool(std::string_view)> accepts;
    Listeners<const std::string&> onRefused;

    const std::string& text() const { return text_; }
    // Cut to the limit; listeners run when it changes.
    void setText(std::string text);
    int characterLimit() const { return limit_; }
    void setCharacterLimit(int limit);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // The object whose Text shows the content, and the one shown while it is empty.
    void setTextComponent(Object* object);
    void setPlaceholder(Object* object);
    bool focused() const { return focused_; }
    const std::string& composition() const { return composition_; }
    // Caret position in characters.
    int caret() const { return caret_; }

    void onSelect() override;
    void onDeselect() override;
    void onKeyDown(Key key) override;
    void onTextInput(const std::string& utf8) override;
    void onComposition(const std::string& utf8) override;
    void onPointerClick(PointerEvent&) override {}

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("characterLimit", self.limit_,
          checked([](int n) { return n >= 0; }, "must be 0 (no limit) or more"));
        v("interactable", self.interactable_);
        v("textComponent", self.textComponent_);
        v("placeholder", self.placeholder_);
        v("text", self.text_, [&self](const auto& s, const char* key, auto&) { self.readText(s, key); });
        v("caret", self.caret_, state);
    }

    // Code points of a UTF-8 string (an invalid byte counts as one).
    static int length(const std::string& utf8);

protected:
    void onEnable() override { refresh(); }
    void onDisable() override;
    void update() override;

private:
    // Keeps the printable characters within the limit; the caret goes to the end.
    void readText(const Settings& s, const char* key);
    void insert(const std::string& utf8);
    void refresh();
    size_t byteOffset(int characters) const;

    ObjectHandle textComponent_;
    ObjectHandle placeholder_;
    std::string text_;
    std::string composition_;
    int limit_ = 0;
    int caret_ = 0;
    bool interactable_ = true;
    bool focused_ = false;
    bool caretShown_ = false;
};

}  // namespace engine::ui
