/*
 * Turns elapsed time into a frame index for the current named state and hands the matching sprite
 * to an Image. Reading the settings fills the state table and then picks the initial name, which
 * start plays unless a state is already current. Each update advances the clock, wraps or clamps
 * the index and shows the frame when it differs from the last one. A finished state stands still
 * until restart clears the flag.
 */
#include "engine/ui/SpriteAnimator.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(SpriteAnimator, "SpriteAnimator");

void SpriteAnimator::addState(const std::string& name, State state) {
    // The map sorts by name, so the first state added is remembered here to serve as the default.
    if (first_.empty())
        first_ = name;
    states_[name] = std::move(state);
}

void SpriteAnimator::play(const std::string& state) {
    // A finished state falls through, so playing a one-shot that has ended runs it again from its
    // first frame.
    if (state == current_ && !finished_)
        return;
    restart(state);
}

void SpriteAnimator::restart(const std::string& state) {
    if (!states_.count(state)) {
        std::string message = "'";  // appended, clear of a false GCC warning in release builds
        message += object().path();
        message += "' has no animation state '";
        message += state;
        message += "'";
        ZM_LOG_WARN("ui", message);
        return;
    }
    current_ = state;
    time_ = 0.0f;
    frame_ = 0;
    finished_ = false;
    // Shown at once, because update calls show only when the index differs from frame_, which is
    // already 0 here.
    show();
}

void SpriteAnimator::start() {
    if (current_.empty() && !first_.empty())
        restart(first_);
}

void SpriteAnimator::update() {
    auto it = states_.find(current_);
    if (it == states_.end() || finished_)
        return;
    const State& s = it->second;
    // The negated comparison turns away a NaN rate along with zero and negative ones.
    if (s.frames.empty() || !(s.fps > 0.0f))
        return;
    time_ += (unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed_;
    const int n = static_cast<int>(s.frames.size());
    // Floor matters for a negative speed: at 8 fps a time of -0.05 gives frame -1, which a loop of
    // 4 frames wraps to 3; truncation would give 0.
    int f = static_cast<int>(std::floor(time_ * s.fps));
    if (s.loop) {
        f %= n;
        if (f < 0)
            f += n;
        // Keep the clock small so that a long-running loop keeps its precision.
        const float period = n / s.fps;
        // Taking off whole periods leaves the frame as it is. With 4 frames at 8 fps the period is
        // 0.5 s, so this happens after 32 s.
        if (time_ > period * 64.0f)
            time_ = std::fmod(time_, period);
    } else if (f >= n) {
        f = n - 1;
        finished_ = true;
    } else if (f < 0) {
        f = 0;
    }
    if (f != frame_) {
        frame_ = f;
        show();
    }
    // Comes last, so listeners find the final frame shown and finished_ set, and a play of the
    // same name from one of them starts over.
    if (finished_)
        onFinished.invoke(current_);
}

Image* SpriteAnimator::target() const {
    // A target that resolves but has no Image yields null; there is no fallback to this object.
    if (Object* o = target_.get())
        return o->getComponent<Image>();
    return object().getComponent<Image>();
}

void SpriteAnimator::show() {
    auto it = states_.find(current_);
    if (it == states_.end() || it->second.frames.empty())
        return;
    if (Image* img = target())
        img->setSprite(it->second.frames[static_cast<size_t>(frame_)]);
}

void SpriteAnimator::readStates(const Settings& s) {
    const json::Json& states = s.json().at("states");
    if (!states.is_object())
        s.fail("'states' is {\"name\": {\"frames\": [...], \"fps\": 8, \"loop\": true}}");
    for (const auto& [name, j] : states.items()) {
        if (!j.is_object() || !j.contains("frames"))
            s.fail("state '" + name + "' needs \"frames\"");
        State st;
        const json::Json& frames = j.at("frames");
        auto add = [&](const std::string& path) {
            Sprite sp = Sprites::find(path);
            if (!sp) {
                ZM_LOG_ERROR("sprites", s.file() + ": object '" + s.objectPath() + "': state '" + name +
                                            "': no sprite '" + path + "'; drawn as the placeholder");
                // A missing sprite still takes up a frame, so the state keeps its length and
                // timing.
                sp = Sprites::placeholder(path);
            }
            st.frames.push_back(std::move(sp));
        };
        if (frames.is_string()) {
            st.frames = Sprites::findAll(frames.get<std::string>());
            // A string that matches no sheet is tried as the path of a single sprite.
            if (st.frames.empty())
                add(frames.get<std::string>());
        } else if (frames.is_array()) {
            for (const auto& f : frames) {
                if (!f.is_string())
                    s.fail("state '" + name + "': frames are sprite paths");
                add(f.get<std::string>());
            }
        } else {
            s.fail("state '" + name + "': \"frames\" is a list of sprite paths or a sheet path");
        }
        // A known key with a value of the wrong type also reaches the last branch, so it is
        // reported instead of quietly leaving the default. Keys starting with an underscore are
        // ignored.
        for (const auto& [key, v] : j.items()) {
            if (key == "fps" && v.is_number())
                st.fps = v.get<float>();
            else if (key == "loop" && v.is_boolean())
                st.loop = v.get<bool>();
            else if (key != "frames" && (key.empty() || key[0] != '_'))
                s.fail("state '" + name + "': bad or unknown key '" + key + "'");
        }
        addState(name, std::move(st));
    }
}

void SpriteAnimator::readInitialState(const Settings& s) {
    std::string initial;
    s.read("state", initial);
    // Needs the state table filled, which is why fields lists "states" before "state".
    if (!states_.count(initial))
        s.fail("'state': no state '" + initial + "'");
    first_ = initial;
}

}  // namespace engine::ui
