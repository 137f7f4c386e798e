// The straight roll as shader values (RollingCylinderMaterialSubComponent.h).
#include "games/sushi/tools/rolling/RollingCylinderMaterialSubComponent.h"

#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <string>

namespace Maroki {

// Switches a straight roll on in the sheets' materials, moves it along and clears it again; the
// vertices are left to the shader. InitMaterial turns the keyword on and writes what holds for the
// whole roll: circumference, radius, sheet plane and start plane. RollMaterial then rewrites what
// changes as the fold travels: its plane and axis, the centre and the raised spots. It touches
// neither keyword nor radius, so InitMaterial has to come first. ResetMaterial ends the roll. The
// property ids are the state these calls share, and they belong to no particular renderer.
const engine::Vector3 RollingCylinderMaterialSubComponent::BULDGE_INFO_RESET{0.0f, 0.0f, 1.0f};

// The strings are a contract with the shader and have to match its property names letter for
// letter, so a spelling changed here alone would cut the value off. The slot names run from
// "_RollingBuldge0_pos" to "_RollingBuldge3_pos", and likewise for "_info".
void RollingCylinderMaterialSubComponent::Init() {
    using engine::Shader;
    _rollingPlaneID = Shader::PropertyToID("_RollingPlane");
    _rollingAxisID = Shader::PropertyToID("_RollingAxis");
    _rollingCircumferenceID = Shader::PropertyToID("_RollingCircumference");
    _rollingRadiusId = Shader::PropertyToID("_RollingRadius");
    _noriPlaneID = Shader::PropertyToID("_NoriPlane");
    _startPlaneID = Shader::PropertyToID("_StartPlane");
    _ditanceToRadiusBezierID = Shader::PropertyToID("_DitanceToRadiusBezier");
    _distanceDividerID = Shader::PropertyToID("_DistanceDivider");
    _rollingCenterID = Shader::PropertyToID("_CenterPos");
    for (int i = 0; i < BULDGE_SLOTS; ++i) {
        _rollingBuldgesPosIDs[i] = Shader::PropertyToID("_RollingBuldge" + std::to_string(i) + "_pos");
        _rollingBuldgesInfoIDs[i] = Shader::PropertyToID("_RollingBuldge" + std::to_string(i) + "_info");
    }
    _ready = true;
}

// Until the lookup has run the ids are all 0, and every value would be written to the same
// property.
void RollingCylinderMaterialSubComponent::EnsureIds() {
    if (!_ready) Init();
}

void RollingCylinderMaterialSubComponent::InitMaterials(const RollingDataContainer& rollingData,
                                                        const engine::Vector3& rollingLocalPos,
                                                        const engine::Vector3& rollingLocalAxis,
                                                        const engine::Vector3& rollingLocalDirection,
                                                        const engine::Vector3& startLocalPos,
                                                        float rollingLocalCircumference, float rollingLocalRadius) {
    // A null renderer is passed over, so one lost sheet does not stop the others from being set
    // up.
    for (const auto& renderer : rollingData.meshRenderers)
        if (renderer)
            InitMaterial(rollingData, *renderer, rollingLocalPos, rollingLocalAxis, rollingLocalDirection,
                         startLocalPos, rollingLocalCircumference, rollingLocalRadius);
}

// Root-space input goes through the world into the renderer's space, because sheets may be posed
// and scaled differently from the root. Without a root or a material nothing is written and the
// keyword stays as it was.
void RollingCylinderMaterialSubComponent::InitMaterial(
    const RollingDataContainer& rollingData, engine::MeshRenderer& meshRenderer, const engine::Vector3& rollingLocalPos,
    const engine::Vector3& rollingLocalAxis, const engine::Vector3& rollingLocalDirection,
    const engine::Vector3& startLocalPos, float rollingLocalCircumference, float rollingLocalRadius) {
    EnsureIds();
    const auto& root = rollingData.rollingRoot;
    auto material = meshRenderer.material();
    if (!root || !material) return;
    const engine::Transform& own = *meshRenderer.transform();
    // A length along the root's up, measured in the renderer's space.
    const auto upLength = [&](float length) {
        return glm::length(own.InverseTransformVector(root->TransformVector(engine::Vector3(0.0f, length, 0.0f))));
    };
    // Shared by the fold's plane and the start plane, which are therefore parallel and differ only
    // in the point they pass through.
    const engine::Vector3 direction = root->TransformDirection(rollingLocalDirection);
    material->EnableKeyword(ROLLING_ON_KEYWORD);
    material->SetFloat(_rollingCircumferenceID, upLength(rollingLocalCircumference));
    material->SetFloat(_rollingRadiusId, upLength(rollingLocalRadius));
    // This normal is already a world direction, unlike the rolling direction, so it must not go
    // through the root again.
    material->SetVector(_noriPlaneID,
                        RollingUtils::ConstructLocalPlane(rollingData.surfacePlane.normal, root->position(), own));
    material->SetVector(_ditanceToRadiusBezierID, {1.0f, 1.0f, 1.0f, 1.0f});
    material->SetFloat(_distanceDividerID, upLength(RollingUtils::DISTANCE_DIVIDER));
    material->SetVector(_rollingPlaneID,
                        RollingUtils::ConstructLocalPlane(direction, root->TransformPoint(rollingLocalPos), own));
    material->SetVector(_rollingAxisID,
                        {own.InverseTransformDirection(root->TransformDirection(rollingLocalAxis)), 0.0f});
    material->SetVector(_startPlaneID,
                        RollingUtils::ConstructLocalPlane(direction, root->TransformPoint(startLocalPos), own));
    // Hands the edited material back as the shared one, which is also the one
    // CanBeRolledWithMaterials looks at.
    meshRenderer.SetSharedMaterial(material);
}

void RollingCylinderMaterialSubComponent::RollMaterials(const RollingDataContainer& rollingData,
                                                        const std::vector<RollingBuldge>* buldges,
                                                        const engine::Vector3& rollingLocalPos,
                                                        const engine::Vector3& rollingLocalAxis,
                                                        const engine::Vector3& rollingLocalDirection,
                                                        const engine::Vector3& centerLocalPos) {
    for (const auto& renderer : rollingData.meshRenderers)
        if (renderer)
            RollMaterial(rollingData, *renderer, rollingLocalPos, rollingLocalAxis, rollingLocalDirection,
                         centerLocalPos, buldges);
}

// Each value written here replaces the last one, so calls do not add up and a skipped step does no
// lasting harm. The positions are in the root's space, as for InitMaterial.
void RollingCylinderMaterialSubComponent::RollMaterial(
    const RollingDataContainer& rollingData, engine::MeshRenderer& meshRenderer, const engine::Vector3& rollingLocalPos,
    const engine::Vector3& rollingLocalAxis, const engine::Vector3& rollingLocalDirection,
    const engine::Vector3& centerLocalPos, const std::vector<RollingBuldge>* buldges) {
    EnsureIds();
    const auto& root = rollingData.rollingRoot;
    auto material = meshRenderer.material();
    if (!root || !material) return;
    const engine::Transform& own = *meshRenderer.transform();
    material->SetVector(_rollingPlaneID,
                        RollingUtils::ConstructLocalPlane(root->TransformDirection(rollingLocalDirection),
                                                          root->TransformPoint(rollingLocalPos), own));
    material->SetVector(_rollingAxisID,
                        {own.InverseTransformDirection(root->TransformDirection(rollingLocalAxis)), 0.0f});
    material->SetVector(_rollingCenterID, {own.InverseTransformPoint(root->TransformPoint(centerLocalPos)), 0.0f});
    // The renderer-space length of one root unit along up; it converts all three parts of a raised
    // spot's info alike.
    const float s = glm::length(own.InverseTransformVector(root->TransformVector(engine::Vector3(0.0f, 1.0f, 0.0f))));
    // With no list no slot is used; with six spots the first four are shown and the rest dropped.
    const int used = buldges ? std::min(static_cast<int>(buldges->size()), BULDGE_SLOTS) : 0;
    for (int i = 0; i < BULDGE_SLOTS; ++i) {
        if (i < used) {
            const RollingBuldge& b = (*buldges)[static_cast<size_t>(i)];
            material->SetVector(_rollingBuldgesPosIDs[i],
                                {own.InverseTransformPoint(root->TransformPoint(b.projectedPos)), 0.0f});
            material->SetVector(_rollingBuldgesInfoIDs[i], {b.info() * s, 0.0f});
        } else {
            // Unused slots are cleared on every call. If the list shrinks from three spots to one,
            // slots 1 and 2 would otherwise go on showing the old ones.
            material->SetVector(_rollingBuldgesPosIDs[i], engine::Vector4(0.0f));
            material->SetVector(_rollingBuldgesInfoIDs[i], {BULDGE_INFO_RESET, 0.0f});
        }
    }
    meshRenderer.SetSharedMaterial(material);
}

void RollingCylinderMaterialSubComponent::ResetMaterials(const RollingDataContainer* rollingData) {
    if (!rollingData) return;
    for (const auto& renderer : rollingData->meshRenderers)
        if (renderer) ResetMaterial(*renderer);
}

// Needs no rolling root, so it also works once the root is gone. Circumference, radius, sheet
// plane, curve values and divider keep their last values; the next InitMaterial writes them anew.
void RollingCylinderMaterialSubComponent::ResetMaterial(engine::MeshRenderer& meshRenderer) {
    EnsureIds();
    auto material = meshRenderer.material();
    if (!material) return;
    const engine::Vector4 zero(0.0f);
    material->SetVector(_rollingPlaneID, zero);
    material->SetVector(_rollingAxisID, zero);
    material->SetVector(_startPlaneID, zero);
    material->SetVector(_rollingCenterID, zero);
    for (int i = 0; i < BULDGE_SLOTS; ++i) {
        material->SetVector(_rollingBuldgesPosIDs[i], zero);
        // The info goes back to (0, 0, 1), not to zero, the same value RollMaterial gives an
        // unused slot.
        material->SetVector(_rollingBuldgesInfoIDs[i], {BULDGE_INFO_RESET, 0.0f});
    }
    material->DisableKeyword(ROLLING_ON_KEYWORD);
    meshRenderer.SetSharedMaterial(material);
}

// Asks by name and not by id, so it can be called on a const object before Init has run. The one
// property stands for the whole set; the others are not checked. No material means no.
bool RollingCylinderMaterialSubComponent::CanBeRolledWithMaterials(const engine::MeshRenderer& meshRenderer) const {
    const auto material = meshRenderer.sharedMaterial();
    return material && material->HasProperty("_RollingPlane");
}

} // namespace Maroki
