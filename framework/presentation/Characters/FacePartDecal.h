// FacePartDecal: a friend character's face part (eye, eyebrow, nose, mouth) shown as a sprite of
// its atlas through a mesh that hugs the head's surface, so that eyes and mouths can still blink
// and talk. The character maker's editor and the home menu's character preview both show their
// face parts through it, each with its own component over it that picks the two shaders (on the
// head, loose) and the budgets. It knows no editor: it builds the grid for its sprite (Setup), projects it onto the
// part under it or lays it flat and loose under the finger (CreateMesh), maps the grid into the sprite's rectangle of
// the atlas by arc length, and after every frame follows the sprite's current frame (the coordinate refresh). Gestures
// and the list of parts on the head are the host's (the editor's FaceStamps, FaceStampPlacement); they reach this
// component through its fields and hooks.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Collider;
class Shader;
class Sprite;
class Transform;
} // namespace engine

namespace VumoCharacters {

// What the mesh reads of its sprite: the atlas corners of the current frame (texture units), the
// frame's bounds (world units, centre and half size), the untrimmed size and the largest trimmed
// size over all frames (texels), the trimmed size of the current frame and the atlas size.
struct FacePartSpriteFrame {
    engine::Vector2 bottomLeft, bottomRight, topLeft, topRight;
    engine::Vector2 boundsCenter, boundsExtents{0.5f, 0.5f};
    engine::Vector2 untrimmedSize{1, 1}, largestTrimmedSize{1, 1}, trimmedSize{1, 1};
    int atlasWidth = 1, atlasHeight = 1;
    bool valid = false;
};

class FRAMEWORK_PRESENTATION_API FacePartDecal : public engine::Component {
public:
    // Face parts of this kind: the tag of the name ("Eyebrow" before "Eye", then "Nose", "Mouth");
    // "Untagged" for another name.
    static std::string KindOfName(const std::string& name);

    // The grid for a sprite of `areaTexels` atlas texels whose largest trimmed bounds are `aspect`
    // times as high as wide: quadsWide x quadsHigh, both even.
    struct GridSize {
        int quadsWide = 20, quadsHigh = 20;
        bool operator==(const GridSize&) const = default;
    };
    static GridSize GridFor(float areaTexels, float aspect, int maxQuads, int minQuads);

    // What the mesh reads of a sprite frame, with the largest trimmed size over all its frames.
    static FacePartSpriteFrame FrameOf(const engine::Sprite& sprite, engine::Vector2 largestTrimmedTexels);
    // Shows the part's sprite (its SpriteRenderer, which its SpriteAnimator keeps on the current
    // frame) through the surface mesh: adds the mesh filter and renderer with the atlas as texture,
    // hides the flat sprite and reads the current frame through hooks.spriteFrame. False without
    // a sprite.
    bool AttachToSprite();

    // Set-up, once the sprite is there (the menu, the load and the showcase call it).
    void Setup();
    // The part's size on the head from its sprite frame (world units across the untrimmed
    // sprite), and the height it is shown at; neither needs Setup.
    static float DecalScaleOf(const FacePartSpriteFrame& frame);
    float ShownHeight() const;
    // Builds the mesh under the finger (fingerPosition) or, with no finger, behind the part.
    void CreateMesh();
    // Follows the sprite's current frame; false (and the part removed) when the mesh no longer
    // matches the coordinates.
    bool UpdateUVCoordinates();
    // Empties the mesh (before the object goes).
    void ClearMesh();
    void SetRenderQueue(int queue);
    int renderQueue() const;

    void Awake() override;
    void LateUpdate() override;

    // Filled by whoever hosts the part (the editor, the showcase); unset hooks do nothing.
    struct Hooks {
        // The sprite's current frame; unset: the frame set by SetSpriteFrame.
        std::function<FacePartSpriteFrame()> spriteFrame;
        // The bone the part hangs from on the current body part (the skinned mesh's root bone).
        std::function<engine::Ref<engine::Transform>(const engine::Ref<engine::Collider>&)> rootBoneOf;
        // Whether the part may lie at a world height (the editor's band on the zoomed head).
        std::function<bool(float hitY, float colliderHeight)> withinRange;
        // The part is to go (neither held nor falling away, or broken): unset destroys the object.
        std::function<void(FacePartDecal&)> remove;
    };
    Hooks hooks;
    void SetSpriteFrame(const FacePartSpriteFrame& frame) { m_Frame = frame; }
    FacePartSpriteFrame spriteFrame() const;

    // The shared sticker fields the gestures drive.
    engine::Vector2 fingerPosition{-100, -100}, previousPosition{-100, -100};
    float decalRotation = 0.0f;
    float decalScale = 0.06f;
    float dragOffset = 120.0f;
    engine::Ref<engine::Collider> currentCollider;
    engine::Ref<engine::Camera> selectedCamera;
    int currentLayerMask = 0;
    int currentLayer = 0;
    bool isDragging = false, isScaling = false, isRotating = false;
    bool flipX = false;

    // The surface mesh.
    engine::Ref<engine::Transform> myTrans;
    engine::Ref<engine::Mesh> mesh;
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Vector2> uv, actualUV;
    std::vector<int> triangles;
    int quadsWide = 20, quadsHigh = 20;
    int maxMaxQuads = 380, minMaxQuads = 200;
    engine::Vector3 raycastOrigin, ul, right, up;
    engine::Vector3 lastHitPoint, lastHitNormal;
    float width = 0.0f, height = 0.0f;
    float meshOffset = 0.0005f;
    float spriteOffsetX = 0.0f, spriteOffsetY = 0.0f;
    engine::Vector2 trimmedBounds{1, 1};
    float faceStampColliderHeight = 0.0f;

    bool hasLooseDecal = true;
    bool draggingOldFaceStamp = false;
    bool isAnimating = false;
    bool isWithinRange = true;

    // Set by the host's component when it wakes; a missing one leaves the material's shader.
    engine::Ref<engine::Shader> shader1, shader2; // on the head, loose

    // The layers: on a body part, and loose under the finger (the editor's by default).
    static constexpr int kOnPartLayer = 15;
    static constexpr int kLooseLayer = 18;
    int onPartLayer = kOnPartLayer;
    int looseLayer = kLooseLayer;
    static constexpr float kNoFinger = -100.0f;

    // The arc-length coordinates of a projected grid ((quadsWide + 1) x (quadsHigh + 1) vertices,
    // row 0 on top) into the sprite rectangle of `frame`, mirrored when flip; `actual` gets the
    // unclamped values. Vertices are the projected positions (invalid ones already filled).
    static void SurfaceCoordinates(const std::vector<engine::Vector3>& grid, int quadsWide, int quadsHigh,
                                   const FacePartSpriteFrame& frame, float w, float h, float offsetX, float offsetY,
                                   bool flip, std::vector<engine::Vector2>& uv, std::vector<engine::Vector2>& actual);
    // Fills invalid grid vertices from the nearest valid one in the same row or column (right,
    // left, down, up; a later direction only when strictly nearer), writing back after the pass.
    static void FillHoles(std::vector<engine::Vector3>& grid, std::vector<engine::Vector3>& gridNormals, int quadsWide,
                          int quadsHigh);
    static bool IsInvalid(const engine::Vector3& v);
    // The root bone of the skinned mesh on a body part's object; null without one.
    static engine::Ref<engine::Transform> RootBoneOf(const engine::Ref<engine::Collider>& part);
    static const engine::Vector3 kInvalidVertex;

private:
    void BuildTriangles();
    void CreateLooseMesh(const FacePartSpriteFrame& frame);
    void ApplyMesh(const std::vector<int>& meshTriangles);

    FacePartSpriteFrame m_Frame;
};

} // namespace VumoCharacters
