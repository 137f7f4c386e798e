// MeshAnimationCollection: a named set of layered animations. The stored array is kept free of
// nones and repeats; the name table maps each asset name to the first animation of that name.
// Stored as a configuration object ("$type": "VumoMesh.MeshAnimationCollection") whose
// "m_Animations" are asset links, resolved when the collection is first used.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimation.h"
#include "framework/presentation/MeshAnimation/internal/AssetLink.h"

#include "engine/core/ScriptableObject.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VumoMesh {

class FRAMEWORK_PRESENTATION_API MeshAnimationCollection : public engine::ScriptableObject {
public:
    const std::vector<engine::Ref<MeshAnimation>>& Animations();
    // Drops nones and repeats; an array equal to the stored one changes nothing (and keeps the
    // name table).
    void SetAnimations(const std::vector<engine::Ref<MeshAnimation>>& animations);
    // A fresh copy of the name table.
    std::map<std::string, engine::Ref<MeshAnimation>> Dictionary();
    bool Contains(const engine::Ref<MeshAnimation>& animation);
    // Passes the stored array through the setter again.
    void Normalize();

    void Deserialize(const nlohmann::json& json) override;

private:
    void ResolvePending();

    std::vector<engine::Ref<MeshAnimation>> m_Animations;
    std::optional<std::map<std::string, engine::Ref<MeshAnimation>>> m_Dictionary;
    std::vector<MeshAnimationInternal::AssetLink<MeshAnimation>> m_Pending;
    bool m_HasPending = false;
};

} // namespace VumoMesh
