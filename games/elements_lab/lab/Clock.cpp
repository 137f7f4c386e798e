// The lab's wall clock (see the header).
#include "games/elements_lab/lab/Clock.h"

#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Zintra {

namespace {

// Turns a time of day into two arm angles and repeats this through a coroutine that each update
// starts anew. The time comes from a replaceable function shared by all clocks, or from the system
// clock while that function is empty.
std::function<float()>& ClockTimeSource() {
    static std::function<float()> source;
    return source;
}

// Registers a reset that empties the shared source, since a static would otherwise keep a replaced
// one.
const bool kClockSourceReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "Zintra.Clock.TimeSource", [] { ClockTimeSource() = nullptr; });

void ClockTurnZ(const engine::Ref<engine::Transform>& arm, float degrees) {
    if (!arm) return;
    const engine::Vector3 e = arm->localEulerAngles();
    arm->SetLocalEulerAngles({e.x, e.y, degrees});
}

} // namespace

// The hours arm glides while the minutes arm jumps, because only the minutes are floored: 15:45:30
// is 56730 s, which gives 3.758 / 12 * 360 = about 112.75 degrees and 45 / 60 * 360 = 270 degrees.
engine::Vector2 Clock::ArmAngles(float seconds) {
    const float h = seconds / 3600.0f;
    const float hours = (h > 12.0f ? h - 12.0f : h) / 12.0f * 360.0f;
    const float minutes = std::floor(std::fmod(seconds / 60.0f, 60.0f)) / 60.0f * 360.0f;
    return {hours, minutes};
}

float Clock::LocalSeconds() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    // At most 86399 on an ordinary day, which a float holds exactly.
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

void Clock::SetTimeSource(std::function<float()> source) { ClockTimeSource() = std::move(source); }

void Clock::UpdateAngles() {
    seconds = ClockTimeSource() ? ClockTimeSource()() : LocalSeconds();
    const engine::Vector2 angles = ArmAngles(seconds);
    ClockTurnZ(hoursArm, angles.x);
    ClockTurnZ(minutesArm, angles.y);
    StartCoroutine("Tick", Tick());
}

void Clock::Start() { UpdateAngles(); }

engine::Routine Clock::Tick() {
    co_await engine::WaitForSeconds(1.0f);
    UpdateAngles();
}

} // namespace Zintra
