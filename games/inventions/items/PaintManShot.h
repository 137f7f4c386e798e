// PaintManShot: a blob of paint fired by the painter. It flies in an arc through three points
// (the muzzle, a point shotHeight above the middle of the way, the aim) in about 0.7 seconds,
// trailing its colour; where it lands it bursts into "Particles/PaintTouchDownParticles" and
// paints the column (or the ground cell) it hit, then goes 5 seconds later.
//
// The two templates are built here: "Characters/PaintManShot" (the shot with its trail) and
// "Particles/PaintTouchDownParticles" (three paint bursts, the third a ground splash).
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <array>
#include <string>

namespace Tinkra::Scripts::Items {

class GAMES_INVENTIONS_API PaintManShot : public engine::Component {
public:
    // The arc's middle point stands this high above the midpoint of start and target.
    static constexpr float shotHeight = 8.0f;
    // The template paths (without the template extension).
    static constexpr const char* kTemplate = "Characters/PaintManShot";
    static constexpr const char* kTouchDownTemplate = "Particles/PaintTouchDownParticles";

    // Start, arc middle, target.
    std::array<engine::Vector3, 3> points{};

    // Tints the trail, lays the arc from sourcePosition to targetPosition and starts the flight;
    // blockColor + 1 is the block type painted where it lands.
    void StartShot(const engine::Vector3& sourcePosition, const engine::Vector3& targetPosition,
                   const engine::Color& color, int blockColor);

    // The quadratic through pts[0] at t 0, pts[1] at 0.5 and pts[2] at 1 (extrapolated outside).
    static engine::Vector3 CatmullRomStep(float t, const std::array<engine::Vector3, 3>& pts);
    // The three points of the arc from source to target.
    static std::array<engine::Vector3, 3> ArcPoints(const engine::Vector3& source, const engine::Vector3& target);

    // Registers the shot's type and the builders of the two templates ("$template" of their files).
    static void RegisterTemplates();
    static constexpr const char* kShotBuilder = "Tinkra.PaintManShot";
    static constexpr const char* kTouchDownBuilder = "Tinkra.PaintTouchDownParticles";

    // True once the shot has landed (its paint given to the world).
    bool landed() const { return m_Landed; }

protected:
    // The splash sound, through the game's effect player.
    virtual void PlayEffect(const std::string& clipName);

private:
    engine::Routine Fly(engine::Color color, int blockColor);
    void TouchDown(const engine::Color& color, int blockColor);
    bool m_Landed = false;
};

} // namespace Tinkra::Scripts::Items
