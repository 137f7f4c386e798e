// The kitchen's food model: the kinds of food and their tastes, the authored blueprint of a kind,
// the food instance a child plays with (one per piece, wherever it lies), and its two faces: the
// table food, a 2-D body on the current station's table, and the tray food, its picture on the
// tray while it waits there. An instance has at most one of the two at a time.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Mesh;
class Rigidbody2D;
class CircleCollider2D;
class MeshRenderer;
class Material;
} // namespace engine

namespace Maroki {

enum class FoodType {
    None = 0,
    TRASH = 1,
    TUNA = 2,
    TUNA_FILET = 3,
    NORI_SHEET = 4,
    BREAD_SHEET = 5,
    LEAF_SHEET = 6,
    TOFU_SHEETS = 7,
    RED_CHILI = 8,
    YELLOW_CHILI = 9,
    OCTOPUS = 10,
    CUCUMBER = 11,
    WATERMELON = 12,
    SPRING_ONION = 13,
    PLUM = 14,
    RICE = 15,
    STRAWBERRY = 16,
    POTATO = 17,
    SWEET_POTATO = 18,
    TOMATO = 19,
    SALMON = 20,
    AVOCADO = 21,
    TOFU = 22,
    SALAMI = 23,
    SHRIMP = 24,
    MUSHROOM = 25,
    LETTUCE = 26,
    BEEF = 27,
    CARROT = 28,
    URCHIN = 29,
    ASPARAGUS = 30,
    RADDISH = 31,
    CANDY_CANE = 32,
    GINGER = 33,
    URCHIN_SHELL = 34,
    SQUID = 35,
};
GAMES_SUSHI_API const char* ToString(FoodType type);

enum class FoodEffect { None = 0, Spicy = 1, Sour = 2, Salt = 3, Warm = 4, Burnt = 5 };
inline constexpr int kFoodEffectCount = 6;

struct FoodAffectance {
    static constexpr float FOOD_AFFECTANCE_MAX = 20.0f;
    FoodEffect foodEffect = FoodEffect::None;
    float amount = 0.0f;
};

// One kind of food as authored: its look, its body and its tastes.
struct GAMES_SUSHI_API FoodBlueprint {
    FoodType Type = FoodType::None;
    std::string modelName; // the built model drawn for it ("Models/<name>.mesh")
    engine::Ref<engine::Mesh> DisplayMesh;
    engine::Color color{1, 1, 1, 1}; // the stand-in's colour while the model is not there
    float radius = 0.3f;             // of its round body
    float mass = 0.2f;
    float soundVolume = 1.0f; // its behaviour settings' volume and pitch offset for its sounds
    float soundPitch = 0.0f;
    std::vector<FoodAffectance> foodAffectanceWhole;
    std::vector<FoodAffectance> foodAffectancePiece;
    // The small bits it scatters as it is eaten; none authored: small copies of itself.
    std::vector<engine::Ref<engine::Mesh>> particleBitMeshes;
};

class Food;
class TrayFood;

// A condiment shaken over the foods (salt, sauces, seeds...).
class GAMES_SUSHI_API Condiment {
public:
    enum class CondimentType {
        None = 0,
        Salt = 1,
        Pepper = 2,
        SoySauce = 3,
        Wasabi = 4,
        Ketchup = 5,
        Sprinkles = 6,
        Mayo = 7,
        SesamSeeds = 8,
        Lemon = 9,
        Roe = 10,
        ChoclateSause = 11,
        HotSauce = 12,
        DressingSauce = 13,
    };
    CondimentType type = CondimentType::None;
};

// A piece of food, wherever it lies. Plain data; the manager owns the instances.
class GAMES_SUSHI_API FoodInstance {
public:
    std::shared_ptr<const FoodBlueprint> blueprint;
    std::vector<FoodType> rememberedFoodTypes;
    bool destroyOnCut = false;
    bool isCut = false;
    engine::Ref<engine::Mesh> displayMesh;
    float friedFactor = 0.0f; // 0.95 or more counts as burned
    int cutPiecesGroupID = 0;
    float lastInteractionTime = 0.0f;
    // What condiments added to it, per effect.
    std::array<float, kFoodEffectCount> condimentAmounts{};

    // Its table food (none while it lies on the tray) and its tray food (none while it is out).
    engine::WeakRef<Food> sceneFood;
    engine::WeakRef<TrayFood> trayFood;

    bool IsBurned() const { return friedFactor >= 0.95f; }
    FoodType type() const { return blueprint ? blueprint->Type : FoodType::None; }
    // One entry per effect, at the effect's position: condiments plus the blueprint's amounts
    // (whole or cut). Nothing stored changes, so calls repeat.
    std::vector<FoodAffectance> GetFoodAffectances() const;
    // None: the foods of this floor have no attachment points yet.
    std::unique_ptr<std::vector<FoodInstance*>> GetAttachedFoodInstances() const { return nullptr; }
};

class SceneFoodDragger;
class ShadowOfFood;

// A food in a scene: the table food and, later, the plating food.
class GAMES_SUSHI_API SceneFood : public engine::Component {
public:
    SceneFood() = default;
    SceneFood(const SceneFood& o) : engine::Component(o) {}

    std::shared_ptr<FoodInstance> foodInstance;
    SceneFoodDragger* dragger = nullptr;
    ShadowOfFood* shadow = nullptr;
};

// The table food: a round 2-D body lying on the station's table.
class GAMES_SUSHI_API Food : public SceneFood {
public:
    Food() = default;
    Food(const Food& o) : SceneFood(o) {}

    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::CircleCollider2D> circle;
    engine::Ref<engine::MeshRenderer> renderer;
    // Told of each 2-D hit (the manager's food sounds and the pan listen).
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // A food that goes is forgotten by its instance.
    void OnDestroy() override;
    // Ready to follow the view into another station: it stops moving.
    void PrepareForStationTransition();
    // Tints the food toward brown as it fries.
    void ApplyFried();
};

// The tray food: the food's picture on a tray spot.
class GAMES_SUSHI_API TrayFood : public engine::Component {
public:
    TrayFood() = default;
    TrayFood(const TrayFood& o) : engine::Component(o) {}

    std::shared_ptr<FoodInstance> foodInstance;
    int spot = -1;
    void OnDestroy() override;
};

// Tints a food's own material toward a warm dark brown as it fries (0 raw, 1 burned).
GAMES_SUSHI_API void ApplyFriedTint(engine::MeshRenderer& renderer, float friedFactor);

// Puts the food's look under `go`: the built model when there is one, else a round stand-in in its
// colour. Returns the renderer.
// The food's look: its display mesh, else its built model, else a round stand-in of its colour.
GAMES_SUSHI_API engine::Ref<engine::Mesh> FoodLookMesh(const FoodBlueprint& blueprint);
GAMES_SUSHI_API engine::Ref<engine::MeshRenderer> AddFoodLook(const engine::Ref<engine::GameObject>& go,
                                                              const FoodBlueprint& blueprint);

} // namespace Maroki
