// Label: the shared 3D text renderer of the overlay.
#include "devtools/Label.h"

#include "engine/io/ProcessState.h"

#include <memory>

namespace VumoDebug {

namespace {
std::unique_ptr<TextRenderer>& Shared() {
    static auto* renderer = new std::unique_ptr<TextRenderer>();
    return *renderer;
}
const bool kLabelReset = engine::ProcessState::Register(engine::ProcessState::Stage::Objects,
                                                        "devtools: the 3D text renderer", [] { Label::Reset(); });
} // namespace

void Label::Draw(const std::string&, const engine::Vector3&) {}
void Label::Draw(const std::string&, const engine::Vector3&, const engine::Color&, float) {}
void Label::Draw(const std::string&, const engine::Matrix4x4&, const engine::Color&) {}

TextRenderer& Label::DebugTextRenderer() {
    auto& r = Shared();
    if (!r) r = std::make_unique<TextRenderer>(FontSize);
    return *r;
}

void Label::Reset() { Shared().reset(); }

} // namespace VumoDebug
