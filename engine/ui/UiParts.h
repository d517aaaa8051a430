#pragma once
// The interface components of one object. The layout pass, the hit test and the renderer visit
// every object every frame, so what one pass over the components finds is kept per object until
// its component list changes (Object::componentsVersion); only the enabled flags of groups and
// masks are read anew on each call.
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
