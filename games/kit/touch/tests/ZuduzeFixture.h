// The fixture of the shared touch and audio library's tests: a clean engine with the real input
// installed, a started touch dispatcher on a scene object, and fingers and mouse events fed as SDL
// sends them, one engine frame at a time.
#pragma once

#include "games/kit/touch/DedozaZazad.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <SDL.h>

#include <initializer_list>

namespace GamesKit::Zuduze::testing {

class ZuduzeFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::Input::Install();
    }
    void TearDown() override {
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }

    // A dispatcher with the given proxy and policy, stepped until it has started.
    engine::Ref<DedozaZazad> MakeDispatcher(DedozaZazad::ProxyKind kind, ZuduzePolicy policy = {}) {
        auto go = engine::GameObject::Create("DedozaZazad");
        go->SetActive(false);
        auto st = go->AddComponent<DedozaZazad>();
        st->proxyKind = kind;
        st->policy = policy;
        go->SetActive(true);
        for (int i = 0; i < 4 && !st->IsStarted(); ++i) Frames(1);
        return st;
    }

    // Feeds the events and runs one engine frame (the dispatcher's included).
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (const auto& e : events) engine::Input::ProcessEvent(e);
        Frames(1);
    }
};

} // namespace GamesKit::Zuduze::testing
