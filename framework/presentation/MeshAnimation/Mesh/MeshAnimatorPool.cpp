// MeshAnimatorPool: the no-repeat draw.
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorPool.h"

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"

#include <algorithm>
#include <random>

namespace VumoMesh {

void MeshAnimatorPool::SetAllAnimators(std::vector<engine::Ref<MeshAnimator>> animators) {
    m_AllAnimators = std::move(animators);
    m_UnusedAnimators.clear();
}

engine::Ref<MeshAnimator> MeshAnimatorPool::NextAnimator() {
    if (m_AllAnimators.empty()) return {};
    if (m_UnusedAnimators.empty()) m_UnusedAnimators = m_AllAnimators;
    if (m_UnusedAnimators.size() == 1) {
        // The last of a round: refill at once without it, so the next round cannot repeat it.
        engine::Ref<MeshAnimator> taken = m_UnusedAnimators.front();
        m_UnusedAnimators = m_AllAnimators;
        auto it = std::find(m_UnusedAnimators.begin(), m_UnusedAnimators.end(), taken);
        if (it != m_UnusedAnimators.end()) m_UnusedAnimators.erase(it);
        return taken;
    }
    static std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, m_UnusedAnimators.size() - 1);
    size_t i = pick(rng);
    engine::Ref<MeshAnimator> taken = m_UnusedAnimators[i];
    m_UnusedAnimators.erase(m_UnusedAnimators.begin() + static_cast<long>(i));
    return taken;
}

} // namespace VumoMesh
