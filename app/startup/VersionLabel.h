// VersionLabel: draws a scene's hidden version display. While the display asks for its line (three
// fingers held for three seconds), the line shows on a panel across the top of the safe area, on a
// canvas of its own above everything else; otherwise the panel is hidden.
//
//   auto display = root->AddComponent<VumoVersionUtil::VersionDisplayUtil>();
//   PipkinApp::AddVersionLabel(root->transform(), display);
#pragma once

#include "app/Export.h"

#include "framework/core/VersionUtil/VersionDisplayUtil.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace PipkinApp {

class APP_API VersionLabel : public engine::Component {
public:
    engine::Ref<VumoVersionUtil::VersionDisplayUtil> Display;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> Label;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

// Adds "VersionCanvas" (with "VersionPanel/VersionText") under `parent`, drawing `display`.
engine::Ref<VersionLabel> AddVersionLabel(const engine::Ref<engine::Transform>& parent,
                                          const engine::Ref<VumoVersionUtil::VersionDisplayUtil>& display);

} // namespace PipkinApp
