// FoodBlueprint: the authored description of one kind of food: its meshes, its textures per
// cooking state, its colours for cut faces and juice, its trash parts (peel, stalk, stone) and its
// kind. Every piece of food points to the blueprint it was made from and never changes it.
//
// The content file is JSON with the fields named as below, every field optional (a missing one
// keeps the value of a new blueprint, in brackets); colours are [r, g, b] or [r, g, b, a] floats,
// vectors [x, y] or [x, y, z], the kind by name ("CORN") or number (0..24):
//
//     { "$type": "Brasko.FoodBlueprint", "name": "Carrot", "Type": "CARROT",
//       "DisplayMesh": "Food/Carrot.mesh", "HullMesh": "Food/Carrot_hull.mesh",
//       "Texture": "Food/Textures/Carrot.png", "FryedTexture": "Food/Textures/Carrot_fried.png",
//       "TrashBlueprints": ["Food/CarrotStalk.asset"], "LiquidColor": [1, 0.5, 0, 1] }
//
//   Texture, BakedTexture, FryedTexture, DeepFryedTexture  texture keys [""]
//   BoiledColor [0, 0, 0, 0]; DisplayMesh, HullMesh  mesh keys [""]
//   RimThreshold [1.2], RimStrength [-0.2], Squishiness, PhysicalSquishiness, Fartability [0]
//   TrashObject, InnerTrash [false]; TrashOriginOffset [0, 0, 0]
//   TrashBlueprints  keys of further blueprints [[]]
//   BoilColorless [false], BoilColor [1, 1, 1, 1]
//   SliceColor [1, 1, 1, 1], UseComplexSlice [false], SliceBoiledColor [1, 1, 1, 1],
//   SliceFryedColor [1, 0, 0, 1], SliceBakedColor [1, 235/255, 4/255, 1], SliceDeepFryedColor [1, 0, 1, 1]
//   LiquidColor [0, 1, 1, 1], UseComplexLiquid [false], LiquidBoiledColor [1, 1, 1, 1],
//   LiquidFryedColor [1, 0, 0, 1], LiquidBakedColor [1, 235/255, 4/255, 1], LiquidDeepFryedColor [1, 0, 1, 1]
//   VerticalInsideOffset, VerticalInsideOffsetSize, HorizontalInsideOffset, HorizontalInsideOffsetSize [0, 0]
//   Type ["TRASH"]
//
// Keys name assets in the game's scope; a key with "..", a backslash, a colon or a leading
// separator is dropped. A value of the wrong kind, a number that is not finite and an unknown kind
// keep the new blueprint's value, each with a warning naming the blueprint and field. Meshes and
// trash blueprints load on first use; tests and tools may hand them in instead.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodEnums.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Mesh;
}

namespace Brasko {

class GAMES_COOKING_API FoodBlueprint : public engine::ScriptableObject {
public:
    // How deep trash parts may nest (a stone in a peel in a fruit ...); deeper ones are not built.
    static constexpr int kMaxTrashDepth = 4;
    // At most this many trash parts per blueprint are read.
    static constexpr int kMaxTrashParts = 16;

    std::string Texture;
    std::string BakedTexture;
    std::string FryedTexture;
    std::string DeepFryedTexture;
    engine::Color BoiledColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string DisplayMesh;
    std::string HullMesh;
    float RimThreshold = 1.2f;
    float RimStrength = -0.2f;
    float Squishiness = 0.0f;
    float PhysicalSquishiness = 0.0f;
    float Fartability = 0.0f;
    bool TrashObject = false;
    bool InnerTrash = false;
    engine::Vector3 TrashOriginOffset{0.0f};
    std::vector<std::string> TrashBlueprints;
    bool BoilColorless = false;
    engine::Color BoilColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color SliceColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool UseComplexSlice = false;
    engine::Color SliceBoiledColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color SliceFryedColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color SliceBakedColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    engine::Color SliceDeepFryedColor{1.0f, 0.0f, 1.0f, 1.0f};
    engine::Color LiquidColor{0.0f, 1.0f, 1.0f, 1.0f};
    bool UseComplexLiquid = false;
    engine::Color LiquidBoiledColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color LiquidFryedColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color LiquidBakedColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    engine::Color LiquidDeepFryedColor{1.0f, 0.0f, 1.0f, 1.0f};
    engine::Vector2 VerticalInsideOffset{0.0f};
    engine::Vector2 VerticalInsideOffsetSize{0.0f};
    engine::Vector2 HorizontalInsideOffset{0.0f};
    engine::Vector2 HorizontalInsideOffsetSize{0.0f};
    FoodType Type = FoodType::TRASH;

    FoodBlueprint() = default;
    FoodBlueprint(const FoodBlueprint&) = default;

    // The meshes, loaded from the game's scope on first use; null when none is named or it does
    // not load (logged once).
    engine::Ref<engine::Mesh> GetDisplayMesh() const;
    engine::Ref<engine::Mesh> GetHullMesh() const;
    void SetDisplayMesh(engine::Ref<engine::Mesh> mesh);
    void SetHullMesh(engine::Ref<engine::Mesh> mesh);
    // The trash parts in order, loaded on first use; a key that does not load is left out (logged).
    const std::vector<engine::Ref<FoodBlueprint>>& GetTrashBlueprints() const;
    void SetTrashBlueprints(std::vector<engine::Ref<FoodBlueprint>> parts);

    void Deserialize(const nlohmann::json& json) override;

    // A blueprint from its content file; null with `error` set when the text is not a blueprint.
    static engine::Ref<FoodBlueprint> FromJsonText(std::string_view text, std::string& error);
    // A blueprint from the game's scope; null (logged) when the key is not safe or nothing loads.
    static engine::Ref<FoodBlueprint> Load(std::string_view key);
    // Whether a key may name an asset: a relative path of plain names.
    static bool IsSafeKey(std::string_view key);

private:
    mutable engine::Ref<engine::Mesh> m_DisplayMesh;
    mutable engine::Ref<engine::Mesh> m_HullMesh;
    mutable bool m_DisplayMeshTried = false;
    mutable bool m_HullMeshTried = false;
    mutable std::vector<engine::Ref<FoodBlueprint>> m_Trash;
    mutable bool m_TrashResolved = false;
};

GAMES_COOKING_API void RegisterFoodBlueprint();

} // namespace Brasko
