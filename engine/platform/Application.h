#pragma once
// Application control for game code: quit, the platform's name, the target frame rate, and the
// usage-analytics and performance-report switches (this build has no such services: the switches
// only remember what they were set to).
#include <string>

namespace engine {

class Application {
public:
    // Asks the main loop to end after the current frame.
    static void quit();
    static bool quitRequested();
    static void clearQuitForTests();

    // "Linux" on this build.
    static std::string platformName();

    // Frames a second the main loop aims at; 60 unless set (0 or less: as fast as it can).
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

    static void setAnalyticsEnabled(bool on);
    static void setAnalyticsDeviceStatsEnabled(bool on);
    static void setAnalyticsLimitUserTracking(bool on);
    static void setPerformanceReportingEnabled(bool on);
    static bool analyticsEnabled();
    static bool performanceReportingEnabled();
};

}  // namespace engine
