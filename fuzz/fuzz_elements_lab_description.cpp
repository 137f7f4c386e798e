// Fuzz target: the elements lab's element description content file as its reader takes it
// (BlobDescription::FromJsonText, the reader behind "Elements/<symbol>.asset"). Properties checked:
// reading never fails hard; an accepted description has its counts in what the bodies and the
// creature mesh hold, only safe keys, rule targets that are plain symbols, rule percents and times
// above 0; and its rest outline has exactly Edges points.
#include "FuzzSupport.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/kit/ScopedAssets.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

void CheckDescriptionKey(const std::string& key, const char* field) {
    if (!key.empty() && !Zintra::ScopedAssets::IsSafeKey(key))
        pipkin::fuzz::Fail(std::string("an unsafe key was kept in ") + field);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Zintra;
    std::string error;
    auto d = BlobDescription::FromJsonText(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!d) return 0;
    const int maxEdges =
        d->ShapeType == BlobShapeType::BLOB ? BlobDescription::kMaxBlobEdges : BlobDescription::kMaxGasEdges;
    if (d->Edges < BlobDescription::kMinEdges || d->Edges > maxEdges) pipkin::fuzz::Fail("Edges out of range");
    if (d->GasTailCount < 0 || d->GasTailCount > BlobDescription::kMaxGasTail)
        pipkin::fuzz::Fail("GasTailCount out of range");
    CheckDescriptionKey(d->ShapeMesh, "ShapeMesh");
    CheckDescriptionKey(d->GasParticleSystem, "GasParticleSystem");
    CheckDescriptionKey(d->GasTail, "GasTail");
    CheckDescriptionKey(d->FaceTemplate, "FaceTemplate");
    CheckDescriptionKey(d->Voice, "Voice");
    CheckDescriptionKey(d->Texture, "Texture");
    for (const auto& key : d->AttachedObjects) CheckDescriptionKey(key, "AttachedObjects");
    for (const auto& o : d->OutgrowthInstances) CheckDescriptionKey(o.outgrowth, "OutgrowthInstances");
    for (const auto& e : d->evos) {
        if (!e.TargetDescription.empty() && BlobDescription::DescriptionKey(e.TargetDescription).empty())
            pipkin::fuzz::Fail("a rule target that is not a symbol was kept");
        if (!(e.Percent > 0.0f) || !(e.Time > 0.0f)) pipkin::fuzz::Fail("a rule with a percent or time not above 0");
    }
    std::vector<engine::Vector2> path;
    d->CreatePath(path);
    if (path.size() != static_cast<size_t>(d->Edges)) pipkin::fuzz::Fail("the outline does not have Edges points");
    (void)d->Radius();
    return 0;
}
