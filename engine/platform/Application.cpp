/*
 * Keeps process-wide settings in file-local variables that the static methods read and write, so
 * each caller sees the same values, while the platform name is fixed by the preprocessor at
 * compile time.
 */
#include "engine/platform/Application.h"

namespace engine {
namespace {
bool g_quit = false;
int g_targetFrameRate = 60;
bool g_analytics = false;
bool g_deviceStats = false;
bool g_limitTracking = true;
bool g_performanceReporting = false;
}  // namespace

void Application::quit() {
    // Only raises a flag, so the caller runs on; it stays raised until clearQuitForTests() lowers
    // it.
    g_quit = true;
}
bool Application::quitRequested() {
    return g_quit;
}
void Application::clearQuitForTests() {
    g_quit = false;
}

std::string Application::platformName() {
#if defined(__linux__)
    return "Linux";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Unknown";
#endif
}

int Application::targetFrameRate() {
    return g_targetFrameRate;
}
void Application::setTargetFrameRate(int fps) {
    // Stored unclamped, because 0 and below have a meaning of their own.
    g_targetFrameRate = fps;
}

void Application::setAnalyticsEnabled(bool on) {
    g_analytics = on;
}
void Application::setAnalyticsDeviceStatsEnabled(bool on) {
    g_deviceStats = on;
}
void Application::setAnalyticsLimitUserTracking(bool on) {
    g_limitTracking = on;
}
void Application::setPerformanceReportingEnabled(bool on) {
    g_performanceReporting = on;
}
bool Application::analyticsEnabled() {
    return g_analytics;
}
bool Application::performanceReportingEnabled() {
    return g_performanceReporting;
}

}  // namespace engine
