// The scripted finger of a grown-up's first start, shared by the headless-run tests and the
// start-up benchmarks: "Get started", a year of birth forty years back on the gate's keypad, then
// the welcome screen's close button; the home menu is up by frame 700.
#pragma once

#include <ctime>
#include <string>

namespace PipkinApp::testing {

inline std::string OnboardingTaps() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string year = std::to_string(local.tm_year + 1900 - 40);
    // The gate's keypad: 1 2 3 / 4 5 6 / 7 8 9 / _ 0, at these window pixels.
    auto key = [](char digit) -> std::string {
        if (digit == '0') return "903,573";
        const int d = digit - '1';
        return std::to_string(767 + d % 3 * 137) + "," + std::to_string(168 + d / 3 * 135);
    };
    std::string taps = "300:790,580";
    for (int i = 0; i < 4; ++i) taps += ";" + std::to_string(360 + 20 * i) + ":" + key(year[i]);
    return taps + ";560:640,580";
}

} // namespace PipkinApp::testing
