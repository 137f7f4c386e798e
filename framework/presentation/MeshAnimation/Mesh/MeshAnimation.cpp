// MeshAnimation: setters that store only changes, the locking path, lookups and the JSON form.
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimation.h"

#include "framework/presentation/MeshAnimation/Mesh/Internal/ArrayUtil.h"
#include "framework/presentation/MeshAnimation/internal/JsonRead.h"
#include "framework/presentation/MeshAnimation/internal/VersionClock.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/TypeOf.h"

namespace VumoMesh {

namespace {
// Keeps the data of a layered animation and answers bounds-checked lookups into it. SetFrames and
// SetLayers compare before storing and clear m_Version on a real change; ResetVersion then makes a
// new stamp, and a MeshAnimator compares that string with its own to decide whether to rebuild.
// Deserialize fills the fields directly instead of through the setters. The helper here decides
// when two vectors count as different.
bool Differs(const engine::Vector2& a, const engine::Vector2& b) {
    engine::Vector2 d = a - b;
    // The limit is on the squared length, so it stands for a distance of 0.00001: a move of 0.001
    // gives 0.000001 and is stored.
    return glm::dot(d, d) >= 1e-10f;
}
} // namespace

void MeshAnimation::SetAnchorPoint(const engine::Vector2& v) {
    if (Differs(m_AnchorPoint, v)) m_AnchorPoint = v;
}

std::string MeshAnimation::AssetBundlePath() {
    // The lock is set even while the path is still empty, so a read before the first set makes
    // that set throw.
    m_AssetBundlePathLocked = true;
    return m_AssetBundlePath;
}

void MeshAnimation::SetAssetBundlePath(const std::string& path) {
    if (m_AssetBundlePathLocked) throw VumoCore::InvalidOperationException("AssetBundlePath is locked.");
    m_AssetBundlePath = path;
    m_AssetBundlePathLocked = true;
}

void MeshAnimation::SetContentSize(const engine::Vector2& v) {
    if (Differs(m_ContentSize, v)) m_ContentSize = v;
}

void MeshAnimation::SetFrames(std::vector<MeshAnimationFrame> frames) {
    // Returning early keeps m_Version, so players built for these frames do not rebuild.
    if (Internal::ArrayUtil::Equal(m_Frames, frames)) return;
    m_Frames = std::move(frames);
    m_Version.clear();
}

void MeshAnimation::SetFramesPerSecond(int32_t fps) { m_FramesPerSecond = fps; }

void MeshAnimation::SetLayers(std::vector<MeshAnimationLayer> layers) {
    if (Internal::ArrayUtil::Equal(m_Layers, layers)) return;
    m_Layers = std::move(layers);
    m_Version.clear();
}

void MeshAnimation::SetPixelsPerMeter(int32_t ppm) { m_PixelsPerMeter = ppm; }

void MeshAnimation::SetVersion(const std::string& version) { m_Version = version; }

float MeshAnimation::Duration() const {
    // The casts keep the fraction: 25 frames at 10 per second last 2.5 seconds, not 2.
    return static_cast<float>(m_Frames.size()) / static_cast<float>(m_FramesPerSecond);
}

float MeshAnimation::MetersPerPixel() const { return 1.0f / static_cast<float>(m_PixelsPerMeter); }

const MeshAnimationFrame* MeshAnimation::GetFrame(int frameIndex) const {
    // The check comes before the cast, which would turn -1 into a huge index. The pointer returned
    // leads into m_Frames and is no longer valid once the frames are replaced.
    if (frameIndex < 0 || frameIndex >= FrameCount()) return nullptr;
    return &m_Frames[static_cast<size_t>(frameIndex)];
}

const MeshAnimationLayer* MeshAnimation::GetLayer(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= LayerCount()) return nullptr;
    return &m_Layers[static_cast<size_t>(layerIndex)];
}

engine::Ref<engine::Mesh> MeshAnimation::GetMesh(int frameIndex, int layerIndex) const {
    const MeshAnimationFrame* frame = GetFrame(frameIndex);
    return frame ? frame->GetMesh(layerIndex) : engine::Ref<engine::Mesh>();
}

engine::Ref<engine::Mesh> MeshAnimation::GetMesh(const engine::Ref<MeshAnimation>& animation, int frameIndex,
                                                 int layerIndex) {
    // MeshAnimator::JumpIn passes its animation on unchecked, so a missing one has to give an
    // empty mesh here.
    return animation ? animation->GetMesh(frameIndex, layerIndex) : engine::Ref<engine::Mesh>();
}

void MeshAnimation::ResetVersion() {
    // The time part tells apart two versions with equal name and counts: "walk" with 3 layers and
    // 24 frames starts with "walk_3_24_".
    m_Version = name() + "_" + std::to_string(LayerCount()) + "_" + std::to_string(FrameCount()) + "_" +
                std::to_string(MeshAnimationInternal::LocalMillisecondsSinceYearOne());
}

void MeshAnimation::Deserialize(const nlohmann::json& json) {
    using namespace MeshAnimationInternal;
    using VumoCore::internal::ArrayField;
    if (auto it = json.find("name"); it != json.end() && it->is_string()) SetName(it->get<std::string>());
    // Direct assignment matters: SetAssetBundlePath would throw on a locked object and always lock
    // the path, and SetFrames could clear the version.
    m_AnchorPoint = Vector2Field(json, "m_AnchorPoint");
    m_AssetBundlePath = VumoCore::internal::StringField(json, "m_AssetBundlePath");
    m_AssetBundlePathLocked = VumoCore::internal::BoolField(json, "m_AssetBundlePathLocked");
    m_ContentSize = Vector2Field(json, "m_ContentSize");
    // Emptied first, so loading into a used object replaces its frames instead of adding to them.
    m_Frames.clear();
    for (const auto& f : ArrayField(json, "m_Frames")) m_Frames.push_back(MeshAnimationFrame::FromJson(f));
    m_FramesPerSecond = VumoCore::internal::Int32Field(json, "m_FramesPerSecond");
    m_Layers.clear();
    for (const auto& l : ArrayField(json, "m_Layers")) m_Layers.push_back(MeshAnimationLayer::FromJson(l));
    m_PixelsPerMeter = VumoCore::internal::Int32Field(json, "m_PixelsPerMeter");
    m_Version = VumoCore::internal::StringField(json, "m_Version");
}

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterMeshAnimation() { engine::TypeRegistry::Register<MeshAnimation>(); }

} // namespace VumoMesh
