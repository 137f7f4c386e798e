// VersionDisplayUtil: the hold, the timed display and the label hand-off.
#include "framework/core/VersionUtil/VersionDisplayUtil.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Platform/ProductInfo.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"

#include <algorithm>

namespace VumoVersionUtil {

// Shows a version line after a long multi-finger hold. Start composes the text once, and Update
// turns touches into a cancellable HoldRoutine, which launches DisplayRoutine when its wait runs
// out. DisplayRoutine raises m_Display and watches m_DisplayExpiryTime, and OnGUI draws only while
// the flag is up. The drawer is one static function shared by all instances and may be empty.
VersionDisplayUtil::LabelDrawer& VersionDisplayUtil::DrawLabelFunc() {
    static LabelDrawer drawer;
    return drawer;
}

void VersionDisplayUtil::ExtendDisplayExpiryTime(float minExtension) {
    m_DisplayExpiryTime = std::max(m_DisplayExpiryTime, engine::Time::time() + minExtension);
}

const VersionDisplayUtil::LabelStyle& VersionDisplayUtil::VersionStyle() {
    if (!m_HasVersionStyle) {
        m_VersionStyle = LabelStyle{24, true};
        m_HasVersionStyle = true;
    }
    return m_VersionStyle;
}

engine::Rect VersionDisplayUtil::DisplayArea() const {
    // The area counts from the top of the screen, the safe area from its bottom: the area's top
    // is the safe area's top inset, so the line stays clear of a notch.
    const engine::Rect safe = engine::Screen::safeArea();
    const float height = static_cast<float>(engine::Screen::height());
    // With a screen 2000 high and a safe area whose yMax is 1900, the area starts at 100.
    return engine::Rect(0.0f, std::max(0.0f, height - safe.yMax()), static_cast<float>(engine::Screen::width()),
                        height);
}

void VersionDisplayUtil::Start() {
    auto info = VumoPlatform::PlatformUtil::GetSettings<VumoPlatform::ProductInfo>();
    if (!info) {
        m_VersionText = "Version info not found.";
        return;
    }
    m_VersionText = info->Version() + "." + std::to_string(info->Build()) + " (" +
                    VumoPlatform::ToString(VumoPlatform::PlatformUtil::ActivePlatform()) + ") built with " +
                    EngineProductName + " " + EngineVersion;
}

void VersionDisplayUtil::Update() {
    if (engine::Input::touchCount() >= MinTouchCount) {
        // The handle is kept after HoldRoutine has finished, so fingers that stay down cannot
        // start a second hold. Only the branch below clears it.
        if (m_TouchingCoroutine.IsNull()) m_TouchingCoroutine = StartCoroutine(HoldRoutine());
    } else if (!m_TouchingCoroutine.IsNull()) {
        StopCoroutine(m_TouchingCoroutine);
        m_TouchingCoroutine = {};
    }
}

void VersionDisplayUtil::OnGUI() {
    if (!m_Display) return;
    if (auto& draw = DrawLabelFunc()) draw(DisplayArea(), m_VersionText, VersionStyle());
}

engine::Routine VersionDisplayUtil::HoldRoutine() {
    co_await engine::WaitForSeconds(TouchDuration);
    // Runs as a coroutine of its own, so stopping m_TouchingCoroutine on lifting the fingers does
    // not cut the display short.
    StartCoroutine(DisplayRoutine());
}

engine::Routine VersionDisplayUtil::DisplayRoutine() {
    VumoCore::Analytics::AnalyticsService::TrackEvent("Display Version");
    m_Display = true;
    // The loop rereads the shared expiry every frame. If a second hold completes while an earlier
    // routine still waits, that one waits for the later time too and does not hide the line early.
    ExtendDisplayExpiryTime(DisplayDuration);
    while (engine::Time::time() < m_DisplayExpiryTime) co_await engine::NextFrame();
    m_Display = false;
}

} // namespace VumoVersionUtil

namespace {
const bool kVersionDisplayUtilReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: version label drawer",
                                   [] { VumoVersionUtil::VersionDisplayUtil::DrawLabelFunc() = nullptr; });
} // namespace
