// TrailRenderer: points laid down after the frame's updates and aged by the scaled clock; the
// strip is rebuilt when the points, their ages, the object or the facing direction changed. A
// trail with points changes every frame (its ages move on), so it keeps frames drawn until its
// last point is gone, and then lets the screen rest.
#include "engine/render/TrailRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

// A copy starts without points: it has not been anywhere yet.
TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : StripRenderer(o), m_Time(o.m_Time), m_MinVertexDistance(o.m_MinVertexDistance), m_Emitting(o.m_Emitting) {}

void TrailRenderer::SetTime(float seconds) {
    m_Time = std::max(seconds, 0.0f);
    Changed();
}
void TrailRenderer::SetMinVertexDistance(float distance) { m_MinVertexDistance = std::max(distance, 0.0f); }
void TrailRenderer::SetEmitting(bool on) {
    if (on == m_Emitting) return;
    m_Emitting = on;
    if (!on) m_HasHead = false;
    Changed();
}
void TrailRenderer::Clear() {
    m_Points.clear();
    m_HasHead = false;
    m_HasLaid = false;
    Changed();
}
Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("TrailRenderer.GetPosition: index out of bounds.");
        return Vector3(0);
    }
    return m_Points[static_cast<size_t>(index)].position;
}

void TrailRenderer::AddPosition(const Vector3& position) {
    m_Points.push_back({position, Time::timeAsDouble()});
    Changed();
}

bool TrailRenderer::DropOld(double now) {
    bool dropped = false;
    while (!m_Points.empty() && now - m_Points.front().born > static_cast<double>(m_Time)) {
        m_Points.pop_front();
        dropped = true;
    }
    return dropped;
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    GameObject* go = gameObjectPtr();
    bool changed = DropOld(now);
    if (m_Emitting && go && go->transformPtr()) {
        const Vector3 at = go->transformPtr()->position();
        // The first point where the trail starts, then one each time the object is far enough
        // from the last: an object that stands still lays no more.
        if (!m_HasLaid || glm::distance(at, m_LastLaid) >= m_MinVertexDistance) {
            m_Points.push_back({at, now});
            m_LastLaid = at;
            m_HasLaid = true;
            changed = true;
        }
        changed = changed || !m_HasHead || at != m_Head;
        m_Head = at;
        m_HasHead = true;
    }
    // The ages of the points move on with the clock, which shows while the strip has a length.
    if (!changed && now != m_BuiltAt) {
        const Vector3 end = m_HasHead ? m_Head : (m_Points.empty() ? Vector3(0) : m_Points.back().position);
        for (const Point& p : m_Points)
            if (p.position != end) {
                changed = true;
                break;
            }
    }
    if (changed) Changed();
}

Bounds TrailRenderer::localBounds() const {
    // The points are in the world; the object's own space holds them as its inverse maps them.
    if (m_Points.empty()) return {};
    Bounds b(m_Points.front().position, Vector3(0));
    for (const Point& p : m_Points) b.Encapsulate(p.position);
    if (m_HasHead) b.Encapsulate(m_Head);
    const GameObject* go = gameObjectPtr();
    return go && go->transformPtr() ? b.Transformed(go->transformPtr()->worldToLocalMatrix()) : b;
}

bool TrailRenderer::PrepareForRender() {
    const size_t count = m_Points.size() + (m_HasHead ? 1 : 0);
    if (count < 2) return false;
    if (!RefreshMatrix()) return true;
    Vector3 mn = m_Points.front().position, mx = mn;
    for (const Point& p : m_Points) {
        mn = glm::min(mn, p.position);
        mx = glm::max(mx, p.position);
    }
    if (m_HasHead) {
        mn = glm::min(mn, m_Head);
        mx = glm::max(mx, m_Head);
    }
    const float half = widestWidth() * 0.5f;
    m_WorldBounds.SetMinMax(mn - Vector3(half), mx + Vector3(half));
    Rebuild();
    return true;
}

void TrailRenderer::StripPoints(std::vector<render_internal::StripPoint>& strip, bool& loop) {
    const double now = Time::timeAsDouble();
    // From the object (or the newest point) back to the oldest.
    auto add = [&](const Vector3& at, double born) {
        const float age = m_Time > 0 ? Mathf::Clamp01(static_cast<float>((now - born) / m_Time)) : 1.0f;
        strip.push_back({at, WidthAt(age), Color32(ColorAt(age)), 0.0f});
    };
    if (m_HasHead) add(m_Head, now);
    for (auto it = m_Points.rbegin(); it != m_Points.rend(); ++it) add(it->position, it->born);
    // u by length from the object; a trail of no length spreads it by point instead.
    float total = 0;
    for (size_t i = 1; i < strip.size(); ++i) total += glm::distance(strip[i].position, strip[i - 1].position);
    float along = 0;
    for (size_t i = 0; i < strip.size(); ++i) {
        if (i > 0) along += glm::distance(strip[i].position, strip[i - 1].position);
        strip[i].u = total > 0 ? along / total : static_cast<float>(i) / static_cast<float>(strip.size() - 1);
    }
    loop = false;
    m_BuiltAt = now;
}

} // namespace engine
