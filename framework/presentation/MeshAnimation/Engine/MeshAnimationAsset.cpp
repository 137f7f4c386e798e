// MeshAnimationAsset: frames, boxes and the JSON form.
#include "framework/presentation/MeshAnimation/Engine/MeshAnimationAsset.h"

#include "framework/presentation/MeshAnimation/internal/JsonRead.h"

#include "engine/core/TypeOf.h"

namespace VumoEngine {

// Holds an animation's frames as links and resolves them to meshes on request. Bounds and crop are
// stored values: they come from the JSON or from the Recalculate methods, and SetMeshes leaves
// them as they were. After changing the frames, call both Recalculate methods to bring the boxes
// up to date.
std::vector<engine::Ref<MeshAsset>> MeshAnimationAsset::Meshes() const {
    return MeshAnimationInternal::ResolveAll(m_Meshes);
}

void MeshAnimationAsset::SetMeshes(const std::vector<engine::Ref<MeshAsset>>& meshes) {
    m_Meshes = MeshAnimationInternal::LinksOf(meshes);
}

float MeshAnimationAsset::Interval() const {
    // Guards the division below, so an animation without frames has an interval of 0.
    if (m_Meshes.empty()) return 0.0f;
    // The count is of stored links, including any that resolve to no mesh; a duration of 2 over 50
    // links gives 0.04.
    return m_Duration / static_cast<float>(m_Meshes.size());
}

void MeshAnimationAsset::RecalculateBounds() {
    engine::Bounds b; // the empty box at the origin
    for (const auto& frame : Meshes()) {
        // A link that yields no mesh adds nothing to the box.
        if (!frame) continue;
        engine::Bounds fb = frame->Bounds();
        // Two opposite corners are enough to enclose an axis-aligned box.
        b.Encapsulate(fb.min());
        b.Encapsulate(fb.max());
    }
    m_Bounds = b;
}

void MeshAnimationAsset::RecalculateCrop() {
    engine::Bounds b;
    for (const auto& frame : Meshes()) {
        if (!frame) continue;
        engine::Bounds fc = frame->Crop();
        // Depth is dropped here because the crop is a flat rectangle in x and y.
        b.Encapsulate(engine::Vector3(fc.min().x, fc.min().y, 0.0f));
        b.Encapsulate(engine::Vector3(fc.max().x, fc.max().y, 0.0f));
    }
    b.center.z = 0.0f;
    b.extents.z = 0.0f;
    m_Crop = b;
}

void MeshAnimationAsset::Deserialize(const nlohmann::json& json) {
    using namespace MeshAnimationInternal;
    m_AnchorPoint = Vector2Field(json, "m_AnchorPoint");
    auto audio = json.find("m_Audio");
    // The audio is optional: a missing key leaves an empty link and replaces any earlier one.
    m_Audio = audio == json.end() ? AssetLink<MeshAudioAsset>() : AssetLink<MeshAudioAsset>::FromJson(*audio);
    m_Bounds = BoundsField(json, "m_Bounds");
    m_ContentSize = Vector2Field(json, "m_ContentSize");
    m_Crop = BoundsField(json, "m_Crop");
    m_Duration = FloatField(json, "m_Duration");
    m_Meshes = LinksFromJson<MeshAsset>(json, "m_Meshes");
}

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterMeshAnimationAsset() { engine::TypeRegistry::Register<MeshAnimationAsset>(); }

} // namespace VumoEngine
