#pragma once
// Plays sprite animations by state name ("idle", "walk", "gj", ...) on an Image: each state is a
// list of frames shown at a rate, looping or stopping on its last frame. Mirror a figure with a
// negative x scale on its object; the renderer flips its sprites.
//
// Asset settings: "states": {"walk": {"frames": ["img/role/walk_0", ...] or a sheet path,
// "fps": 8, "loop": true}, ...}, "state" (played from the start; default the first state),
// "speed" (1), "target" (path of the Image's object; default this object), "unscaledTime" (false).
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Listeners.h"

namespace engine::ui {

class Image;

class SpriteAnimator : public Component {
public:
    struct State {
        std::vector<Sprite> frames;
        float fps = 8.0f;
        bool loop = true;
    };

    // Runs with the state's name when a state that does not loop reaches its end.
    Listeners<const std::string&> onFinished;

    // Switches to `state` from its first frame; playing the state already playing goes on
    // undisturbed. An unknown state is a warning and changes nothing.
    void play(const std::string& state);
    // From the first frame even when it is already playing.
    void restart(const std::string& state);
    const std::string& state() const { return current_; }
    bool isPlaying(const std::string& state) const { return current_ == state && !finished_; }
    bool hasState(const std::string& state) const { return states_.count(state) != 0; }
    void addState(const std::string& name, State state);
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    int frameIndex() const { return frame_; }

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("speed", self.speed_);
        v("unscaledTime", self.unscaled_);
        v("target", self.target_);
        v("states", self.states_, [&self](const auto& s, const char*, auto&) { self.readStates(s); });
        v("state", self.first_, [&self](const auto& s, const char*, auto&) { self.readInitialState(s); });
    }

protected:
    void start() override;
    void update() override;

private:
    void readStates(const Settings& s);
    void readInitialState(const Settings& s);
    Image* target() const;
    void show();

    std::map<std::string, State> states_;
    std::string first_;
    std::string current_;
    ObjectHandle target_;
    float speed_ = 1.0f;
    float time_ = 0.0f;
    int frame_ = 0;
    bool unscaled_ = false;
    bool finished_ = false;
};

}  // namespace engine::ui
