/*
 * Each call forwards to the clock of the engine that Engine::get() returns at that moment; nothing
 * is kept here.
 */
#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace engine {

float Time::deltaTime() {
    return Engine::get().clock().deltaTime();
}
float Time::unscaledDeltaTime() {
    return Engine::get().clock().unscaledDeltaTime();
}
float Time::time() {
    return Engine::get().clock().time();
}
double Time::timeAsDouble() {
    return Engine::get().clock().timeAsDouble();
}
float Time::unscaledTime() {
    return Engine::get().clock().unscaledTime();
}
float Time::timeScale() {
    return Engine::get().clock().timeScale();
}
// The new scale shows in deltaTime() only from the clock's next advance(), because the current
// frame's delta is already computed.
void Time::setTimeScale(float scale) {
    Engine::get().clock().setTimeScale(scale);
}
float Time::maximumDeltaTime() {
    return Engine::get().clock().maximumDeltaTime();
}
void Time::setMaximumDeltaTime(float seconds) {
    Engine::get().clock().setMaximumDeltaTime(seconds);
}
int64_t Time::frameCount() {
    return Engine::get().clock().frameCount();
}

}  // namespace engine
