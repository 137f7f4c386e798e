// HouseGhost: the drag-step hooks the house's doors and hiding places attach to the ghost.
#include "games/ghost_house/house/HouseGhost.h"

namespace Wispen {

int HouseGhost::AddMoveHook(MoveHook hook) {
    m_MoveHooks.emplace_back(++m_NextHook, std::move(hook));
    return m_NextHook;
}

void HouseGhost::RemoveMoveHook(int id) {
    std::erase_if(m_MoveHooks, [id](const auto& h) { return h.first == id; });
}

void HouseGhost::RunMoveHooks(const VirtualTouch::VTouchPtr& touch) {
    // (a copy: a hook may detach itself)
    auto hooks = m_MoveHooks;
    for (auto& [id, hook] : hooks) hook(touch);
}

} // namespace Wispen
