// Transform searches and tree walks (TransformExtensions.h).
#include "games/plant_lab/base/TransformExtensions.h"

#include "games/plant_lab/base/Statics.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"
#include "engine/render/MeshRenderer.h"

#include <optional>
#include <regex>
#include <unordered_map>
#include <vector>

namespace Gruvio {

namespace {
using TransformRef = engine::Ref<engine::Transform>;

// The empty name is a static because the function returns a reference, which must outlive the call
// when a transform has no object.
const std::string& NameOf(const engine::Transform& t) {
    static const std::string none;
    const engine::GameObject* go = t.gameObjectPtr();
    return go ? go->name() : none;
}

// Every expression compiled once and kept (the breed shaping and the legs search the same few
// over and over); one that does not compile is kept as such, said once, and matches nothing.
std::unordered_map<std::string, std::optional<std::regex>>& CompiledExpressions() {
    static auto* compiled = new std::unordered_map<std::string, std::optional<std::regex>>();
    return *compiled;
}

// Clearing destroys the compiled expressions, so a pointer obtained from CompiledExpression must
// not be kept across a statics reset. Expressions that failed are forgotten too, and are logged
// again at their next use.
const bool kCompiledExpressionsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Assets,
                                   "plant lab: the compiled name expressions", [] { CompiledExpressions().clear(); });

// Joint and bone names are matched with expressions read from content. One that repeats a
// repetition ("i**", "(a+)*") makes the library's backtracking matcher take exponential time, so a
// damaged file could hang the lab; such an expression, or one longer than any name pattern needs, is
// refused before it is compiled.
constexpr std::size_t kLongestExpression = 256;

// One pass over the text, without building a parse tree. In "i**" the first star sets afterRepeat
// and the second returns false. In "(a+)*" the bracket pushes false, the plus turns it true, and
// the closing bracket finds a star after it and returns false.
bool IsSafeExpression(const std::string& expression) {
    if (expression.size() > kLongestExpression) return false;
    std::vector<bool> groupRepeats; // per open group: whether something inside it repeats
    bool escaped = false, inClass = false, afterRepeat = false;
    for (std::size_t i = 0; i < expression.size(); ++i) {
        const char c = expression[i];
        // An escaped character or one inside a class is literal and never counts as a repetition.
        // In "a\+*" the plus is skipped and clears afterRepeat, so the star is the first
        // repetition and is accepted.
        if (escaped || inClass) {
            escaped = false;
            if (inClass && c == ']') inClass = false;
            afterRepeat = false;
            continue;
        }
        // Does not mark the group as repeating. After an opening bracket, as in "(?:", the flag it
        // sets is cleared by the next character.
        if (c == '?') { // optional after a piece, lazy after a repetition: a repetition either way
            afterRepeat = true;
            continue;
        }
        if (c == '*' || c == '+' || c == '{') {
            if (afterRepeat) return false;
            afterRepeat = true;
            if (!groupRepeats.empty()) groupRepeats.back() = true;
            if (c == '{') {
                const std::size_t close = expression.find('}', i);
                if (close == std::string::npos) return true; // not a repetition; the compiler judges it
                // Jumps to the closing brace so that the digits between do not clear afterRepeat;
                // "a{2}*" is therefore refused at the star.
                i = close;
            }
            continue;
        }
        afterRepeat = false;
        if (c == '\\') escaped = true;
        if (c == '[') inClass = true;
        if (c == '(') groupRepeats.push_back(false);
        if (c == ')' && !groupRepeats.empty()) {
            const bool inner = groupRepeats.back();
            groupRepeats.pop_back();
            const char next = i + 1 < expression.size() ? expression[i + 1] : '\0';
            if (inner && (next == '*' || next == '+' || next == '{')) return false; // "(a+)*"
            // Hands the mark to the enclosing group. In "((a+)b)*" the inner group is followed by
            // b and passes, but the outer one is now marked and is refused at the star.
            if (inner && !groupRepeats.empty()) groupRepeats.back() = true;
        }
    }
    return true;
}

// Gives the caller its own copy, so a search does not depend on the cached entry staying in place.
bool CompileExpression(const std::string& expression, std::regex& out) {
    const std::regex* re = TransformExtensions::CompiledExpression(expression);
    if (!re) return false;
    out = *re;
    return true;
}

// Depth first, each transform before its children; stops when `visit` returns true.
bool WalkTransforms(const TransformRef& t, bool includeThis, const std::function<bool(const TransformRef&)>& visit) {
    if (!t) return false;
    if (includeThis && visit(t)) return true;
    // Iterates without the copy WalkObjects takes, so visit must not change the hierarchy; the
    // visitors here only read names and collect references. Inactive children are visited too.
    for (const auto& child : t->childObjects()) {
        if (!child) continue;
        // includeThis concerns the starting transform alone, so every descendant is passed with
        // true. A true result unwinds through all levels, which ends the whole walk.
        if (WalkTransforms(child->transform(), true, visit)) return true;
    }
    return false;
}

void WalkObjects(const engine::Ref<engine::GameObject>& go, bool includeInactive,
                 const std::function<void(const engine::Ref<engine::GameObject>&)>& action) {
    // The action runs before the children are read, so children it adds to this object are walked
    // as well. Callers have already ruled out a null object.
    action(go);
    engine::Transform* t = go->transformPtr();
    if (!t) return;
    // A copy: the action may change the hierarchy.
    const auto children = t->childObjects();
    for (const auto& child : children) {
        // Skipping an inactive child skips its whole subtree, even descendants that are themselves
        // set active. The starting object is not tested, so the action reaches it even when it is
        // inactive.
        if (!child || (!includeInactive && !child->activeSelf())) continue;
        WalkObjects(engine::Ref<engine::GameObject>(child), includeInactive, action);
    }
}
} // namespace

const std::regex* TransformExtensions::CompiledExpression(const std::string& expression) {
    auto& compiled = CompiledExpressions();
    auto it = compiled.find(expression);
    if (it == compiled.end()) {
        // Stays empty when the expression is refused or fails to compile. The empty entry is
        // stored as well, so later calls find it and neither compile nor log again.
        std::optional<std::regex> re;
        if (!IsSafeExpression(expression)) {
            engine::Debug::LogError("[TransformExtensions] An expression that repeats a repetition or is too long: " +
                                    expression.substr(0, 64) + " (it matches nothing)");
        } else {
            // The std::regex constructor throws on bad syntax; catching it here lets a faulty
            // expression from content count as one that matches nothing.
            try {
                re.emplace(expression, std::regex::ECMAScript);
            } catch (const std::regex_error&) {
                engine::Debug::LogError("[TransformExtensions] Not a regular expression: " + expression +
                                        " (it matches nothing)");
            }
        }
        it = compiled.emplace(expression, std::move(re)).first;
    }
    // The map keeps its elements in place when it grows, so the pointer stays valid while other
    // expressions are added.
    return it->second ? &*it->second : nullptr;
}

bool TransformExtensions::NameMatches(const std::string& name, const std::string& expression) {
    const std::regex* re = CompiledExpression(expression);
    // Searches for a part of the name, so an expression needs ^ and $ to demand the whole of it.
    return re && std::regex_search(name, *re);
}

TransformRef TransformExtensions::FindRecursively(const TransformRef& t, const std::string& name,
                                                  bool includeThisTransform) {
    TransformRef found;
    WalkTransforms(t, includeThisTransform, [&](const TransformRef& x) {
        // The comparison is exact and case-sensitive. Returning true below ends the walk, so found
        // holds the first match in depth-first order, or stays null.
        if (NameOf(*x) != name) return false;
        found = x;
        return true;
    });
    return found;
}

TransformRef TransformExtensions::FindMatchingRecursively(const TransformRef& t, const std::string& expression,
                                                          bool includeThisTransform) {
    std::regex re;
    // Checked before the walk, so an expression that matches nothing costs no visit to the tree.
    if (!CompileExpression(expression, re)) return nullptr;
    TransformRef found;
    WalkTransforms(t, includeThisTransform, [&](const TransformRef& x) {
        if (!std::regex_search(NameOf(*x), re)) return false;
        found = x;
        return true;
    });
    return found;
}

TransformRef TransformExtensions::FindMatchingInChildren(const TransformRef& t, const std::string& expression) {
    std::regex re;
    // A null transform returns before the expression is compiled, so nothing is cached or logged
    // for it.
    if (!t || !CompileExpression(expression, re)) return nullptr;
    for (const auto& child : t->childObjects()) {
        if (child && std::regex_search(child->name(), re)) return child->transform();
    }
    return nullptr;
}

std::vector<TransformRef> TransformExtensions::FindAllMatchingRecursively(const TransformRef& t,
                                                                          const std::string& expression,
                                                                          bool includeThisTransform) {
    std::vector<TransformRef> out;
    std::regex re;
    if (!CompileExpression(expression, re)) return out;
    WalkTransforms(t, includeThisTransform, [&](const TransformRef& x) {
        if (std::regex_search(NameOf(*x), re)) out.push_back(x);
        // Never stops the walk, so all matches are collected, parents ahead of their descendants.
        return false;
    });
    return out;
}

void TransformExtensions::ResetToPivot(engine::Transform& t) {
    t.SetLocalPosition(engine::Vector3(0.0f));
    t.SetLocalScale(engine::Vector3(1.0f));
    t.SetLocalRotation(engine::Quat::identity);
}

void TransformExtensions::CopyTR(engine::Transform& t, const engine::Transform& source) {
    t.SetPositionAndRotation(source.position(), source.rotation());
}

void GameObjectExtensions::SetLayerRecursively(const engine::Ref<engine::GameObject>& object, int layer) {
    if (!object) return;
    WalkObjects(object, true, [layer](const engine::Ref<engine::GameObject>& go) { go->SetLayer(layer); });
}

void GameObjectExtensions::PerformActionRecursively(
    const engine::Ref<engine::GameObject>& object,
    const std::function<void(const engine::Ref<engine::GameObject>&)>& action, bool includeInactive) {
    // Calling an empty std::function would throw, so a missing action makes this a no-op.
    if (!object || !action) return;
    WalkObjects(object, includeInactive, action);
}

engine::Bounds GameObjectExtensions::TotalBounds(const engine::Ref<engine::GameObject>& object, bool includeInactive) {
    engine::Bounds box;
    if (!object) return box;
    const bool wasActive = object->activeSelf();
    // Switches on only this object's own flag; inactive descendants are still left out unless
    // includeInactive is set. The old state must be restored after the walk, so the walk must not
    // be left early.
    object->SetActive(true);
    WalkObjects(object, includeInactive, [&](const engine::Ref<engine::GameObject>& go) {
        for (const auto& renderer : go->GetComponents<engine::MeshRenderer>()) {
            const engine::Bounds b = renderer->bounds();
            // A box this small counts as still empty and is replaced, so the default box does not
            // pull the result towards its own position. Extents of (0.001, 0, 0) give 1e-6 and are
            // kept; (0.000005, 0, 0) gives 2.5e-11 and is replaced.
            if (glm::dot(box.extents, box.extents) < 9.9999994e-11f) {
                box = b;
            } else {
                // The two opposite corners are enough for an axis-aligned box: 0 to 1 joined with
                // 2 to 3 on an axis becomes 0 to 3.
                box.Encapsulate(b.min());
                box.Encapsulate(b.max());
            }
        }
    });
    object->SetActive(wasActive);
    return box;
}

} // namespace Gruvio
