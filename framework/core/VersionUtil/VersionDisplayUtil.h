// VersionDisplayUtil: a hidden version line for support and testing. Holding three or more
// fingers on the screen for three seconds shows the product version, build, distribution
// platform and engine at the top of the screen for ten seconds (of game time) and reports
// "Display Version" to analytics. The fingers must be lifted before the next hold counts.
//
// Drawing belongs to the engine's immediate-mode interface: while Display() is set, OnGUI asks
// the installed label drawer to centre VersionText in VersionStyle across the top of the area
// that starts below the safe area's top inset. Without a drawer nothing is drawn; the logic runs
// alike.
// Leans on the engine's touches and routines, product information and the analytics service.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace VumoVersionUtil {

class FRAMEWORK_CORE_API VersionDisplayUtil : public engine::Component {
public:
    static constexpr int MinTouchCount = 3;
    static constexpr float TouchDuration = 3.0f;
    static constexpr float DisplayDuration = 10.0f;
    // The engine this app runs on, as the line names it.
    static constexpr const char* EngineProductName = "Pipkin Engine";
    static constexpr const char* EngineVersion = "1.0";

    // The label style: the interface skin's label at this size, bold.
    struct LabelStyle {
        int fontSize = 24;
        bool bold = true;
    };
    // Draws text centred horizontally at the top of area (screen pixels, origin top left as
    // the immediate-mode interface counts), in the skin's box, in style.
    using LabelDrawer = std::function<void(const engine::Rect& area, const std::string& text, const LabelStyle& style)>;
    static LabelDrawer& DrawLabelFunc();

    bool Display() const { return m_Display; }
    const std::string& VersionText() const { return m_VersionText; }
    float DisplayExpiryTime() const { return m_DisplayExpiryTime; }
    void SetDisplayExpiryTime(float seconds) { m_DisplayExpiryTime = seconds; }
    // Moves the expiry to now + minExtension when that is later; never shortens it.
    void ExtendDisplayExpiryTime(float minExtension);
    const LabelStyle& VersionStyle();
    // Left 0, top at the safe area's top inset (counted from the top of the screen), the
    // screen's width and height.
    engine::Rect DisplayArea() const;

    void Start() override;
    void Update() override;
    // Called by the engine's immediate-mode interface when it draws.
    void OnGUI();

private:
    engine::Routine HoldRoutine();
    engine::Routine DisplayRoutine();

    bool m_Display = false;
    std::string m_VersionText;
    float m_DisplayExpiryTime = 0.0f;
    bool m_HasVersionStyle = false;
    LabelStyle m_VersionStyle;
    engine::Coroutine m_TouchingCoroutine;
};

} // namespace VumoVersionUtil
