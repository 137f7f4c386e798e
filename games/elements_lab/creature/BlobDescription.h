// BlobDescription: one element's authored description: its body form, size, springiness, colours,
// texture, face, voice, decorations, gas look and the rules by which it turns into other elements.
// The asset's name is the element's symbol; the game loads it from "Elements/<symbol>.asset" in
// its scope (Load below), and only for a symbol of plain letters, digits, '_' and '-' (a symbol
// with a path separator, "..", or anything else loads nothing).
//
// The content file is JSON, every field optional (a missing one keeps the value of a new asset,
// in brackets below), enums by name, colours as [r, g, b, a] floats in 0..1:
//
//     { "$type": "Zintra.BlobDescription", "name": "H",
//       "ShapeType": "BLOB", "Edges": 8, "Width": 1.0, "Height": 1.0, "AtomicNumber": 1,
//       "BlobColor": [0.55, 0.8, 1.0, 1.0], "Texture": "Textures/Elements/H.png",
//       "FaceTemplate": "Blob/Faces/Round", "Voice": "Blob/Voices/Small", "VoicePitch": 1.2,
//       "OutgrowthInstances": [ { "outgrowth": "Blob/Outgrowths/Spike", "position": [0.0, 1.0, 0.0],
//                                 "rotation": 0.0, "color": [0.0, 1.0, 1.0, 1.0] } ],
//       "evos": [ { "TargetDescription": "He", "Condition": "HEAT", "Percent": 0.5,
//                   "ChainEvo": true, "Secret": false, "Time": 1.0, "Range": 0.1 } ] }
//
// Fields (type [new asset]):
//   _0, DirtyDescription, _1          bool [false]   authoring group flags, read by nothing
//   ShapeType                         "BLOB" | "MESH" | "GAS" ["BLOB"]
//   Edges                             int [8]        BLOB: ring bones and outline points (3..24);
//                                                    GAS: cloud points (3..kMaxGasEdges)
//   Width, Height                     float [1, 1]   half extents of the rest outline
//   AtomicNumber                      int [-1]
//   _mesh                             bool [false]
//   ShapeMesh                         mesh key [""]  MESH: e.g. "Models/Elements/Fe.mesh"
//   MeshScale                         float [1]
//   SuperHeavyness                    float [0]      MESH: nonzero makes landings heavy
//   RotationFriction                  float [0]
//   _gas                              bool [false]
//   GasColor                          colour [0, 1, 0, 1]
//   GasParticleSystem, GasTail        template [""]  e.g. "Blob/Gas/Cloud" (key + ".prefab")
//   GasTailCount                      int [0]        0..kMaxGasTail
//   GasTailSpeed                      float [0.35]
//   GasTailMaxScale, GasTailMinScale  float [5, 0.4]
//   GasShineColor, GasShineSize       colour, float [1, 1, 1, 1], [1.5]
//   GasShadowColor, GasShadowOffset, GasShadowSize   colour, float, float [0, 0, 0, 1], [1], [4]
//   _blob                             bool [false]
//   Center                            float [0.5]    height of the widest point, 0 bottom, 1 top
//   TopScale, SideScale, BottomScale  float [1, 1, 1]  handle length factors of the outline
//   StickyLifeTime                    float [0]      seconds; 0 = no limit
//   StickyStrength                    float [0]      0 = not sticky
//   Core                              float [0.8]
//   _2                                bool [false]
//   FaceTemplate                      template [""]
//   FaceOffsetY                       float [0]
//   BlobColor                         colour [1, 0, 1, 1]
//   SmokeColor                        colour [0, 0, 0, 0]
//   Wet                               bool [false]
//   Floats                            bool [true]
//   Magnetic                          bool [false]
//   AttachedObjects                   list of templates [[]]
//   Voice                             template [""]  "" = the controller's default voice
//   VoicePitch                        float [1]
//   NoNameSound                       bool [false]
//   _3                                bool [false]
//   Friction, Restitution             float [0.1, 0]
//   MaxDensity                        float [0.2]
//   BlobStrength, BlobDamping         float [1.5, 1] spring frequency (Hz) and damping ratio
//   _4                                bool [false]
//   Texture                           texture key [""]  e.g. "Textures/Elements/H.png"
//   OutgrowthInstances                list of { outgrowth: template, position: [x, y, z],
//                                     rotation: degrees, color: colour [0, 1, 1, 1] } [[]]
//   evos                              list of rules, in priority order for ties [[]]:
//                                     { TargetDescription: symbol, Condition: "OFF" | "HEAT" |
//                                       "MOTION" | "COLD" | "VOLTAGE" | "MIXING" ["OFF"],
//                                       Percent [1], ChainEvo [false], Secret [false],
//                                       Time [1], Range [0.1] }
//
// References are keys in the game's scope: an object template ("template") by its path without
// the template suffix, a mesh or texture by its key as it stands; a key with "..", a backslash or
// a leading separator, like a rule's target that is not a plain symbol, is dropped with a warning.
// A value of the wrong kind keeps the new asset's value, an unknown enum name the default, a
// number out of its range is brought into it, each with a warning naming the element and field.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/BlobEvo.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Mesh;
}

namespace Zintra {

enum class BlobShapeType : int32_t { BLOB = 0, MESH = 1, GAS = 2 };

GAMES_ELEMENTS_LAB_API const char* ToString(BlobShapeType t);
inline void PrintTo(BlobShapeType t, std::ostream* os) { *os << ToString(t); }

// One decoration on the creature.
struct BlobOutgrowthInstance {
    std::string outgrowth; // template path
    engine::Vector3 position{0.0f};
    float rotation = 0.0f; // degrees
    engine::Color color{0.0f, 1.0f, 1.0f, 1.0f};
};

class GAMES_ELEMENTS_LAB_API BlobDescription : public engine::ScriptableObject {
public:
    static constexpr int kMinEdges = 3;
    static constexpr int kMaxBlobEdges = 24; // the creature mesh's size
    static constexpr int kMaxGasEdges = 64;
    static constexpr int kMaxGasTail = 64;

    bool _0 = false;
    bool DirtyDescription = false;
    bool _1 = false;
    BlobShapeType ShapeType = BlobShapeType::BLOB;
    int Edges = 8;
    float Width = 1.0f;
    float Height = 1.0f;
    int AtomicNumber = -1;
    bool _mesh = false;
    std::string ShapeMesh;
    float MeshScale = 1.0f;
    float SuperHeavyness = 0.0f;
    float RotationFriction = 0.0f;
    bool _gas = false;
    engine::Color GasColor{0.0f, 1.0f, 0.0f, 1.0f};
    std::string GasParticleSystem;
    std::string GasTail;
    int GasTailCount = 0;
    float GasTailSpeed = 0.35f;
    float GasTailMaxScale = 5.0f;
    float GasTailMinScale = 0.4f;
    engine::Color GasShineColor{1.0f, 1.0f, 1.0f, 1.0f};
    float GasShineSize = 1.5f;
    engine::Color GasShadowColor{0.0f, 0.0f, 0.0f, 1.0f};
    float GasShadowOffset = 1.0f;
    float GasShadowSize = 4.0f;
    bool _blob = false;
    float Center = 0.5f;
    float TopScale = 1.0f;
    float SideScale = 1.0f;
    float BottomScale = 1.0f;
    float StickyLifeTime = 0.0f;
    float StickyStrength = 0.0f;
    float Core = 0.8f;
    bool _2 = false;
    std::string FaceTemplate;
    float FaceOffsetY = 0.0f;
    engine::Color BlobColor{1.0f, 0.0f, 1.0f, 1.0f};
    engine::Color SmokeColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool Wet = false;
    bool Floats = true;
    bool Magnetic = false;
    std::vector<std::string> AttachedObjects;
    std::string Voice;
    float VoicePitch = 1.0f;
    bool NoNameSound = false;
    bool _3 = false;
    float Friction = 0.1f;
    float Restitution = 0.0f;
    float MaxDensity = 0.2f;
    float BlobStrength = 1.5f;
    float BlobDamping = 1.0f;
    bool _4 = false;
    std::string Texture;
    std::vector<BlobOutgrowthInstance> OutgrowthInstances;
    std::vector<BlobEvo> evos;

    // The element's symbol (the asset's name).
    const std::string& Symbol() const { return name(); }

    // The rest outline: Edges points around the centre, starting at the top (0, Height) and running
    // towards +x; empty when Edges < 1. A new array on every call.
    void CreatePath(std::vector<engine::Vector2>& path) const;
    // MESH: the larger of the shape mesh's bounding width and height (unscaled); any other form, or
    // a MESH whose mesh is missing: the larger of Width and Height.
    float Radius() const;

    // The shape mesh, loaded from the game's scope on first use (null when none is named or it
    // does not load, logged once).
    engine::Ref<engine::Mesh> GetShapeMesh() const;
    // Tests and tools: a mesh in hand instead of a key.
    void SetShapeMesh(engine::Ref<engine::Mesh> mesh);

    void Deserialize(const nlohmann::json& json) override;

    // The description of a symbol from the game's scope; null (logged) when the symbol is not a
    // plain name or no description loads for it.
    static engine::Ref<BlobDescription> Load(std::string_view symbol);
    // Whether a symbol may name an element: 1 to 32 of letters, digits, '_' and '-'.
    static bool IsValidSymbol(std::string_view symbol);
    // "Elements/<symbol>.asset", or "" for a symbol that is not valid.
    static std::string DescriptionKey(std::string_view symbol);
    // Reads a description from its content file's text (no scope involved); null with `error` set
    // when the text is not a description. The reader behind the asset load, for tools and fuzzing.
    static engine::Ref<BlobDescription> FromJsonText(std::string_view text, std::string& error);

private:
    mutable engine::Ref<engine::Mesh> shapeMesh;
    mutable bool shapeMeshTried = false;
};

GAMES_ELEMENTS_LAB_API void RegisterBlobDescription();

} // namespace Zintra
