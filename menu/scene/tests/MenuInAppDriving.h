// Driving the home menu in the app as a child does, for the tests that run it: the mouse through
// SDL events at screen pixels (origin lower left), a frame after each event, and where the
// showing menu's view, objects and icons are on the screen.
#pragma once

#include "menu/scene/MenuController.h"
#include "menu/view/MenuView.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <functional>
#include <string>

namespace menu_test {

// The view of the menu showing; none while there is none.
inline PipkinBundle::Menu::View::MenuView* ShowingMenuView() {
    auto all = engine::Object::FindObjectsOfType<PipkinBundle::Menu::MenuController>();
    return all.empty() ? nullptr : dynamic_cast<PipkinBundle::Menu::View::MenuView*>(all.front()->MenuView());
}

// A scene object of the showing menu, in screen pixels.
inline engine::Vector2 MenuPixel(const engine::Ref<engine::Transform>& t) {
    auto p = ShowingMenuView()->m_Camera->WorldToScreenPoint(t->position());
    return {p.x, p.y};
}

// The icon of a game nearest the middle of a 1280-pixel-wide screen (the original or one of its
// copies in the looping row).
inline engine::Vector2 IconPixel(const std::string& id) {
    auto* view = ShowingMenuView();
    engine::Vector2 best(-1e6f, -1e6f);
    for (auto& o : view->Options()) {
        if (o.Identifier != id) continue;
        for (auto& item : view->m_IconBarScroller->ScrollerItems()) {
            if (item->OriginalContent() != o.Icon->gameObject()) continue;
            const engine::Vector2 p = MenuPixel(item->transform());
            if (std::abs(p.x - 640) < std::abs(best.x - 640)) best = p;
        }
    }
    return best;
}

// The mouse as SDL reports it (window pixels from the top left); `frames` runs the test's frames.
struct MenuMouse {
    std::function<void(int)> frames;

    void Event(Uint32 type, engine::Vector2 p) const {
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(p.x), y = engine::Screen::height() - static_cast<int>(p.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        engine::Input::ProcessEvent(e);
        frames(1);
    }
    void ClickAt(engine::Vector2 p) const {
        Event(SDL_MOUSEMOTION, p);
        Event(SDL_MOUSEBUTTONDOWN, p);
        Event(SDL_MOUSEBUTTONUP, p);
    }
    void DragBy(engine::Vector2 from, float dx, int steps = 10) const {
        Event(SDL_MOUSEMOTION, from);
        Event(SDL_MOUSEBUTTONDOWN, from);
        for (int i = 1; i <= steps; ++i) Event(SDL_MOUSEMOTION, {from.x + dx * i / steps, from.y});
        Event(SDL_MOUSEBUTTONUP, {from.x + dx, from.y});
    }
};

} // namespace menu_test
