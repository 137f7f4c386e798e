// StampPaint: a sticker. The stamp menu starts its drag with a sticker's name; while the finger is
// down it is shown as a small grid mesh that hugs the zoomed part's curved surface, projected by
// (n + 1)^2 short rays from a frame over the hit under the finger; off the part it hangs as a flat
// quad. Pinch sizes it within the state's limits, twist turns it. When the finger lifts on the part
// it is baked into the part's stamp layer (StampBake), twice across the seam, after the editor has
// kept a copy of the layer; the last baked sticker can be picked up again, which puts that copy
// back. Dropped off the part it hops and falls away.
//
// What the editor keeps (the layer copies, the sizes and rotations remembered per state and
// sticker, the clips) is handed in by the scenes through `editor`; unset copy hooks do nothing and
// the memory then lives in the sticker.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/character/StampBake.h"
#include "games/character_maker/editor/StampPaintBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

#include <functional>
#include <map>
#include <string>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API StampPaint : public StampPaintBase {
public:
    using StateMemory = std::map<GameState, std::map<std::string, float>>;
    struct Editor {
        // Copies the part's stamp layer into the spare texture / puts the copy back.
        std::function<void(const std::string&)> savePreviousStampTexture;
        std::function<void(const std::string&)> restorePreviousStampTexture;
        // The editor's maps (unset: the sticker's own).
        StateMemory* previousScaleForGameStateAndStamp = nullptr;
        StateMemory* previousRotationForGameStateAndStamp = nullptr;
        engine::Ref<engine::AudioClip> stampTakeClip, facepartTake2Clip, facepartAwayClip;
        // Loads a sticker image by name (unset: "Textures/Stamps/" + name + ".psd" through the
        // game's asset map).
        std::function<engine::Ref<engine::Texture>(const std::string&)> loadStampImage;
    };
    Editor editor;

    engine::Ref<engine::Transform> myTrans;
    engine::Color color = engine::Color::white();
    engine::Ref<engine::Material> decalMaterial;
    engine::Ref<engine::Mesh> mesh;
    std::vector<engine::Vector3> vertices, normals;
    StampGrid grid; // uv, stampPaintTexCoords, stampVertices, triangles, quadsWide
    int quadsWideHalf = 10;
    float quadsWideReci = 0.05f;
    engine::RaycastHit lastHit;
    bool hasLastHit = false;
    engine::Vector3 raycastOrigin{0.0f}, ul{0.0f}, right{0.0f}, up{0.0f};
    float w = 0.0f;
    float meshOffset = 0.001f;
    static constexpr float kInvalid = -1000.0f;
    std::string currentStampName;
    std::string previousBodyPart; // empty: none
    bool isAnimating = false;
    engine::Ref<engine::Shader> stampShader, stampShaderZTestAlways, draggingStampShader;

    // v limits of the part's second UV set a sticker must stay within.
    static float MinYValueForState(GameState s);
    static float MaxYValueForState(GameState s);
    // The state's size after a pinch step, and the rotation after a twist step.
    static float PinchedScale(GameState s, float scale, float delta);
    static float TwistedRotation(float rotation, float delta);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void DragStarted(const std::string& stampName, engine::Vector2 position);
    void Drag(const TFDragEvent& e);
    void Pinch(const TFPinchEvent& e);
    void Twist(const TFTwistEvent& e);
    void GestureEnded();
    void SetStampColor(engine::Color c);
    void Disable();

    void SetupMesh();
    void CreateMesh();
    void UpdateRotation();
    void UpdateMesh() {
        CreateMesh();
        UpdateRotation();
    }
    bool ApplyDecal(StampDirection direction);
    void PlayAwayClipDelayed();
    void AnimationFinished();

    void EndGesture() override;
    void CheckRange(engine::Vector2 newPos) override;

    // Whether the sticker is drawn now.
    bool Shown() const;
    void Show(bool shown);

private:
    void PickUp();
    void StartTwoFingerGesture(bool& flag);
    void PlayClip(const engine::Ref<engine::AudioClip>& clip);
    void FillHoles();
    void CalculateUVCoordinates();
    void BuildLooseQuad();
    StateMemory& ScaleMemory();
    StateMemory& RotationMemory();
    void StepFallAway(float dt);

    StateMemory m_Scale, m_Rotation;
    float m_FallTime = -1.0f;
    engine::Vector3 m_FallStart{0.0f};
};

GAMES_CHARACTER_MAKER_API void RegisterStampPaint();

} // namespace Dolbo
