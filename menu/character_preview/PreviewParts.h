// The preview's face and sticker parts over the friend characters' shared ones
// (framework/presentation/Characters): the face player with its row sounds as one-shots on the
// main camera, the face-part decal on the preview's shaders, the render-queue registry of face
// parts, the row author writing the catalogue's code lines, and the body-part sticker baking
// through the shared bake.
#pragma once

#include "menu/Export.h"

#include "framework/presentation/Characters/FacePartDecal.h"
#include "framework/presentation/Characters/FacePlayer.h"
#include "framework/presentation/Characters/RowAuthor.h"
#include "framework/presentation/Characters/StampBake.h"

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class Collider;
class Shader;
class Transform;
} // namespace engine

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

// The preview's shaders and its bake material, all built in.
inline constexpr const char* kFacePartShader = "Custom/FacePartShader";
inline constexpr const char* kDraggingFaceStampShader = "Custom/DraggingFaceStampShader";
inline constexpr const char* kStampShader = "Dolbo/Custom/StampShader";
inline constexpr const char* kStampShaderZTestAlways = "Dolbo/Custom/StampShaderZTestAlways";
inline constexpr const char* kDraggingStampShader = "Dolbo/Custom/DraggingStampShader";
inline constexpr const char* kBodyPartShader = "Dolbo/Custom/BodyPartShader";
inline constexpr const char* kStampBakeShader = "Dolbo/Custom/StampPaintShader";
inline constexpr const char* kStampPaintMaterial = "Dolbo/Materials/StampPaintMaterial";
// Registers the preview's shaders (once; again is harmless).
MENU_API void RegisterPreviewShaders();

class CharacterAnimation;

// The clip and face player: the shared one; a row's sound would play as a one-shot on the main
// camera's audio source (the shared default); the preview's rows carry none.
class MENU_API AnimControl : public VumoCharacters::FacePlayer {};

// A face part lying on a start character's head.
class MENU_API FaceStampPaint : public VumoCharacters::FacePartDecal {
public:
    // The preview's two shaders after the shared set-up.
    void Awake() override;
};

// The face parts whose render queues follow their order: the i-th at 3010 + 10 i, every frame.
// The tile's loader registers none (it sets its parts' queue to 3000 itself).
class MENU_API FaceStamps : public engine::Component {
public:
    static inline std::vector<engine::Ref<engine::GameObject>> faceStamps;
    void Awake() override;
    void Update() override;
};

// The authoring aid: rows written as the catalogue's code lines ("AnimSave.txt" in the developer
// folder only): for a row N, its creation, clip and fade lines, the eye count and time-list lines,
// two lines per eye key, the same for the mouth, the sound and delay lines and an empty line.
class MENU_API AnimationMaker : public VumoCharacters::RowAuthor {
public:
    std::string RowText() const override;
};

// The sticker's shared fields and gestures.
class MENU_API StampPaintBase : public engine::Component {
public:
    engine::Vector2 fingerPosition{0, 0}, previousPosition{0, 0};
    float decalRotation = 0.0f;
    float decalScale = 0.0f;
    engine::Ref<engine::Collider> currentCollider, previousCollider;
    engine::Ref<engine::Camera> selectedCamera;
    int currentLayerMask = 0;
    int currentLayer = 0;
    bool isDragging = false, isScaling = false, isRotating = false;
    float dragOffset = 120.0f;
    engine::Ref<CharacterAnimation> charAnim;
    bool flipX = false;

    void Start() override { Setup(); }
    void Setup();
    void ShouldFlipX(bool b) { flipX = b; }
    void DragStarted(engine::Vector2 position);
    void BeginGesture() {}
    virtual void EndGesture() {}
    virtual void DragEnded() {}
    virtual void CheckRange(engine::Vector2) {}
};

// A body-part sticker: a grid hugging the part under the finger, baked into the part's stamp
// layer when let go. In the tile nothing gives it a size, and a sticker of size 0 builds no grid.
class MENU_API StampPaint : public StampPaintBase {
public:
    static constexpr int kStampLayer = 19;

    engine::Color color = engine::Color::white();
    engine::Ref<engine::Material> decalMaterial;
    engine::Ref<engine::Mesh> mesh;
    VumoCharacters::StampGrid grid;
    std::vector<engine::Vector3> vertices, normals;
    engine::Vector3 raycastOrigin, ul, right, up;
    engine::Ref<engine::Collider> lastHitCollider;
    float w = 0.0f;
    float meshOffset = 0.001f;
    engine::Ref<engine::Shader> stampShader, draggingStampShader, stampShaderZTestAlways;
    std::string previousBodyPart;
    bool isAnimating = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void SetupMesh(int quads = 20);
    // The grid on the part under the finger, or the flat quad under it; nothing at size 0.
    // False when nothing was built.
    bool CreateMesh();
    void UpdateRotation();
    void SetStampColor(engine::Color c);
    void GestureEnded();
    void EndGesture() override;
    void AnimationFinished();
    // Bakes the grid into the stamp layer of the part last hit; refused, with a log line, when the
    // part has no material, no layer, or a layer that is no render texture (the start characters
    // carry plain pictures there).
    bool ApplyDecal(VumoCharacters::StampDirection direction);
};

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo
