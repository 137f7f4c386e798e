// Gradient: a two-colour gradient drawn on a unit quad built at run time (from the top edge to
// the bottom edge, or from the left edge to the right edge). The mesh "Gradient" is made once and
// set on the object's mesh filter; the colours follow From, To and Orientation every frame.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>

namespace engine {
class Mesh;
}

namespace VumoUtils {

enum class GradientOrientation { Horizontal = 0, Vertical = 1 };

class FRAMEWORK_CORE_API Gradient : public engine::Component {
public:
    GradientOrientation Orientation = GradientOrientation::Vertical;
    engine::Color From = engine::Color::black();
    engine::Color To = engine::Color::white();

    const engine::Ref<engine::Mesh>& Mesh() const { return m_Mesh; }

    void Update() override;
    void OnDestroy() override;

private:
    void EnsureMesh();

    std::array<engine::Color32, 4> m_Colors{};
    engine::Ref<engine::Mesh> m_Mesh;
    std::array<int, 6> m_Triangles{0, 1, 2, 0, 2, 3};
    std::array<engine::Vector3, 4> m_Vertices{engine::Vector3(-0.5f, 0.5f, 0.0f), engine::Vector3(0.5f, 0.5f, 0.0f),
                                              engine::Vector3(0.5f, -0.5f, 0.0f), engine::Vector3(-0.5f, -0.5f, 0.0f)};
};

} // namespace VumoUtils
