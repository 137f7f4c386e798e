// The download indicators of the play widget.
//
// DownloadRadialProgressBar: the progress ring of the downloading icon, a line renderer on the same
// object. Its shown progress follows the source a little over a tenth of the remaining gap per
// frame and never moves back; the ring starts at the top and grows clockwise.
//
// DownloadSpinner: the queued icon, the screen layer's ring of segments whose brightness runs around.
#pragma once

#include "menu/Export.h"

#include "screens/widgets/DownloadSpinner.h"

#include "engine/core/Component.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <functional>
#include <vector>

namespace PipkinBundle::Menu::View::Widget {

class MENU_API DownloadRadialProgressBar : public engine::Component {
public:
    // Share of the remaining gap the ring closes per frame.
    static constexpr float Approach = 0.104f;

    std::function<float()> UpdateProgressImpl;
    float m_Radius = 0.35f;
    int m_LineSegments = 40;
    float m_StartAngleInDegrees = 90;
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    float Progress = 0;

    void Start() override;
    void Update() override;
    void UpdateProgress(float target);
    void ResetProgress() { Progress = 0; }
    void SetAlpha(float alpha);

private:
    engine::LineRenderer* Line();
    void Redraw();
};

// The queued icon is the screen layer's spinner.
using DownloadSpinner = VumoStore::DownloadSpinner;

} // namespace PipkinBundle::Menu::View::Widget
