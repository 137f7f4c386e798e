// MeshAnimatorPool: hands out the animators of a list in random order, each once per round and
// never the same one twice in a row.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace VumoMesh {

class MeshAnimator;

class FRAMEWORK_PRESENTATION_API MeshAnimatorPool : public engine::Component {
public:
    std::vector<engine::Ref<MeshAnimator>>& AllAnimators() { return m_AllAnimators; }
    // Also drops the unused list.
    void SetAllAnimators(std::vector<engine::Ref<MeshAnimator>> animators);
    const std::vector<engine::Ref<MeshAnimator>>& UnusedAnimators() const { return m_UnusedAnimators; }

    // None when there are no animators.
    engine::Ref<MeshAnimator> NextAnimator();

private:
    std::vector<engine::Ref<MeshAnimator>> m_AllAnimators;
    std::vector<engine::Ref<MeshAnimator>> m_UnusedAnimators;
};

} // namespace VumoMesh
