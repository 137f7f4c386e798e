// The plain lens: shown at its resting place, moved with the finger, out once off its button.
#include "games/nature/tools/tests/PlainLens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace Feldra::Runtime::Nature {

void PlainLens::Place(engine::Vector2 screen) {
    m_Screen = screen;
    if (!buttonRect.Contains(screen)) m_Out = true;
    if (guiCamera) transform()->SetPosition(guiCamera->ScreenToWorldPoint(engine::Vector3(screen, depth)));
}

void PlainLens::Enable() {
    if (m_Shown) return;
    m_Shown = true;
    m_Out = false;
    if (auto go = gameObject()) go->SetActive(true);
    Place({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.3f});
    // The resting place is where the lens comes out: not yet over the island.
    m_Out = false;
}

void PlainLens::Disable() {
    m_Shown = false;
    m_Out = false;
    if (auto go = gameObject()) go->SetActive(false);
}

void PlainLens::MoveTo(engine::Vector3 p, engine::Vector2 screenCords) {
    (void)p; // the lens places itself through its own camera at its own depth
    if (!m_Shown) Enable();
    Place(screenCords);
}

} // namespace Feldra::Runtime::Nature
