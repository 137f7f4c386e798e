// MeshAnimationCollection: the normalising setter and the name table.
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationCollection.h"

#include "framework/presentation/MeshAnimation/Mesh/Internal/ArrayUtil.h"

#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace VumoMesh {

// Keeps a list of animations that is loaded as links and resolved late. Deserialize only parks the
// links in m_Pending; the first read goes through ResolvePending, which hands the resolved array
// to SetAnimations for cleaning. The name table is built on demand from the cleaned array and
// dropped when that array changes.
void MeshAnimationCollection::ResolvePending() {
    if (!m_HasPending) return;
    m_HasPending = false;
    // Reading a stored collection normalises it, as loading one does.
    SetAnimations(MeshAnimationInternal::ResolveAll(m_Pending));
    m_Pending.clear();
}

const std::vector<engine::Ref<MeshAnimation>>& MeshAnimationCollection::Animations() {
    ResolvePending();
    return m_Animations;
}

void MeshAnimationCollection::SetAnimations(const std::vector<engine::Ref<MeshAnimation>>& animations) {
    // An explicit set overrules links still waiting; otherwise the next read would replace the new
    // array with the stored one.
    m_HasPending = false;
    auto cleaned = Internal::ArrayUtil::UniqueAndNotNull(animations);
    if (Internal::ArrayUtil::Equal(cleaned, m_Animations)) return;
    m_Animations = std::move(cleaned);
    // The table was built from the old array; the next Dictionary call builds it again.
    m_Dictionary.reset();
}

std::map<std::string, engine::Ref<MeshAnimation>> MeshAnimationCollection::Dictionary() {
    ResolvePending();
    if (!m_Dictionary) {
        m_Dictionary.emplace();
        for (const auto& a : m_Animations)
            if (a) m_Dictionary->emplace(a->name(), a); // the first of a name wins
    }
    return *m_Dictionary;
}

bool MeshAnimationCollection::Contains(const engine::Ref<MeshAnimation>& animation) {
    // The stored array holds no nones, so the answer is known without resolving any links.
    if (!animation) return false;
    ResolvePending();
    return std::find(m_Animations.begin(), m_Animations.end(), animation) != m_Animations.end();
}

void MeshAnimationCollection::Normalize() {
    ResolvePending();
    // The setter builds a separate cleaned array before it assigns, so passing the member itself
    // works.
    SetAnimations(m_Animations);
}

void MeshAnimationCollection::Deserialize(const nlohmann::json& json) {
    if (auto it = json.find("name"); it != json.end() && it->is_string()) SetName(it->get<std::string>());
    m_Pending = MeshAnimationInternal::LinksFromJson<MeshAnimation>(json, "m_Animations");
    m_HasPending = true;
}

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterMeshAnimationCollection() { engine::TypeRegistry::Register<MeshAnimationCollection>(); }

} // namespace VumoMesh
