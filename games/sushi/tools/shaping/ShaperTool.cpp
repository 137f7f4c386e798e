// The shape machine's tool (see the header).
#include "games/sushi/tools/shaping/ShaperTool.h"

#include "games/sushi/tools/ShapeMachineHose.h"
#include "games/sushi/tools/shaping/FoodExtrusionShapeInfo.h"
#include "games/sushi/tools/shaping/Shape.h"
#include "games/sushi/tools/shaping/ShapeMesh.h"
#include "games/sushi/tools/shaping/ShaperToolAudioController.h"

#include "games/sushi/food/ColliderOutlines.h"
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Maroki {

// Values that are not finite become 0 and the rest is held to 0..1, so 1.7 is stored as 1.
// finalValue is the mapped value; with no keys in the curve it equals value.
void ShapePropertyInfo::Set(float v) {
    value = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    finalValue = !valueMappingCurve.keys().empty() ? valueMappingCurve.Evaluate(value) : value;
}

void ShaperTool::Init() {
    ToolEmpty::Init();
    _girthInfo = _twistInfo = _extrusionSpeedInfo = -1;
    // Walking from the back lets the first of several entries for a property win, as in
    // GetShapePropertyInfo. An index stays -1 when the property is absent.
    for (int i = static_cast<int>(shapeProperties.size()) - 1; i >= 0; --i) {
        const ShapeProperty p = shapeProperties[i].shapeProperty;
        if (p == ShapeProperty::Girth) _girthInfo = i;
        if (p == ShapeProperty::Twist) _twistInfo = i;
        if (p == ShapeProperty::ExtrusionSpeed) _extrusionSpeedInfo = i;
    }
    for (auto& info : shapeProperties) info.Init();
    if (shapeMachine) shapeMachine->shaperTool = this;
    // Negative means no press has been counted yet; PressShape then starts from 0.
    _pressedShapeTime = -1.0f;
    _fullyExtrudedTime = 0.0f;
    _logLength = 0.0f;
    _logFood = nullptr;
    _currentShape = shapeCreator ? shapeCreator->GetShape() : nullptr;
}

void ShaperTool::LateSetup() {
    ToolEmpty::LateSetup();
    if (shapeMesh) shapeMesh->SetAsVisualShapeMesh();
    // Round is only the fallback: a shape that was already selected, for instance by the panel's
    // selector during its setup, is kept.
    if (!_currentVolume && insideShapesInfoHub)
        SetSelectedShape(insideShapesInfoHub->GetShape(FoodExtrusionFoodShapeType::Round));
}

// The log under way must be turned into a piece first, since that step reads _currentShape and
// _currentShapeType; changing them earlier would give the old log the new shape. A null info
// therefore still ends the log but leaves the selection alone.
void ShaperTool::SetSelectedShape(FoodExtrusionShapeInfo* info) {
    CreateFoodInstanceFromLog();
    if (!info) return;
    _currentShapeType = info->shapeType;
    // If no outline can be had, the previous one stays in use while the type and the volume still
    // change.
    if (shapeCreator)
        if (auto outline = info->GetShape(*shapeCreator)) _currentShape = outline;
    _currentVolume = info;
}

namespace {
// The mean colour of a food's look (its vertices carry it); a food of no colour gives none.
engine::Color32 MeanLookColour(const FoodInstance& food) {
    // The instance's own mesh goes before the blueprint's, as it may have been reshaped or
    // coloured.
    const engine::Mesh* look = food.displayMesh                                ? food.displayMesh.get()
                               : food.blueprint && food.blueprint->DisplayMesh ? food.blueprint->DisplayMesh.get()
                                                                               : nullptr;
    if (!look || look->colors32().empty()) return {0, 0, 0, 0};
    double r = 0, g = 0, b = 0;
    for (const auto& c : look->colors32()) {
        r += c.r;
        g += c.g;
        b += c.b;
    }
    // The sums are doubles and the division drops fractions: channel values 10 and 13 give 11.
    // Alpha is 0 whatever the vertices hold.
    const double n = static_cast<double>(look->colors32().size());
    return {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n), 0};
}

// The log is made along its own z; a piece lies along the counter (x), however short it is.
const engine::Matrix4x4 kLyingAlongTheCounter =
    engine::TRS(engine::Vector3(0.0f), engine::Quat::AngleAxis(90.0f, {0.0f, 1.0f, 0.0f}), engine::Vector3(1.0f));
} // namespace

// Ends the log and turns it into a piece on the counter. The result is null when there is no
// usable log or no piece could be made; the log's state is cleared either way. A piece is returned
// even when no scene food could be spawned for it.
std::shared_ptr<FoodInstance> ShaperTool::CreateFoodInstanceFromLog() {
    // Length and food are moved to locals and the members cleared before anything else, so a
    // second call finds no log and makes no second piece.
    const float length = _logLength;
    std::shared_ptr<FoodInstance> fed = _logFood;
    _logLength = 0.0f;
    _logFood = nullptr;
    _pressedShapeTime = 0.0f;
    FoodManager* foods = FoodManager::Instance();
    // Asked before any ResetMesh below, since this decides whether the drawn log or the off-screen
    // one supplies the mesh.
    const bool shown = VisualLogShaping() && shapeMesh->HasValidShape();
    if (!fed || fed->IsReleased() || !foods || !shapeMachine || length <= ShapeMesh::MIN_EXTRUSION_LENGTH) {
        if (shapeMesh) shapeMesh->ResetMesh();
        return nullptr;
    }
    // A log this short asks the machine to use a little more of the food on its own.
    if (length < 0.1f) shapeMachine->OnCreateSmallShape(length);
    engine::Ref<engine::Mesh> mesh;
    // The piece takes over where the drawn log lay (its middle); else half its length out of the mouth.
    std::optional<engine::Vector3> shownMiddle;
    if (shown) {
        // The log runs along its own z from the mouth, so a log 0.8 long has its middle at z =
        // 0.4. It is read here while the drawn log is still at the mouth.
        shownMiddle = shapeMesh->transform()->TransformPoint({0.0f, 0.0f, 0.5f * shapeMesh->GetLength()});
        // What the mouth shows becomes the piece, each face as thick and turned as it came out.
        shapeMesh->SetCustomRepivotTRS(kLyingAlongTheCounter);
        mesh = shapeMesh->GetBakedMesh(nullptr, false, false, true);
    } else {
        if (shapeMesh) shapeMesh->ResetMesh();
        const ShapePropertyInfo* girth = Info(_girthInfo);
        const ShapePropertyInfo* twist = Info(_twistInfo);
        // The length is capped because CreateExtrudedShape refuses anything above kMaxLength. The
        // end girth of -1 keeps the same girth over the whole piece.
        mesh = CreateExtrudedShape(fed->blueprint.get(), fed.get(), _currentShape, std::min(length, kMaxLength),
                                   kLyingAlongTheCounter, girth ? girth->finalValue : 1.0f,
                                   twist ? twist->finalValue : 0.0f, -1.0f, false, true, true);
    }
    std::shared_ptr<FoodInstance> released;
    // The machine lets go of its food whether or not a mesh was made. `fed` keeps the instance
    // alive while the piece is made from it, and what was handed back is destroyed only near the
    // end.
    shapeMachine->ReleaseFood(released, false);
    // Reshaping a food that has a shape already counts as a maki.
    if (fed->shapeType != FoodExtrusionFoodShapeType::None) CountUse(ShapeMachineUse::Maki);
    std::shared_ptr<FoodInstance> piece;
    if (mesh) {
        // The piece starts out from the fed food, then the fields that belong to its form are
        // overwritten below.
        piece = foods->CreateFoodInstance(*fed);
        if (piece) {
            piece->rollShape = FoodRollShape::None;
            piece->shapeType = _currentShapeType;
            // Skin needs both: a fed food that has it and a blueprint that keeps it on extruded
            // shapes.
            piece->hasSkin = fed->hasSkin && fed->blueprint && fed->blueprint->ExtrudedShapeHasSkin;
            piece->fillSliceHoles = true;
            // The log is made of the food: it shows the food's colour.
            mesh->SetColors32(std::vector<engine::Color32>(mesh->vertices().size(), MeanLookColour(*fed)));
            piece->UpdateDisplayMesh(mesh);
            // The outline is taken from the mesh's bounds alone, with no scale or rotation added,
            // so the mesh must already lie along the counter.
            piece->UpdateHullPaths(
                ColliderOutlines::BoundsOutline(mesh->bounds(), engine::Vector3(1.0f), engine::Quat::identity));
            fed->lastInteractionTime = FrameTimes::Current().time;
        }
    }
    engine::Ref<Food> food;
    if (piece) {
        // Without a spawn pivot the machine's own position serves as the mouth, and the world's
        // right as the way out.
        engine::Transform* mouth = shapeMachine->spawnFoodPivot.get();
        const engine::Vector3 from = mouth ? mouth->position() : shapeMachine->transform()->position();
        food = foods->SpawnSceneFood(piece, from);
    }
    if (food) {
        engine::Transform* mouth = shapeMachine->spawnFoodPivot.get();
        const engine::Vector3 ahead = mouth ? mouth->right() : engine::Vec3::right;
        // Extents are half sizes, so reach.x is half the piece's length.
        const engine::Vector3 reach = mesh->bounds().extents;
        // The wished place is half a unit ahead of the mouth plus the piece's half sizes;
        // GetSpawnPosition gives the landing used.
        const engine::Vector3 landing = foods->GetSpawnPosition(
            *food, food->transform()->position() + 0.5f * ahead + engine::Vector3(reach.x, reach.y, 0.0f),
            engine::Quat::identity, false, mouth, false);
        // With no drawn log the piece starts a quarter of its length ahead: a piece 2 long has
        // reach.x = 1 and starts 0.5 out. A drawn log's middle replaces x and y, while z stays
        // that of the spawned food.
        engine::Vector3 start = food->transform()->position() + 0.5f * reach.x * ahead;
        if (shownMiddle) start = {shownMiddle->x, shownMiddle->y, start.z};
        // The start pose has to be set before UpdateTRS copies it to the piece and before the lerp
        // sets off from it.
        food->transform()->SetPositionAndRotation(start, engine::Quat::identity);
        piece->UpdateTRS(*food->transform());
        foods->SpawnFoodParticlesAt(piece, food->transform()->position(), engine::Quat::identity,
                                    EffectType::ShapeMachineSpawnFood);
        const NormalizedVector3AnimationCurve* curve =
            foods->curves ? &foods->curves->food.lerpToSceneFromFoodShaperTRSCurve : nullptr;
        food->LerpIntoScene(landing, engine::Quat::identity, food->transform()->localScale(), curve);
    }
    // Destroying waits until here because the piece, its colour and its skin were read from the
    // fed food.
    if (released) foods->DestroyFoodInstance(released, true);
    if (food && audioController) audioController->SpitShape();
    return piece;
}

// The pointer leads into shapeProperties, so it must not be kept across a change to that list.
// Null means the tool has no such property.
ShapePropertyInfo* ShaperTool::GetShapePropertyInfo(ShapeProperty property) {
    for (auto& info : shapeProperties)
        if (info.shapeProperty == property) return &info;
    return nullptr;
}

void ShaperTool::SetShapeProperty(ShapeProperty property, float value) {
    if (ShapePropertyInfo* info = GetShapePropertyInfo(property)) info->Set(value);
}

// True for a short window after the last Shape step, or while a press is counted. The first frame
// of a press sets the count to 0, so by that count alone it holds from the second frame.
bool ShaperTool::IsShaping() const {
    return FrameTimes::Current().time - _shapingTime < kShapingWindow || _pressedShapeTime > 0.0f;
}

// Having nothing left is not enough: a step must also have been made within the window, so an idle
// machine with used-up food gives false.
bool ShaperTool::HasFullyExtruded() const {
    return shapeMachine && shapeMachine->fedFood() && shapeMachine->GetFoodMaxLength() <= 0.0f &&
           FrameTimes::Current().time - _shapingTime < kShapingWindow;
}

// One step of extruding, meant to be called each frame while the control is held. It advances the
// machine, adds what came out to the log and ends the log once it has waited at full length. False
// means that the machine had nothing to shape.
bool ShaperTool::Shape(float strengthFactor) {
    if (!shapeMachine) return false;
    // Scaling by the frame time keeps the speed independent of the frame rate: 0.02 s at strength
    // 1 gives 0.01.
    const float s = FrameTimes::Current().deltaTime * 0.5f * strengthFactor;
    // Both are read before the step, because the step may take another food and start its extruded
    // length anew.
    const std::shared_ptr<FoodInstance> before = shapeMachine->fedFood();
    const float consumedBefore = shapeMachine->extrudedLength();
    std::shared_ptr<FoodInstance> fed = shapeMachine->Shape(s);
    if (!fed) return false;
    // A log is of one food: another one (taken this step) starts its own.
    if (_logFood && _logFood != fed && !ShapeMachine::CanMixShape(*fed, *_logFood)) CreateFoodInstanceFromLog();
    // When a different food can be mixed in, the log goes on and keeps the food it began with.
    if (!_logFood) _logFood = fed;
    // For the same food only the difference counts: from 0.30 to 0.32 gives 0.02. For a newly
    // taken food the whole extruded length is new. A length that went down adds nothing.
    const float grew = std::max(0.0f, shapeMachine->extrudedLength() - (before == fed ? consumedBefore : 0.0f));
    _logLength += grew;
    GrowVisualLog(*fed, grew);
    foodBlueprint = fed->blueprint;
    foodInstance = fed.get();
    fed->lastInteractionTime = FrameTimes::Current().time;
    // IsShaping and HasFullyExtruded measure their window from this moment.
    _shapingTime = FrameTimes::Current().time;
    // The fed food is used up: a similar one in the box carries the log on; else the log waits at
    // its full length for half a second and ends.
    if (shapeMachine->GetFoodMaxLength() <= 0.0f) {
        // Must be asked before the waiting below: if a similar food takes over, the log is not
        // finished and its wait must not run.
        if (shapeMachine->ReleaseFoodAndCheckIfSimilarIsInBox()) {
            // The used-up food went; the similar one carries the log on.
            _logFood = shapeMachine->fedFood();
            return true;
        }
        BreatheVisualLog(*fed, s);
        // Counts only frames in which Shape is called, so the wait stands still while nothing
        // pushes the log.
        _fullyExtrudedTime += FrameTimes::Current().deltaTime;
        if (_fullyExtrudedTime > kFullShapePressTime) {
            EndLog();
            _fullyExtrudedTime = 0.0f;
        }
    } else if (VisualLogShaping() && shapeMesh->IsFullyExtruded()) {
        // The log is as long as the mouth makes one: it waits at that length and ends.
        _fullyExtrudedTime += FrameTimes::Current().deltaTime;
        if (_fullyExtrudedTime > kFullShapePressTime) {
            EndLog();
            _fullyExtrudedTime = 0.0f;
        }
    }
    // True also on the step that ended the log, since food was there to shape.
    return true;
}

// A true result implies that shapeMesh is set; callers use the pointer after it without another
// check.
bool ShaperTool::VisualLogShaping() const { return shapeMesh && shapeMesh->IsShaping(); }

// Brings the drawn log up to the step just made. Fewer than 3 points enclose no area, so nothing
// is drawn then, while _logLength still grows and the piece can be made off-screen.
void ShaperTool::GrowVisualLog(FoodInstance& fed, float grew) {
    if (!shapeMesh || !_currentShape || _currentShape->pointCount() < 3) return;
    const ShapePropertyInfo* girth = Info(_girthInfo);
    const ShapePropertyInfo* twist = Info(_twistInfo);
    // A tool without these properties shapes at full girth and without twist.
    const float g = girth ? girth->finalValue : 1.0f, t = twist ? twist->finalValue : 0.0f;
    ShapeMesh& log = *shapeMesh;
    if (!log.IsShaping()) {
        // A new log: as long as the mouth's path at most, in the food's colour; the start makes its
        // first faces, and this step's share pushes it out at once.
        log.ResetMesh();
        log.SetMaxLength(log.pathLength, false);
        log.colour = MeanLookColour(fed);
        // The step of length 0 begins the log. It comes before SetRollFrontFace, which asks the
        // mesh whether it is hollow.
        log.Shape(_currentShape, fed.blueprint.get(), &fed, 0.0f, g, t, false);
        SetRollFrontFace(fed, g);
    }
    if (grew > 0.0f) log.Shape(_currentShape, fed.blueprint.get(), &fed, grew, g, t, false);
}

// Gives a hollow log the look of its filling at the tip. Without a hollow mesh or a filling, an
// empty list is handed on.
void ShaperTool::SetRollFrontFace(FoodInstance& fed, float girth) {
    std::vector<ShapeMesh::FrontFacePart> parts;
    FoodInstance* filling = shapeMesh->isHollow() ? fed.GetInsideFillingFoodInstance() : nullptr;
    if (filling) {
        // The filling's cross-section at the tip's girth, facing out of the tip as the log does: the
        // piece's own half turn is undone by the placement.
        const engine::Matrix4x4 facing =
            engine::TRS(engine::Vec3::zero, engine::Quat::AngleAxis(180.0f, engine::Vec3::up), engine::Vec3::one);
        // Length 0 yields just the cross-section, and hollowness is switched off because this part
        // is what fills the hole.
        auto mesh = CreateExtrudedShape(filling->blueprint.get(), filling, _currentShape, 0.0f, facing, girth, 0.0f,
                                        -1.0f, true, true, true);
        if (mesh) parts.push_back({mesh, filling->GetMaterial(), filling});
    }
    shapeMesh->SetRollFrontFace(std::move(parts));
}

void ShaperTool::BreatheVisualLog(FoodInstance& fed, float strength) {
    if (!VisualLogShaping() || !_currentShape || strength <= 0.0f) return;
    // The food is used up: the log is as long as it gets, and a push makes it breathe there.
    ShapeMesh& log = *shapeMesh;
    // The present length is made the limit once; later pushes find the log fully extruded and
    // leave the limit as it is.
    if (!log.IsFullyExtruded()) log.SetMaxLength(log.GetLength(), true);
    const ShapePropertyInfo* girth = Info(_girthInfo);
    const ShapePropertyInfo* twist = Info(_twistInfo);
    log.Shape(_currentShape, fed.blueprint.get(), &fed, strength, girth ? girth->finalValue : 1.0f,
              twist ? twist->finalValue : 0.0f, false);
}

// The wait is cleared as well, so that the next log gets its full time at the end.
void ShaperTool::CutShape() {
    EndLog();
    _fullyExtrudedTime = 0.0f;
}

// Turns a touch on one of the machine's controls into shaping. Extruding works directly while
// held; the full shape and the rice use a pair of flags, so that a short press can be carried on
// by SelectedTick after the finger is gone.
void ShaperTool::PerformAction(ShapeProperty property, STTouchState touchState) {
    switch (property) {
    case ShapeProperty::ExtrudeShape:
        // A cancelled touch ends the log just like a lifted one, so no log is left hanging at the
        // mouth.
        if (touchState == STTouchState::Release || touchState == STTouchState::Cancel) {
            EndLog();
            _fullyExtrudedTime = 0.0f;
            if (audioController) audioController->ExtrudingEnd();
        } else {
            if (touchState == STTouchState::Press && audioController) audioController->ExtrudingStart();
            // The mapped value drives the machine and the raw one the sound. Without a speed
            // property, shaping runs at strength 1 and the sound gets 0.
            const ShapePropertyInfo* speed = Info(_extrusionSpeedInfo);
            const bool extruded = Shape(speed ? speed->finalValue : 1.0f);
            if (audioController) audioController->ExtrudingUpdate(extruded, speed ? speed->value : 0.0f);
        }
        break;
    // These properties share the full-shape press. It is ignored while a drawn log is at the
    // mouth, so the two ways of shaping don't use the food at once.
    case ShapeProperty::None:
    case ShapeProperty::Girth:
    case ShapeProperty::Twist:
    case ShapeProperty::ExtrusionSpeed:
    case ShapeProperty::SpawnFullShape:
        if (VisualLogShaping()) break;
        if (touchState == STTouchState::Press) {
            // Both flags are cleared so that an earlier press neither carries on nor counts as
            // done for this one.
            _keepPressingFullShape = _generatedFullShapeFromAction = false;
            if (audioController) audioController->ExtrudingStart();
        } else if (touchState == STTouchState::Hold) {
            PressShapeAction(1.0f);
        } else {
            // Let go early, the press finishes by itself.
            if (!_generatedFullShapeFromAction) _keepPressingFullShape = true;
            if (audioController) audioController->ExtrudingEnd();
        }
        break;
    case ShapeProperty::SpawnRice:
        if (touchState == STTouchState::Press) {
            _keepPressingRiceSpawn = _generatedRiceFromButton = false;
            if (audioController) audioController->RiceButtonTouchStart();
        } else if (touchState == STTouchState::Hold) {
            PressRice();
            if (audioController) audioController->RiceButtonTouchUpdate();
        } else {
            // Let go before any rice came: the press goes on until the hose spits.
            if (!_generatedRiceFromButton) _keepPressingRiceSpawn = true;
            if (audioController) audioController->RiceButtonTouchEnd();
        }
        break;
    case ShapeProperty::ShapingMode:
        // Anything but 0 counts as on: 0.4 goes to 0, and the next touch to 1.
        if (ShapePropertyInfo* info = GetShapePropertyInfo(property)) info->value = info->value == 0.0f ? 1.0f : 0.0f;
        break;
    }
}

// Carries on presses that were let go early. The full shape runs at strength 2 here against 1
// while held, so it finishes in about half the remaining time.
void ShaperTool::SelectedTick() {
    ToolEmpty::SelectedTick();
    if (_keepPressingFullShape) PressShapeAction(2.0f);
    if (_keepPressingRiceSpawn) PressRice();
}

// Used both while the button is held and when the press carries on by itself. Without a hose the
// carrying on is stopped, or it would be tried every frame.
void ShaperTool::PressRice() {
    if (!shapeMachineHose) {
        _keepPressingRiceSpawn = false;
        return;
    }
    if (!shapeMachineHose->PressButton()) _keepPressingRiceSpawn = false;
    // Checked even when the button reports false, so rice that is ready on that last step still
    // comes out.
    if (shapeMachineHose->CanCreateFood()) SpawnFoodThroughHose(shapeMachineHose->foodToSpawnBlueprint);
}

// Marking the rice as generated keeps the coming release from starting the press again.
void ShaperTool::CancelRiceSpawn() {
    _keepPressingRiceSpawn = false;
    _generatedRiceFromButton = true;
}

// Puts a new food at the hose's end. The press is closed first, so any early return below still
// ends it instead of spawning again on the next tick.
void ShaperTool::SpawnFoodThroughHose(const std::shared_ptr<const FoodBlueprint>& blueprint) {
    _keepPressingRiceSpawn = false;
    _generatedRiceFromButton = true;
    ShapeMachineHose* hose = shapeMachineHose.get();
    // The hose reacts even during a station change; the food itself is then left out.
    if (hose) hose->ReactToSpawnFood();
    if (stationTransitioning && stationTransitioning()) return;
    FoodManager* foods = FoodManager::Instance();
    if (!foods || !blueprint || !hose) return;
    std::shared_ptr<FoodInstance> rice = foods->CreateFoodInstance(blueprint);
    if (!rice) return;
    // The food pivot is preferred, then the hose's end, then the hose itself.
    engine::Transform* pivot = hose->foodPivot ? hose->foodPivot.get() : hose->end.get();
    const engine::Vector3 from = pivot ? pivot->position() : hose->transform()->position();
    engine::Ref<Food> food = foods->SpawnSceneFood(rice, from);
    if (!food) return;
    // It comes out of the end's mouth, turned half round or so, and falls onto the counter.
    const engine::Vector3 spawn = foods->GetSpawnPosition(*food, from, engine::Quat::identity, false, pivot, true);
    // The size of the turn is 130 to 180 degrees and its side is drawn separately, so 150 becomes
    // 150 or -150 with equal chance.
    const float turn = engine::Random::Range(130.0f, 180.0f) * (engine::Random::value() < 0.5f ? -1.0f : 1.0f);
    // x stays that of the hose's end so the food falls straight below it; y and z come from the
    // spawn position.
    food->transform()->SetPositionAndRotation({from.x, spawn.y, spawn.z},
                                              engine::Quat::AngleAxis(turn, {0.0f, 0.0f, 1.0f}));
    rice->UpdateTRS(*food->transform());
    const engine::Vector3 mouth = hose->holePivot ? hose->holePivot->position() : from;
    foods->SpawnFoodParticlesAt(rice, mouth, pivot ? pivot->rotation() : engine::Quat::identity,
                                EffectType::ShapeMachineSpawnFood);
    const NormalizedVector3AnimationCurve* curve =
        foods->curves ? &foods->curves->shapeMachine.hoseSpawnRiceCurve : nullptr;
    // Only the look travels from the pivot's pose; the food's own transform already has its place.
    food->LerpGraphicsIntoScene(from, pivot ? pivot->rotation() : engine::Quat::identity,
                                pivot ? pivot->localScale() : engine::Vector3(1.0f), curve);
    food->AnimateGraphicsScaleLerpWith2Axises();
    if (food->body) food->body->AddForce({0.0f, -0.3f}, engine::ForceMode2D::Impulse);
    if (audioController) audioController->SpitRice();
}

// Works the machine like Shape, but keeps no log and draws none: it just counts how long the press
// has lasted.
bool ShaperTool::PressShape(float strengthFactor) {
    if (!shapeMachine) return false;
    const float dt = FrameTimes::Current().deltaTime;
    std::shared_ptr<FoodInstance> fed = shapeMachine->Shape(dt * 0.5f * strengthFactor);
    if (!fed) return false;
    foodBlueprint = fed->blueprint;
    foodInstance = fed.get();
    fed->lastInteractionTime = FrameTimes::Current().time;
    // Frame numbers rather than times tell whether the press went on. A step in frame 101 after
    // one in 100 continues it; one in 102 starts from 0. At strength 2 a frame of 0.02 s adds
    // 0.04.
    const unsigned long long frame = engine::Time::frameCount64();
    // A press goes on over consecutive frames; a gap starts it anew.
    if (_pressedShapeTime >= 0.0f && frame - _lastPressedShapeFrame <= 1) _pressedShapeTime += dt * strengthFactor;
    else _pressedShapeTime = 0.0f;
    _lastPressedShapeFrame = frame;
    return true;
}

// One frame of the full-shape press, held or carried on.
void ShaperTool::PressShapeAction(float strengthFactor) {
    const bool pressed = PressShape(strengthFactor);
    if (audioController) {
        const ShapePropertyInfo* speed = Info(_extrusionSpeedInfo);
        audioController->ExtrudingUpdate(pressed, speed ? speed->value : 0.0f);
    }
    // With nothing to shape the carried-on press stops, otherwise SelectedTick would repeat it
    // without end.
    if (!pressed) _keepPressingFullShape = false;
    if (CanCreateFullFoodInstance()) {
        // The flags are settled before the food is made, so the release that follows doesn't start
        // another press, even if making the food fails.
        _keepPressingFullShape = false;
        _generatedFullShapeFromAction = true;
        CreateFullFoodInstance();
    }
}

// A press that has already earned its food still gets it; a shorter one is dropped.
void ShaperTool::UnpressShape() {
    if (CanCreateFullFoodInstance()) CreateFullFoodInstance();
    _pressedShapeTime = 0.0f;
}

// Makes a piece from the whole fed food, using the selected volume's ready mesh instead of an
// extruded outline. Null means no piece; in the cases checked before the release, the food stays
// in the machine.
std::shared_ptr<FoodInstance> ShaperTool::CreateFullFoodInstance() {
    _pressedShapeTime = 0.0f;
    FoodManager* foods = FoodManager::Instance();
    std::shared_ptr<FoodInstance> fed = shapeMachine ? shapeMachine->fedFood() : nullptr;
    if (!fed || fed->IsReleased() || !foods || !_currentVolume || !fed->blueprint) return nullptr;
    const ShapePropertyInfo* girth = Info(_girthInfo);
    const ShapePropertyInfo* twist = Info(_twistInfo);
    // The twist slider turns the shape by up to a quarter turn about y: 0.5 gives 45 degrees.
    const engine::Quaternion turn =
        engine::Quat::AngleAxis(std::clamp(twist ? twist->value : 0.0f, 0.0f, 1.0f) * 90.0f, {0.0f, 1.0f, 0.0f});
    // Girth only varies the size between 0.8 and 1, so 0.5 gives 0.9. Without a girth property it
    // is 0.8.
    const float g = 0.8f + 0.2f * std::clamp(girth ? girth->value : 0.0f, 0.0f, 1.0f);
    const FoodBlueprint& blueprint = *fed->blueprint;
    // The blueprint's inside size and offset retarget the UVs, so that the shape shows this food's
    // own texture area.
    auto mesh = _currentVolume->GetInstanceMeshWithRetargetedUVs(
        blueprint.HorizontalInsideOffsetSize, blueprint.HorizontalInsideOffset, turn, engine::Vector3(g));
    // This check has to stay ahead of ReleaseFood, so that a failed mesh costs no food.
    if (!mesh) return nullptr;
    std::shared_ptr<FoodInstance> released;
    shapeMachine->ReleaseFood(released, false);
    // Reshaping a food that has a shape already counts as a maki.
    if (fed->shapeType != FoodExtrusionFoodShapeType::None) CountUse(ShapeMachineUse::Maki);
    std::shared_ptr<FoodInstance> piece = foods->CreateFoodInstance(*fed);
    if (!piece) return nullptr;
    // A rolled food loses its roll shape here, as its form now comes from the selected volume.
    piece->rollShape = FoodRollShape::None;
    piece->shapeType = _currentShapeType;
    piece->hasSkin = blueprint.FullShapeHasSkin;
    piece->fillSliceHoles = true;
    // The shape's size is in its mesh (times g already): its scale factor tells the rest.
    piece->scaleFactor = g;
    mesh->SetColors32(std::vector<engine::Color32>(mesh->vertices().size(), MeanLookColour(*fed)));
    piece->UpdateDisplayMesh(mesh);
    // Its outline is traced from the whole shape's look as it becomes a table food.
    piece->UpdateHullPaths({});
    fed->lastInteractionTime = FrameTimes::Current().time;
    // The full-food pivot is preferred over the one used for log pieces; with neither, the
    // machine's position is taken.
    engine::Transform* mouth =
        shapeMachine->spawnFullFoodPivot ? shapeMachine->spawnFullFoodPivot.get() : shapeMachine->spawnFoodPivot.get();
    const engine::Vector3 ahead = mouth ? mouth->right() : engine::Vec3::right;
    // A start 0.2 ahead puts the food just clear of the mouth.
    const engine::Vector3 from = (mouth ? mouth->position() : shapeMachine->transform()->position()) + 0.2f * ahead;
    engine::Ref<Food> food = foods->SpawnSceneFood(piece, from);
    if (food) {
        // The food stands just out of the mouth at once; its look squeezes out of the mouth into it,
        // thin and short first, and the food is pushed on out, spinning, nudging what lies ahead.
        const engine::Vector3 at{from.x, from.y,
                                 foods->GetSpawnPosition(*food, from, engine::Quat::identity, false, mouth, false).z};
        food->transform()->SetPositionAndRotation(at, engine::Quat::identity);
        piece->UpdateTRS(*food->transform());
        foods->SpawnFoodParticlesAt(piece, at, engine::Quat::identity, EffectType::ShapeMachineSpawnFood);
        const engine::Vector3 mouthAt = mouth ? mouth->position() : from;
        // The look starts a quarter of the shape's half length behind the mouth: with extents.x =
        // 1 that is 0.25 back.
        const engine::Vector3 squeezedFrom = mouthAt - ahead * (0.25f * mesh->bounds().extents.x);
        const NormalizedVector3AnimationCurve* curve =
            foods->curves ? &foods->curves->food.lerpToSceneFromFoodShaperTRSCurve : nullptr;
        food->LerpGraphicsIntoScene(squeezedFrom, engine::Quat::identity,
                                    food->transform()->localScale() * engine::Vector3(0.4f, 0.25f, 0.25f), curve);
        if (food->body) {
            food->body->AddForce({ahead.x * 0.02f, ahead.y * 0.02f * 1.05f}, engine::ForceMode2D::Impulse);
            // Added to the spin the body has, not set in its place.
            food->body->SetAngularVelocity(food->body->angularVelocity() + engine::Random::Range(15.0f, 30.0f));
            // What lies in the way ahead of the mouth is nudged on.
            const engine::Vector3 a{squeezedFrom.x, squeezedFrom.y - 2.5f, 0.0f};
            const engine::Vector3 b{squeezedFrom.x + 4.5f * ahead.x, squeezedFrom.y + 4.5f * ahead.y + 0.5f, 0.0f};
            // Sorting the corners is needed because a mouth that faces left puts b.x below a.x.
            const engine::Vector2 lo = glm::min(engine::Vector2(a), engine::Vector2(b));
            const engine::Vector2 hi = glm::max(engine::Vector2(a), engine::Vector2(b));
            const engine::Vector2 centre = food->body->worldCenterOfMass();
            const engine::Vector2 s2(squeezedFrom);
            for (const auto& other : foods->sceneFoods) {
                // The new food itself is left out, as are foods lacking a body to push or a
                // collider to measure.
                if (!other || other == food || !other->body || !other->polygonCollider) continue;
                const engine::Bounds box = other->polygonCollider->bounds();
                // Compares bounding boxes only, so boxes that just touch the edge still count.
                if (box.max().x < lo.x || box.min().x > hi.x || box.max().y < lo.y || box.min().y > hi.y) continue;
                const engine::Vector2 push = s2 - centre;
                const float len = glm::length(push);
                // A zero or non-finite length can't be used as a divisor below. Dividing by it
                // makes the impulse 0.01 at any distance.
                if (len <= 0.0f || !std::isfinite(len)) continue;
                other->body->AddForceAtPosition(push / len * 0.01f, s2, engine::ForceMode2D::Impulse);
            }
        }
    }
    if (released) foods->DestroyFoodInstance(released, true);
    if (food && audioController) audioController->SpitShape();
    return piece;
}

// Empties the machine for good. Whatever is being shaped is finished first, since both the log and
// the full shape need the fed food still in the machine.
void ShaperTool::ReleaseSuctionedFood() {
    // A log still at the mouth ends too, however long ago its last step was.
    if (IsShaping() || VisualLogShaping()) PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Release);
    else if (CanCreateFullFoodInstance()) CreateFullFoodInstance();
    if (shapeMachine) shapeMachine->ReleaseSuctionedFood(true);
    // foodInstance is a plain pointer, so it is cleared once the machine has given up its food.
    foodBlueprint = nullptr;
    foodInstance = nullptr;
    _pressedShapeTime = 0.0f;
    _keepPressingFullShape = false;
}

// Decides who gets a touch and leaves a note for OnTouchStart. Panel controls are asked before the
// food at the machine, so a control in front of it wins. Controls that already have a finger are
// passed over.
bool ShaperTool::IsInterestedInReceivingTouchFromStation(const STTouch& touch) {
    // Cleared on each question, so that an earlier touch which never started can't send this one
    // to the food.
    _suctionedFoodWantsTouch = false;
    for (const auto& gui : shapeToolGUIs)
        if (gui && !gui->touch && gui->IsInterestedInTouch(touch)) return true;
    if (shapeMachine && shapeMachine->RaycastFood(touch)) {
        _suctionedFoodWantsTouch = true;
        return true;
    }
    return false;
}

void ShaperTool::OnTouchStart(STTouch& touch) {
    ToolEmpty::OnTouchStart(touch);
    if (_suctionedFoodWantsTouch) {
        _suctionedFoodWantsTouch = false;
        // Pulling the food out hands back what is left of it, and the same finger goes on to drag
        // it on the table.
        std::shared_ptr<FoodInstance> rest = shapeMachine ? shapeMachine->ReleaseSuctionedFood(false) : nullptr;
        FoodManager* foods = FoodManager::Instance();
        Food* table = rest ? rest->sceneFood.Lock().get() : nullptr;
        // The dragger needs the shared handle of the touch, which is found by comparing addresses
        // with the held touches.
        if (table && foods && foods->draggers)
            for (const auto& held : HeldTouches())
                if (held.get() == &touch) foods->draggers->Grab(*table, held, false);
        return;
    }
    for (const auto& gui : shapeToolGUIs) {
        if (!gui || gui->touch || !gui->IsInterestedInTouch(touch)) continue;
        for (const auto& held : HeldTouches())
            if (held.get() == &touch) gui->touch = held;
        // If the touch is not among the held ones, the control stays free and the next one is
        // tried.
        if (!gui->touch) continue;
        gui->OnTouchStart(touch);
        return;
    }
}

// Each update goes to the control that took this very touch, even if the finger has slid off it.
void ShaperTool::OnTouchUpdate(STTouch& touch) {
    ToolEmpty::OnTouchUpdate(touch);
    for (const auto& gui : shapeToolGUIs)
        if (gui && gui->touch.get() == &touch) gui->OnTouchUpdate(touch);
}

void ShaperTool::OnTouchEnd(STTouch& touch) {
    ToolEmpty::OnTouchEnd(touch);
    for (const auto& gui : shapeToolGUIs)
        if (gui && gui->touch.get() == &touch) {
            // The control hears of the end while it still holds the touch; only then is it free
            // for another finger.
            gui->OnTouchEnd(touch);
            gui->touch = nullptr;
        }
}

void ShaperTool::Select() {
    ToolEmpty::Select();
    for (const auto& gui : shapeToolGUIs)
        if (gui) gui->OnStationStart();
    if (shapeMachineExtruder) shapeMachineExtruder->OnStationStart();
}

void ShaperTool::Deselect() {
    ToolEmpty::Deselect();
    for (const auto& gui : shapeToolGUIs)
        if (gui) gui->OnStationEnd();
    if (shapeMachineExtruder) shapeMachineExtruder->OnStationEnd();
    // Controls still under a finger get a proper end, otherwise they would keep a touch that the
    // tool no longer forwards. This can still change the selected shape, so it runs before the
    // machine is emptied.
    for (const auto& gui : shapeToolGUIs)
        if (gui && gui->touch) {
            gui->OnTouchEnd(*gui->touch);
            gui->touch = nullptr;
        }
    ReleaseSuctionedFood();
}

// Extrudes an outline off-screen in one go and returns the mesh, placed by repivot. Input out of
// range is refused with a warning and null, before any state changes. A negative endGirth means
// the girth stays the same to the end.
engine::Ref<engine::Mesh> ShaperTool::CreateExtrudedShape(const FoodBlueprint* foodBlueprint, FoodInstance* food,
                                                          const std::shared_ptr<Maroki::Shape>& shape, float length,
                                                          const engine::Matrix4x4& repivot, float girth, float twist,
                                                          float endGirth, bool forceNotHollow, bool forceNotRotateMesh,
                                                          bool createSides) {
    // The finite check comes with the range, so NaN and infinities are refused for length, girth
    // and twist alike.
    auto inRange = [](float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; };
    const char* refusal = nullptr;
    if (!food || food->IsReleased()) refusal = "no food";
    else if (!shape || shape->pointCount() < 3) refusal = "no outline";
    else if (!rollingShapeMesh) refusal = "no off-screen log";
    else if (!inRange(length, 0.0f, kMaxLength)) refusal = "a length out of range";
    else if (!inRange(girth, 0.0f, kMaxGirth) || !(endGirth < 0.0f || inRange(endGirth, 0.0f, kMaxGirth)))
        refusal = "a girth out of range";
    else if (!inRange(twist, -3600.0f, 3600.0f)) refusal = "a twist out of range";
    else if (!std::all_of(&repivot[0][0], &repivot[0][0] + 16, [](float v) { return std::isfinite(v); }))
        refusal = "a placement that is not a number";
    if (refusal) {
        engine::Debug::LogWarning(std::string("[ShaperTool] an extruded piece was asked with ") + refusal +
                                  "; none is made");
        return nullptr;
    }
    // A null blueprint falls back to the food's own.
    if (!foodBlueprint) foodBlueprint = food->blueprint.get();

    FoodInstance* before = foodInstance;
    foodInstance = food;
    food->lastInteractionTime = FrameTimes::Current().time;

    ShapeMesh& mesh = *rollingShapeMesh;
    // The one off-screen log serves all calls, so what the previous one left has to go first.
    mesh.ResetMesh();
    mesh.createSides = createSides;
    // The off-screen path is straight and as long as the log, so its faces spread over all of it.
    mesh.pathLength = std::max(length, ShapeMesh::MIN_EXTRUSION_LENGTH);
    mesh.SetMaxLength(length, true);
    // Two steps make the log: the first sets its start at the given girth, the second pushes it
    // out to full length. With girth 1 and endGirth 0.6 it is asked to go from 1 to 0.6.
    mesh.Shape(shape, foodBlueprint, food, 0.0f, girth, twist, forceNotHollow);
    mesh.Shape(shape, foodBlueprint, food, length, endGirth < 0.0f ? girth : endGirth, twist, false);
    // The placement has to be set before baking, which is where the finished mesh is taken.
    mesh.SetCustomRepivotTRS(repivot);
    auto baked = mesh.GetBakedMesh(nullptr, false, false, forceNotRotateMesh);
    // Put back to true, so that a call without sides doesn't affect later users of the shared log.
    mesh.createSides = true;

    // A food that is part of another, such as a filling, is current only while its mesh is made;
    // afterwards the tool points at the former food again. A root food stays current.
    if (!food->IsRoot()) foodInstance = before;
    return baked;
}

} // namespace Maroki
