#pragma once
// The interface components of one object, found in one pass over its components. The layout
// pass, the hit test and the renderer visit every object every frame, so the engine's own widget
// types are told apart by their exact type (a pointer comparison) and only other types pay for a
// cast, once per type.
namespace engine {
class Object;
}

namespace engine::ui {

class RectTransform;
class Graphic;
class Image;
class Text;
class CanvasGroup;
class RectMask;
class ScrollRect;
class LayoutGroup;
class Canvas;

struct UiParts {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;  // the first graphic (an Image or a Text, or a game's own)
    Image* image = nullptr;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;  // the first enabled one
    RectMask* mask = nullptr;      // the first enabled one (a ScrollRect is one)
    ScrollRect* scroll = nullptr;
    LayoutGroup* layout = nullptr;
    Canvas* canvas = nullptr;

    static UiParts of(const Object& object);
};

}  // namespace engine::ui
