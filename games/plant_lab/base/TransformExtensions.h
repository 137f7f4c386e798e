// Searches and resets on transform hierarchies, and the walks over a scene object's tree (its
// layer, an action on each object, the box round its mesh renderers). Searches go depth first,
// each object before its children, children in order; a name matches an expression when the
// expression is found anywhere in it (ECMAScript syntax). The object searched from is tested only
// when includeThisTransform is set. Expressions are compiled once and kept; one that does not
// compile is logged once (until the game's statics reset) and matches nothing.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace Gruvio {

struct GAMES_PLANT_LAB_API TransformExtensions {
    // The compiled expression, or null when it does not compile.
    static const std::regex* CompiledExpression(const std::string& expression);
    // Whether the expression is found in the name (false for one that does not compile).
    static bool NameMatches(const std::string& name, const std::string& expression);
    static engine::Ref<engine::Transform> FindRecursively(const engine::Ref<engine::Transform>& t,
                                                          const std::string& name, bool includeThisTransform);
    static engine::Ref<engine::Transform> FindMatchingRecursively(const engine::Ref<engine::Transform>& t,
                                                                  const std::string& expression,
                                                                  bool includeThisTransform);
    // The first direct child whose name matches.
    static engine::Ref<engine::Transform> FindMatchingInChildren(const engine::Ref<engine::Transform>& t,
                                                                 const std::string& expression);
    static std::vector<engine::Ref<engine::Transform>> FindAllMatchingRecursively(
        const engine::Ref<engine::Transform>& t, const std::string& expression, bool includeThisTransform);
    // Local position 0, scale 1, rotation identity.
    static void ResetToPivot(engine::Transform& t);
    // t's world position and rotation set to the source's; its scale is left.
    static void CopyTR(engine::Transform& t, const engine::Transform& source);
};

struct GAMES_PLANT_LAB_API GameObjectExtensions {
    // The object's layer and every descendant's, active or not.
    static void SetLayerRecursively(const engine::Ref<engine::GameObject>& object, int layer);
    // The object, then each descendant depth first (inactive ones only with includeInactive).
    static void PerformActionRecursively(const engine::Ref<engine::GameObject>& object,
                                         const std::function<void(const engine::Ref<engine::GameObject>&)>& action,
                                         bool includeInactive);
    // The box round the world boxes of the mesh renderers of the object and its descendants, the
    // object measured as if active (and left as it was); an empty box when there are none.
    static engine::Bounds TotalBounds(const engine::Ref<engine::GameObject>& object, bool includeInactive);
};

} // namespace Gruvio
