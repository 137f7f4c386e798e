// ScreenFit: fits a start-up scene (the title), drawn for a landscape phone, to any window. The camera's
// orthographic size grows until the design area (DesignHalfSize around the camera) is in view,
// so a portrait or narrow window shows the whole scene with more sky and ground instead of
// cutting its sides; pinned objects keep their distance from a corner of the view inside the
// screen's safe area (clear of a phone's notch), and the canvas safe-area resizers below this
// object follow the safe area too; a backdrop may be scaled to cover the whole view. Works whenever the screen's size
// or safe area changes, and on the first frame.
#pragma once

#include "framework/presentation/UI/SafeAreaCanvasResizer.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <functional>
#include <vector>

namespace PipkinApp {

class ScreenFit : public engine::Component {
public:
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    struct Pin {
        engine::Ref<engine::Transform> target;
        Corner corner = Corner::TopLeft;
        engine::Vector2 margin{0.0f}; // from the corner to the object, in world units, inwards
        // Whether the corner is the safe area's (none: always); asked every frame, so a change is
        // followed at once.
        std::function<bool()> inSafeArea;
    };

    engine::Ref<engine::Camera> Camera;
    engine::Vector2 DesignHalfSize{8.8f, 5.0f};
    std::vector<Pin> Pins;
    // A backdrop (a quad of CoverSize world units at scale 1) scaled to cover the whole view,
    // cropped rather than leaving bands; none leaves it alone.
    engine::Ref<engine::Transform> Cover;
    engine::Vector2 CoverSize{1.0f, 1.0f};

    ScreenFit() = default;
    ScreenFit(const ScreenFit& other) = default;

    // The orthographic size that shows the design area at the aspect (width / height).
    static float OrthographicSizeFor(engine::Vector2 designHalfSize, float aspect);

    void Start() override;
    void LateUpdate() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void Apply();

    std::vector<bool> PinsInSafeArea() const;

    int m_Width = 0, m_Height = 0;
    engine::Rect m_SafeArea;
    std::vector<bool> m_PinsInSafeArea;
};

} // namespace PipkinApp
