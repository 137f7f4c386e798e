// The customers' walks and spots (see PathManager.h).
#include "games/sushi/paths/PathManager.h"

#include "games/sushi/paths/Spline.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Maroki {

// Turns a customer id into that customer's spline or standing spot, and a walk parameter into a
// place and a facing. The caller keeps the parameter: GetNextTbyLenght advances it, then
// GetPosition and GetRotation sample the same spline at the new value. An id without a spline
// gives an empty reference, which the walk methods test before use. CharacterPath::Tick refreshes
// the splines' cached transforms, and CharacterPosition::Tick moves its own object after the wall
// joint. The Check methods nest, so PathManager's report carries the text of each walk's splines.
const char* CharacterIDName(CharacterID id) {
    switch (id) {
    case CharacterID::Character_A: return "Character_A";
    case CharacterID::Character_B: return "Character_B";
    case CharacterID::Character_C: return "Character_C";
    case CharacterID::None: break;
    }
    return "None";
}

// ---- CharacterPath ----

CharacterPath::CharacterPath(const CharacterPath& o)
    : MasterBehaviour(o), splinePath_characterA(o.splinePath_characterA),
      splinePath_characterB(o.splinePath_characterB), splinePath_characterC(o.splinePath_characterC) {}

engine::Ref<PlaygroundSpline> CharacterPath::GetSpline(CharacterID character) const {
    switch (character) {
    case CharacterID::Character_A: return splinePath_characterA;
    case CharacterID::Character_B: return splinePath_characterB;
    case CharacterID::Character_C: return splinePath_characterC;
    case CharacterID::None: break;
    }
    return nullptr;
}

float CharacterPath::GetNextTbyLenght(CharacterID character, float start, float lenght, float steplenght) {
    auto spline = GetSpline(character);
    // A start or length that is not finite is handed back before the loop, where comparisons with
    // it would give no useful end.
    if (!spline || !std::isfinite(start) || !std::isfinite(lenght)) return start;
    if (!(steplenght > 0.0f) || !std::isfinite(steplenght)) {
        if (!m_LoggedStep) {
            m_LoggedStep = true;
            engine::Debug::LogError("customer path: a walk step of " + std::to_string(steplenght) +
                                    " is refused (it must be above 0); the walk stays where it is");
        }
        return start;
    }
    // Distance is summed over short chords because equal parameter steps cover unequal distances
    // on a curve. On a straight path 10 units long with evenly spaced points, a step of 0.0005
    // covers 0.005 units, so a length of 0.012 takes three steps and adds 0.0015. The result is a
    // whole number of steps and can land slightly above 1.
    engine::Vector3 p = spline->GetPoint(start);
    float walked = 0.0f;
    while (start < 1.0f && walked < lenght) {
        start += steplenght;
        const engine::Vector3 q = spline->GetPoint(start);
        walked += glm::length(q - p);
        p = q;
    }
    return start;
}

engine::Vector3 CharacterPath::GetPosition(CharacterID character, float time) {
    auto spline = GetSpline(character);
    return spline ? spline->GetPoint(time) : engine::Vector3(0.0f);
}

engine::Quaternion CharacterPath::GetRotation(CharacterID character, float time) {
    auto spline = GetSpline(character);
    if (!spline) return engine::Quat::identity;
    const engine::Vector3 direction = spline->GetDirection(time, false);
    // GetDirection answers either a unit vector or zero, so this test catches the zero case, which
    // has no facing to turn to.
    if (glm::dot(direction, direction) < 1e-10f) return engine::Quat::identity;
    return engine::Quat::FromToRotation(engine::Vec3::forward, direction);
}

// Faults of several customers are joined on one line, for example "Character_A: no path;
// Character_C: point 2 of the path is not a number".
std::string CharacterPath::Check() const {
    std::string faults;
    const CharacterID ids[] = {CharacterID::Character_A, CharacterID::Character_B, CharacterID::Character_C};
    for (CharacterID id : ids) {
        auto spline = GetSpline(id);
        std::string fault = spline ? spline->Check() : std::string("no path");
        if (!fault.empty()) {
            if (!faults.empty()) faults += "; ";
            faults += std::string(CharacterIDName(id)) + ": " + fault;
        }
    }
    return faults;
}

void CharacterPath::Tick() {
    // The loop takes pointers to the members, so no reference is copied. Passing false refreshes
    // the matrix and node positions without calling the splines' update handlers.
    for (auto* spline : {&splinePath_characterA, &splinePath_characterB, &splinePath_characterC}) {
        if (*spline) (*spline)->UpdateSpline(false);
    }
}

// ---- CharacterPosition ----

CharacterPosition::CharacterPosition(const CharacterPosition& o)
    : MasterBehaviour(o), position_characterA(o.position_characterA), position_characterB(o.position_characterB),
      position_characterC(o.position_characterC), keepMagicWallOffset(o.keepMagicWallOffset) {}

engine::Ref<engine::Transform> CharacterPosition::GetPosistion(CharacterID character) const {
    switch (character) {
    case CharacterID::Character_A: return position_characterA;
    case CharacterID::Character_B: return position_characterB;
    case CharacterID::Character_C: return position_characterC;
    case CharacterID::None: break;
    }
    return nullptr;
}

void CharacterPosition::Setup() {
    // The wall joint of the scene's path manager (on this object or above it).
    auto manager = GetComponentInParent<PathManager>(true);
    // Without a manager or a joint the reference stays empty, and Tick then leaves the object
    // alone.
    _magicWallJoint = manager ? manager->magicWallJoint : nullptr;
    auto own = transform();
    // The offset is measured once, in world space, so joint and object must already stand in their
    // intended relation when this runs. With the object at x = 5 and the joint at x = 2 the offset
    // is 3, and a joint moved to x = 4 puts the object at x = 7.
    if (_magicWallJoint && own) _magicWallOffset = own->position() - _magicWallJoint->position();
}

void CharacterPosition::Tick() {
    if (!keepMagicWallOffset || !_magicWallJoint) return;
    // Only the position follows the joint, not its rotation. The position is assigned outright, so
    // a move made elsewhere is overwritten at the next tick.
    if (auto own = transform()) own->SetPosition(_magicWallJoint->position() + _magicWallOffset);
}

// ---- PathManager ----

PathManager::PathManager(const PathManager& o)
    : engine::Component(o), enterPath(o.enterPath), walkingToServingPath(o.walkingToServingPath),
      exitPath(o.exitPath), exitedPath(o.exitedPath), fridgePosition(o.fridgePosition),
      servingPosition(o.servingPosition), exitPosition(o.exitPosition), magicWallJoint(o.magicWallJoint) {}

std::string PathManager::Check() const {
    std::string faults;
    auto add = [&faults](const std::string& line) {
        if (!faults.empty()) faults += "\n";
        faults += line;
    };
    // The table points at the members instead of copying them, hence the double dereference below.
    const std::pair<const char*, const engine::Ref<CharacterPath>*> walks[] = {
        {"enterPath", &enterPath}, {"walkingToServingPath", &walkingToServingPath},
        {"exitPath", &exitPath}, {"exitedPath", &exitedPath}};
    for (const auto& [name, walk] : walks) {
        if (!*walk) add(std::string(name) + ": missing");
        else if (auto fault = (*walk)->Check(); !fault.empty()) add(std::string(name) + ": " + fault);
    }
    const std::pair<const char*, const engine::Ref<CharacterPosition>*> spots[] = {
        {"fridgePosition", &fridgePosition}, {"servingPosition", &servingPosition}, {"exitPosition", &exitPosition}};
    for (const auto& [name, spot] : spots) {
        if (!*spot) {
            add(std::string(name) + ": missing");
            // The spots of a missing reference cannot be asked for, so one line stands for all
            // three customers.
            continue;
        }
        for (CharacterID id : {CharacterID::Character_A, CharacterID::Character_B, CharacterID::Character_C}) {
            if (!(*spot)->GetPosistion(id)) add(std::string(name) + ": no spot for " + CharacterIDName(id));
        }
    }
    return faults;
}

} // namespace Maroki
