// OscillatorBlot: one electric wave line of the oscillator, a zigzag laid along +x from the blot over
// about its distance to Target, its teeth largest in the middle and growing with the voltage
// (Percent, written by the controller each frame), drifting sideways as its phase runs at Offset. It
// fades in between voltages 0.2 and 0.4 and is hidden below 0.2. Every enabled blot is in the shared
// list (MultiBehaviour).
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/behaviour/MultiBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class LineRenderer;
class Material;
class Transform;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API OscillatorBlot : public GamesKit::Zuduze::MultiBehaviour<OscillatorBlot> {
public:
    // ---- Authored ----
    float Offset = 0.1f;
    engine::Color StartColor{0.6f, 0.9f, 1.0f, 1.0f};
    engine::Color EndColor{0.9f, 0.98f, 1.0f, 0.6f};
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> rootObjectTransform;

    // ---- State ----
    engine::Ref<engine::LineRenderer> lr;
    int count = 0;
    float step = 0.0f;
    float Percent = 0.0f;
    float length = 0.0f;
    float time = 0.0f;
    float amp = 0.0f;
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Material> mat;
    float faid = 2.0f;
    float orgStartAlpha = 1.0f, orgEndAlpha = 1.0f;

    OscillatorBlot() = default;
    OscillatorBlot(const OscillatorBlot& o)
        : GamesKit::Zuduze::MultiBehaviour<OscillatorBlot>(o), Offset(o.Offset), StartColor(o.StartColor),
          EndColor(o.EndColor), Target(o.Target), rootObjectTransform(o.rootObjectTransform) {}

    // The line's opacity share for a voltage: 0 up to 0.2, 1 from 0.4.
    static float Opacity(float percent);
    // The segments a line of this voltage has (count) and their length (step) over `length`.
    static int Segments(float percent);
    static float SegmentLength(float percent, float length);
    // The line's 2 count + 4 points from `from` towards `to` for a phase u and amplitude amp.
    static std::vector<engine::Vector3> Zigzag(engine::Vector3 from, engine::Vector3 to, float percent, float u,
                                               float amp);

    void Start() override;
    void Update() override;
};

} // namespace Zintra
