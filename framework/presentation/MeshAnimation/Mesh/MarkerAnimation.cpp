// MarkerAnimation: the frame track and its JSON form.
#include "framework/presentation/MeshAnimation/Mesh/MarkerAnimation.h"

#include "framework/presentation/MeshAnimation/Mesh/Internal/ArrayUtil.h"
#include "framework/presentation/MeshAnimation/internal/JsonRead.h"
#include "framework/presentation/MeshAnimation/internal/VersionClock.h"

#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/TypeOf.h"

namespace VumoMesh {

// Holds a marker's frame track, derives its duration and pixel size from the stored rates, and
// fills itself from JSON. Both rates are 0 until a setter or Deserialize supplies them, and the
// derived values need them to be non-zero.
void MarkerAnimation::SetFrames(std::vector<MarkerAnimationFrame> frames) {
    if (!Internal::ArrayUtil::Equal(m_Frames, frames)) m_Frames = std::move(frames);
}

// Divides as floats, so partial seconds survive: 36 frames at 24 per second give 1.5.
float MarkerAnimation::Duration() const {
    return static_cast<float>(m_Frames.size()) / static_cast<float>(m_FramesPerSecond);
}

float MarkerAnimation::MetersPerPixel() const { return 1.0f / static_cast<float>(m_PixelsPerMeter); }

MarkerAnimationFrame MarkerAnimation::FrameAt(int index) const {
    // The index is checked while still signed, because a negative one would become a huge position
    // in the cast below.
    if (index < 0 || index >= static_cast<int>(m_Frames.size())) return {};
    return m_Frames[static_cast<size_t>(index)];
}

void MarkerAnimation::ResetVersion() {
    // The time part makes versions differ between resets even when the name and frame count stay
    // the same; "Walk" with 12 frames starts with "Walk_12_".
    m_Version = name() + "_" + std::to_string(m_Frames.size()) + "_" +
                std::to_string(MeshAnimationInternal::LocalMillisecondsSinceYearOne());
}

void MarkerAnimation::Deserialize(const nlohmann::json& json) {
    using namespace MeshAnimationInternal;
    using namespace VumoCore::internal;
    // A missing or non-string name leaves the present name in place.
    if (auto it = json.find("name"); it != json.end() && it->is_string()) SetName(it->get<std::string>());
    m_Flip = static_cast<MarkerAnimationFlip>(Int32Field(json, "m_Flip"));
    // Cleared first, so reading into a filled object replaces its frames instead of appending to
    // them.
    m_Frames.clear();
    for (const auto& f : ArrayField(json, "m_Frames")) {
        MarkerAnimationFrame frame;
        frame.Active = BoolField(f, "Active");
        frame.Position = Vector2Field(f, "Position");
        frame.Rotation = FloatField(f, "Rotation");
        frame.Scale = Vector2Field(f, "Scale");
        frame.Skew = Vector2Field(f, "Skew");
        m_Frames.push_back(frame);
    }
    m_FramesPerSecond = Int32Field(json, "m_FramesPerSecond");
    m_PixelsPerMeter = Int32Field(json, "m_PixelsPerMeter");
    m_Version = StringField(json, "m_Version");
}

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterMarkerAnimation() { engine::TypeRegistry::Register<MarkerAnimation>(); }

} // namespace VumoMesh
