// The shape machine's shape selector (see the header).
#include "games/sushi/tools/shaping/ShapePanelShapeSelector.h"

#include "games/sushi/tools/shaping/ShaperTool.h"
#include "games/sushi/tools/shaping/ShaperToolAudioController.h"

#include "games/sushi/kit/Lifecycle.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {
// a mod n, never negative (0 for no n).
int Wrap(int a, int n) { return n > 0 ? ((a % n) + n) % n : 0; }
} // namespace

// _shapeIndex is never wrapped when the drum turns, so it can be negative or past the end; with 5
// shapes, -1 gives 4.
int ShapePanelShapeSelector::selectedShape() const { return Wrap(_shapeIndex, shapeCount()); }

// A catalogue set beforehand wins over the tool's. The pivot's rotation is kept as the rest pose
// that Tick turns from.
void ShapePanelShapeSelector::Setup() {
    ShapeToolGUI::Setup();
    if (!shapes && shaperTool) shapes = shaperTool->insideShapesInfoHub;
    _originalLocalRotation = rotationPivot ? rotationPivot->localRotation() : engine::Quat::identity;
    SetupShapes();
}

// The face remembers the shape's number even when there is no mesh to show for it.
void ShapePanelShapeSelector::ShowShape(ShapeFace& face, int shape) {
    face.shape = shape;
    if (!face.meshFilter || !shapes || shape < 0 || shape >= shapeCount()) return;
    if (const auto& info = shapes->blueprints[shape]) face.meshFilter->SetMesh(info->extrusionMesh);
}

void ShapePanelShapeSelector::SetupShapes() {
    _faces.clear();
    const int S = shapeCount();
    _startShapeIndex = _shapeIndex = 0;
    for (int i = 0; i < S; ++i)
        if (shapes->blueprints[i] && shapes->blueprints[i]->shapeType == startingShape) {
            _startShapeIndex = _shapeIndex = i;
            break;
        }
    // The drum holds at most as many faces as there are shapes.
    if (sidesPivot)
        for (int i = 0; i < sidesPivot->childCount() && i < S; ++i) {
            ShapeFace face;
            face.transform = sidesPivot->GetChild(i);
            face.meshFilter = face.transform->gameObject()->GetComponent<engine::MeshFilter>();
            face.originalScale = face.transform->localScale();
            _faces.push_back(face);
        }
    const int F = faceCount();
    // Later faces lie behind the front one. With 10 shapes, 8 faces and start 0, face 4 shows
    // shape 4, but face 5 shows Wrap(5 - 8, 10) = 7 and face 7 shows 9.
    for (int i = 0; i < F; ++i)
        ShowShape(_faces[i], i < S / 2 ? Wrap(_shapeIndex + i, S) : Wrap(_shapeIndex + i - F, S));
    _visibleFace = 0;
    _prevVisibleFace = -1;
    _deltaRotation = F > 0 ? 360.0f / static_cast<float>(F) : 0.0f;
    if (shaperTool && S > 0) shaperTool->SetSelectedShape(shapes->blueprints[_shapeIndex].get());
}

// Gives the face `direction` steps from `face` the shape that belongs there when `face` shows
// `shape`. More than half a drum ahead counts as behind: with 8 faces and 10 shapes, face 0, shape
// 0 and direction -2 give a = 6, b = 6 and shape Wrap(6 - 8, 10) = 8.
void ShapePanelShapeSelector::UpdateShapeFace(int face, int shape, int direction) {
    const int F = faceCount(), S = shapeCount();
    if (F == 0 || S == 0) return;
    const int a = Wrap(face + direction, F);
    const int b = Wrap(a - face, F);
    ShowShape(_faces[a], Wrap(shape + b - (b > F / 2 ? F : 0), S));
}

void ShapePanelShapeSelector::Tick() {
    ShapeToolGUI::Tick();
    const float dt = FrameTimes::Current().deltaTime;
    for (auto& face : _faces) {
        if (face.animationTime < 0.0f || !face.transform) continue;
        face.animationTime += dt;
        // Without a curve or keys the face jumps straight to its target scale.
        const float t = face.curve && face.curve->keyCount() > 0 ? face.curve->Evaluate(face.animationTime) : 1.0f;
        face.transform->SetLocalScale(face.startScale + (face.targetScale - face.startScale) * t);
        if (face.animationTime >= face.animationDuration) face.animationTime = -1.0f;
    }
    if (!rotationPivot) return;
    // Both indices are unwrapped, so passing the last shape keeps turning the same way instead of
    // unwinding. With 45 degree steps, three shapes on and a touch of 10, the angle is 10 - 135 =
    // -125.
    const float angle = _touchRot - _deltaRotation * static_cast<float>(_shapeIndex - _startShapeIndex);
    const engine::Quaternion target = _originalLocalRotation * engine::Quat::AngleAxis(angle, engine::Vec3::right);
    // Closes a share of the gap each frame, a third at 60 frames a second; from 0.05 s on it lands
    // at once.
    rotationPivot->SetLocalRotation(
        engine::Quat::Slerp(rotationPivot->localRotation(), target, std::clamp(20.0f * dt, 0.0f, 1.0f)));
}

void ShapePanelShapeSelector::OnTouchStart(STTouch&) {
    const int S = shapeCount();
    UpdateShapeFace(_visibleFace, Wrap(_shapeIndex, S), 2);
    UpdateShapeFace(_visibleFace, Wrap(_shapeIndex, S), -2);
    if (shaperTool) shaperTool->CountUse(ShapeMachineUse::Unique);
}

void ShapePanelShapeSelector::OnTouchUpdate(STTouch& touch) {
    // Half a degree per unit of travel: a finger 60 units up gives -30, the way a step to the next
    // shape turns.
    _touchRot = std::clamp((touch.StartPosition.y - touch.Position.y) * 0.5f, -_deltaRotation, _deltaRotation);
}

void ShapePanelShapeSelector::OnTouchEnd(STTouch& touch) {
    const float threshold = 0.3f * _deltaRotation;
    int change = 0;
    if (touch.VerticallySlided() || std::abs(_touchRot) > threshold) {
        change = touch.Position.y > touch.StartPosition.y ? 1 : -1;
    } else if (touch.Tapped()) {
        // With no camera the middle is the touch itself, so a tap goes on a shape.
        const engine::Ref<engine::Camera> camera = engine::Camera::main();
        const float middle = camera ? camera->WorldToScreenPoint(transform()->position()).y : touch.Position.y;
        if (touch.Position.y < middle) {
            if (audioController) audioController->NextShape();
            change = -1;
        } else {
            if (audioController) audioController->PreviousShape();
            change = 1;
        }
    }
    // The drum isn't snapped back: Tick eases it from where the finger left it to the resting
    // angle of _shapeIndex.
    _touchRot = 0.0f;
    if (change != 0) Turn(change);
}

void ShapePanelShapeSelector::Turn(int change) {
    const int F = faceCount(), S = shapeCount();
    if (F == 0 || S == 0) return;
    _shapeIndex += change;
    // It is -1 until the first turn, when no face has grown yet.
    if (_prevVisibleFace >= 0) {
        ShapeFace& old = _faces[_prevVisibleFace];
        // Starting from the present scale avoids a jump when a turn interrupts the last animation.
        old.startScale = old.transform->localScale();
        old.targetScale = old.originalScale;
        old.curve = &unselectCurve;
        old.animationTime = 0.0f;
        old.animationDuration = unselectCurve.length();
    }
    _visibleFace = Wrap(_visibleFace + change, F);
    ShapeFace& now = _faces[_visibleFace];
    now.startScale = now.transform->localScale();
    now.targetScale = now.originalScale * kSelectedFaceScale;
    now.curve = &selectCurve;
    now.animationTime = 0.0f;
    now.animationDuration = selectCurve.length();
    _prevVisibleFace = _visibleFace;
    // Prepares the face that comes next if the drum goes on the same way.
    UpdateShapeFace(_visibleFace, Wrap(_shapeIndex, S), change > 0 ? 1 : -1);
    if (shaperTool) shaperTool->SetSelectedShape(shapes->blueprints[Wrap(_shapeIndex, S)].get());
}

} // namespace Maroki
