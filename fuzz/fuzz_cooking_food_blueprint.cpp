// Fuzz target: the kitchen's food blueprint content file as its reader takes it
// (FoodBlueprint::FromJsonText). Properties checked: reading never fails hard; an accepted
// blueprint has a kind of food, only safe keys, at most kMaxTrashParts trash parts and finite
// colours and numbers; a piece built from it (no meshes in the fuzz process) gives a juice colour
// with its alpha in 0..1 or none.
#include "FuzzSupport.h"

#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodInstance.h"

#include <cmath>
#include <string>

namespace {

void CheckKey(const std::string& key, const char* field) {
    if (!key.empty() && !Brasko::FoodBlueprint::IsSafeKey(key))
        pipkin::fuzz::Fail(std::string("an unsafe key was kept in ") + field);
}

void CheckColour(const engine::Color& c, const char* field) {
    if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a))
        pipkin::fuzz::Fail(std::string("a colour that is not finite was kept in ") + field);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Brasko;
    std::string error;
    auto b = FoodBlueprint::FromJsonText(pipkin::fuzz::Bytes(data, size), error);
    if (!b) return 0;
    const auto kind = static_cast<int>(b->Type);
    if (kind < 0 || kind >= kFoodTypeCount) pipkin::fuzz::Fail("a kind outside the kinds of food was kept");
    for (const auto* key :
         {&b->Texture, &b->BakedTexture, &b->FryedTexture, &b->DeepFryedTexture, &b->DisplayMesh, &b->HullMesh})
        CheckKey(*key, "a texture or mesh");
    if (static_cast<int>(b->TrashBlueprints.size()) > FoodBlueprint::kMaxTrashParts)
        pipkin::fuzz::Fail("more trash parts than a food may have were kept");
    for (const auto& key : b->TrashBlueprints) CheckKey(key, "TrashBlueprints");
    for (const auto* c : {&b->BoiledColor, &b->BoilColor, &b->SliceColor, &b->SliceBoiledColor, &b->SliceFryedColor,
                          &b->SliceBakedColor, &b->SliceDeepFryedColor, &b->LiquidColor, &b->LiquidBoiledColor,
                          &b->LiquidFryedColor, &b->LiquidBakedColor, &b->LiquidDeepFryedColor})
        CheckColour(*c, "a colour field");
    for (float v : {b->RimThreshold, b->RimStrength, b->Squishiness, b->PhysicalSquishiness, b->Fartability,
                    b->TrashOriginOffset.x, b->TrashOriginOffset.y, b->TrashOriginOffset.z})
        if (!std::isfinite(v)) pipkin::fuzz::Fail("a number that is not finite was kept");
    // Nothing in the fuzz process's scope answers the keys: no mesh, no trash parts load.
    b->SetTrashBlueprints({});
    auto piece = FoodInstance::Create(b, 1, true);
    piece->Fryed = 0.5f;
    if (auto juice = piece->RootGetLiquidColor(); juice && !(juice->a >= 0.0f && juice->a <= 1.0f))
        pipkin::fuzz::Fail("a juice alpha outside 0..1");
    (void)piece->GetSliceColor();
    piece->ReleaseTree();
    return 0;
}
