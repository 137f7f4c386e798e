// Fuzz target: the nature sandbox's animal template assets (AnimalTemplates::BuildText), as the
// registry's templates are read from the game's content, with no models, textures or sounds to be
// found; and the bones' and clip sounds' sections read onto a small rig of named bones. Properties
// checked: reading never fails hard; text that is not a JSON object gives no template, anything
// else a template named after a kind; every number the look keeps is finite and its sizes above 0;
// the tint is a colour; the bones' limits are finite; every swim paw is a paw.
#include "FuzzSupport.h"

#include "games/nature/behaviour/AnimalTemplates.h"
#include "games/nature/behaviour/AnimationSoundFx.h"
#include "games/nature/behaviour/Bones.h"
#include "games/nature/ecosystem/AnimalGameObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using namespace Feldra::Runtime::Nature;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void CheckLook(const AnimalGameObject& look) {
    for (float v : {look.Radius, look.OverViewScale, look.ZoomViewScale, look.Incandescent, look.PolarIncandescent,
                    look.VariantIncandescent, look.minAmbinenceSoundTime, look.maxAmbinenceSoundTime,
                    look.TeenageOverall, look.KidNeck})
        if (!Finite(v)) pipkin::fuzz::Fail("a look value that is no number");
    if (!(look.Radius > 0) || !(look.OverViewScale > 0) || !(look.ZoomViewScale > 0))
        pipkin::fuzz::Fail("a size that is not above 0");
    for (engine::Vector2 r : {look.HeadScaleRange, look.TailScaleRange, look.OverallScaleRange, look.LegsScaleRange,
                              look.NeckScaleRange, look.EarScaleRange})
        if (!Finite(r) || r.x <= 0 || r.y <= 0) pipkin::fuzz::Fail("a scale range that scales by nothing");
    for (float t : {0.0f, 0.37f, 1.0f}) {
        const engine::Color c = look.AnimalTintColor.Evaluate(t);
        if (!(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1))
            pipkin::fuzz::Fail("a tint that is no colour");
    }
}

// The bones' and clip sounds' readers on a rig of a few named bones.
void CheckBoneSections(const nlohmann::json& asset) {
    auto rig = engine::GameObject::Create("Rig");
    for (const char* name : {"Head", "TopHead", "Tail", "PawFL", "LegFL"})
        engine::GameObject::Create(name)->transform()->SetParent(rig->transform(), false);
    auto bones = rig->AddComponent<Bones>();
    auto fx = rig->AddComponent<AnimationSoundFx>();
    std::vector<std::string> problems;
    const nlohmann::json none = nlohmann::json::object();
    bones->ReadSettings(asset.is_object() && asset.contains("bones") ? asset["bones"] : none, problems);
    fx->ReadSettings(asset.is_object() && asset.contains("soundFx") ? asset["soundFx"] : none, problems);
    for (float v : {bones->MaxVerticalHeadRotation, bones->MaxHorizontalHeadRotation, bones->NeckForwardAngleCorrector,
                    bones->MAX_SURFACE_ROTATION})
        if (!Finite(v)) pipkin::fuzz::Fail("a bone limit that is no number");
    if (!Finite(bones->HeadBoneClamping) || !Finite(bones->TailBoneClamping)) pipkin::fuzz::Fail("a bad clamping");
    if (!(bones->MAX_SURFACE_ROTATION > 0)) pipkin::fuzz::Fail("no range of slopes");
    // The slope table stays a number for any slope.
    for (float slope : {-1e30f, -40.0f, 0.0f, 17.0f, 1e30f})
        if (!Finite(bones->LerpAngle(bones->HeadBoneClamping.x, bones->HeadBoneClamping.y, slope)))
            pipkin::fuzz::Fail("a slope offset that is no number");
    for (PawBones paw : fx->SwimPawOrder)
        if (static_cast<int>(paw) < 0 || static_cast<int>(paw) > 3) pipkin::fuzz::Fail("a swim paw that is no paw");
    engine::Object::Destroy(rig);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(pipkin::fuzz::Bytes(data, size));
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    AnimalTemplateSources nothing; // no models, looks or sounds to be found
    std::vector<std::string> problems;
    auto animal = AnimalTemplates::BuildText(text, nothing, problems);
    const bool object = !j.is_discarded() && j.is_object();
    if (static_cast<bool>(animal) != object) pipkin::fuzz::Fail("a template for no object, or none for one");
    if (!animal && problems.empty()) pipkin::fuzz::Fail("refused without a reason");
    if (animal) {
        auto look = animal->GetComponent<AnimalGameObject>();
        if (!look) pipkin::fuzz::Fail("a template without its look");
        if (animal->name() != Feldra::ToString(look->AnimalCategory)) pipkin::fuzz::Fail("named after no kind");
        CheckLook(*look);
        // A template never wakes: released as the template cache releases its own.
        AnimalTemplates::Release(animal);
    }
    if (!j.is_discarded()) CheckBoneSections(j);
    pipkin::fuzz::EndFrame();
    return 0;
}
