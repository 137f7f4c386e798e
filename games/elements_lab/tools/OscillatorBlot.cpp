// The oscillator's electric wave lines (see the header).
#include "games/elements_lab/tools/OscillatorBlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

using engine::Vector3;

// Draws a restless zigzag line from this object to Target, its strength set by Percent. Each
// Update derives opacity, segment count and segment length from Percent, moves the wave along,
// eases its amplitude and hands Zigzag's points to the line renderer found in Start. At a Percent
// of 0.2 or less the line is hidden; from 0.4 it is fully opaque.
float OscillatorBlot::Opacity(float percent) { return std::clamp((percent - 0.2f) / 0.2f, 0.0f, 1.0f); }

int OscillatorBlot::Segments(float percent) {
    // SegmentLength divides by this same value, so the two must change together. Percent 0.5 gives
    // 6, hence 8 segments, each a sixth of the length.
    const float g = std::max(8.0f * percent + 2.0f, 1.0f);
    return static_cast<int>(std::ceil(g)) + 2;
}

float OscillatorBlot::SegmentLength(float percent, float length) {
    return length / std::max(8.0f * percent + 2.0f, 1.0f);
}

std::vector<Vector3> OscillatorBlot::Zigzag(Vector3 from, Vector3 to, float percent, float u, float amp) {
    const float length = glm::distance(from, to);
    const int n = Segments(percent);
    const float s = SegmentLength(percent, length);
    std::vector<Vector3> points(static_cast<size_t>(2 * n + 4));
    for (int i = 0; i <= n + 1; ++i) {
        // (the last two points stand on the target: a whole line length on past its x)
        const float toward = std::clamp(static_cast<float>(i / n), 0.0f, 1.0f);
        const Vector3 base = from + (to - from) * toward;
        const float w = s * static_cast<float>(i) - u;
        const float d = i % 2 == 0 ? amp : -amp;
        // The envelope is 1 at mid-line and 0 at both ends: for length 12, w 6 gives 1 and w 3
        // gives 0.5.
        const float e = length > 0.0f ? 1.0f - std::fabs((0.5f - w / length) * 2.0f) : 0.0f;
        points[static_cast<size_t>(2 * i)] = {base.x + w - 0.2f, base.y + 0.92f * d * e, base.z};
        points[static_cast<size_t>(2 * i + 1)] = {base.x + w, base.y + d * e, base.z};
    }
    return points;
}

void OscillatorBlot::Start() {
    lr = gameObject()->GetComponent<engine::LineRenderer>();
    trans = transform();
    if (lr) mat = lr->material();
    faid = 2.0f;
    if (mat) {
        mat->SetFloat("_Faid", faid);
        mat->SetFloat("_Offset", rootObjectTransform ? -rootObjectTransform->position().x : 0.0f);
    }
    // Update scales these stored alphas, so changing StartColor.a or EndColor.a later has no
    // effect, while their other channels are read each frame.
    orgStartAlpha = StartColor.a;
    orgEndAlpha = EndColor.a;
}

void OscillatorBlot::Update() {
    if (!lr || !trans) return;
    const Vector3 from = trans->position();
    const Vector3 to = Target ? Target->position() : from;
    length = glm::distance(from, to);
    if (mat) mat->SetFloat("_Width", 0.5f * length - 1.2f * faid);
    const float a = Opacity(Percent);
    engine::Color start = StartColor, end = EndColor;
    start.a = a * orgStartAlpha;
    end.a = a * orgEndAlpha;
    lr->SetStartColor(start);
    lr->SetEndColor(end);
    if (a <= 0.0f) {
        lr->SetEnabled(false);
        // Returning here freezes time and amp while the line is hidden.
        return;
    }
    lr->SetEnabled(true);
    count = Segments(Percent);
    step = SegmentLength(Percent, length);
    const float span = 2.0f * step;
    // The zigzag repeats every two segments, so wrapping at that span causes no visible jump. A
    // zero length skips fmod.
    time = span > 0.0f ? std::fmod(time + 0.2f * Offset, span) : 0.0f;
    const float u = span > 0.0f ? std::fmod(Offset + time, span) : 0.0f;
    // Each frame closes 40% of the gap to a new random goal; at Percent 0.5 that goal lies between
    // 1 and 2.5.
    amp += (engine::Random::Range(2.0f, 5.0f) * Percent - amp) * 0.4f;
    lr->SetUseWorldSpace(true);
    lr->SetPositions(Zigzag(from, to, Percent, u, amp));
}

} // namespace Zintra
