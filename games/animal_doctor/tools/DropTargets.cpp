// The wound's stages (DropTargets.h).
#include "games/animal_doctor/tools/DropTargets.h"

#include "games/animal_doctor/kit/AtlasSprites.h"
#include "games/animal_doctor/tools/ToolSupport.h"

#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace Pawlo {

bool Wound::HitMe() {
    if (Wounds.empty()) {
        ToolSupport::LogOnce(m_EmptyLogged, "Wound '" + NameOf(*this) + "' has no stages: drops do nothing");
        return false;
    }
    if (m_Healed) return false;
    if (!firstHit) {
        firstHit = true;
        // The loop runs over a copy, so a handler may change the list.
        const auto handlers = FirstHitCallback;
        for (const auto& handler : handlers)
            if (handler) handler();
    }
    const int last = static_cast<int>(Wounds.size()) - 1;
    // curIndex is a public field, so it is brought into range before it is used.
    curIndex = std::clamp(curIndex, 0, last);
    const auto stage = Wounds[static_cast<size_t>(curIndex)];
    if (curIndex < last) {
        if (stage) stage->SetActive(false);
        ++curIndex;
        if (const auto& next = Wounds[static_cast<size_t>(curIndex)]) next->SetActive(true);
        return false;
    }
    // Without a handler the last stage stays visible and unhealed, so a later drop can still
    // finish it.
    if (CorrectCallback.empty()) return false;
    if (stage) stage->SetActive(false);
    // Set before the handlers run, so a hit they cause returns at the top.
    m_Healed = true;
    if (auto collider = GetComponent<engine::Collider2D>()) engine::Object::Destroy(collider);
    bool answer = false;
    const auto handlers = CorrectCallback;
    for (const auto& handler : handlers)
        if (handler) answer = handler();
    return answer;
}

} // namespace Pawlo
