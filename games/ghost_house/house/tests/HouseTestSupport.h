// Shared pieces of the house objects' tests: a camera, an active room, an event log, taps and
// swipes through the virtual touch, and figures that play mesh animations.
#pragma once

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/LightCamera.h"
#include "games/ghost_house/kit/LightComponents.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Wispen::testing {

// Events heard, each with the game time it came at.
struct EventLog {
    struct Entry {
        std::string name;
        float at;
    };
    std::vector<Entry> entries;
    // Each listener captures this log's address, so events land in the instance Watch was called
    // on; copying or moving a log while it is watching does not redirect them.
    std::vector<Subscription> subscriptions;

    // The template arguments must name the event's payload types. The values themselves are
    // dropped, and only the name and the game time are kept. The listener holds `name` as a bare
    // pointer, so pass a string literal or something that outlives the subscription.
    template <class... A>
    void Watch(const char* name) {
        subscriptions.push_back(Messenger::AddListener<A...>(name, [this, name](A...) {
            entries.push_back({name, engine::Time::time()});
        }));
    }
    int Count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; }));
    }
    // The time of the last entry of `name`; -1 when there is none.
    float LastAt(const std::string& name) const {
        // Entries are appended as events arrive, so the first match from the back is the latest
        // one.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->name == name) return it->at;
        return -1.0f;
    }
    // Forgets what was heard but keeps the subscriptions, so later events are still logged.
    void Clear() { entries.clear(); }
};

class HouseFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Messenger::Cleanup();
        engine::Input::ResetForTesting();
        VirtualTouch::ClearDelegates();
        VirtualTouch::inputBusy = false;
        // With an orthographic size of 5 the view is 10 units high, so 720 pixels give 72 pixels
        // per world unit and a width of about 17.8 units. Positions used for taps and swipes must
        // fall inside that.
        engine::Screen::SetSize(1280, 720);
        MeshAssetLoader::EnsureScope();
        auto cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        auto c = cam->AddComponent<engine::Camera>();
        c->SetOrthographic(true);
        c->SetOrthographicSize(5);
        auto lightObject = engine::GameObject::Create("LightCamera");
        lightObject->AddComponent<engine::Camera>()->SetEnabled(false);
        lightObject->AddComponent<LightCamera>();
        // The room only keeps the light level here: it does not switch itself in.
        engine::AwakeBatch batch;
        auto roomObject = engine::GameObject::Create("BedRoom");
        auto r = roomObject->AddComponent<CRoom>();
        // The batch above lives until SetUp returns, so the room is already disabled and set as
        // the active room when the batch closes.
        r->SetEnabled(false);
        room = r.get();
        RoomsHandler::activeRoom = room;
    }
    // Drops the log's subscriptions before the messenger is cleaned, and clears the static
    // pointers to the room and the cameras before the engine fixture takes the scene down, so the
    // next test does not inherit them.
    void TearDown() override {
        log = {};
        RoomsHandler::activeRoom = nullptr;
        LightCamera::myCamera = nullptr;
        Messenger::Cleanup();
        VirtualTouch::ClearDelegates();
        VirtualTouch::VTHandler = nullptr;
        VirtualTouch::VTouches.clear();
        engine::Input::ResetForTesting();
        MeshAssetLoader::ReleaseAll();
        EngineFixture::TearDown();
    }

public:
    // Counts on 60 frames a second and rounds to the nearest frame: 0.33 s gives 19.8 + 0.5, cut
    // to 20 frames, where plain truncation would give 19.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    engine::Vector2 Pixel(float x, float y) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({x, y, 0});
        return {s.x, s.y};
    }
    // Each gesture takes a new finger id, and its later phases reuse it. The frame between Began
    // and Ended lets the game see the press before the release.
    void Tap(float x, float y) {
        engine::Input::InjectTouch(++m_Finger, engine::TouchPhase::Began, Pixel(x, y));
        Frames(1);
        engine::Input::InjectTouch(m_Finger, engine::TouchPhase::Ended, Pixel(x, y));
        Frames(1);
    }
    // A drag from (x, y) by dx, in small steps, then let go.
    void Swipe(float x, float y, float dx) {
        engine::Input::InjectTouch(++m_Finger, engine::TouchPhase::Began, Pixel(x, y));
        Frames(1);
        // A swipe from x = 1 by dx = 3 moves through 1.5, 2, 2.5 and so on to 4, one step a frame.
        // With the press and the release the whole gesture takes eight frames.
        for (int i = 1; i <= 6; ++i) {
            engine::Input::InjectTouch(m_Finger, engine::TouchPhase::Moved, Pixel(x + dx * i / 6.0f, y));
            Frames(1);
        }
        engine::Input::InjectTouch(m_Finger, engine::TouchPhase::Ended, Pixel(x + dx, y));
        Frames(1);
    }
    static AnimListPtr Anims(const char* name) {
        return std::make_shared<AnimList>(AnimList{MeshAssetLoader::LoadAnimationAsset(name)});
    }
    // The "Animator" child a light animation player plays on.
    static void AddAnimator(const engine::Ref<engine::GameObject>& go) {
        auto child = engine::GameObject::Create("Animator");
        child->transform()->SetParent(go->transform(), false);
        child->AddComponent<engine::MeshFilter>();
        child->AddComponent<engine::MeshRenderer>();
        child->AddComponent<MeshAnimator>();
    }
    static engine::Transform* Spot(const std::string& name, float x, float y) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPosition({x, y, 0});
        return go->transform().get();
    }

protected:
    CRoom* room = nullptr;
    EventLog log;

private:
    int m_Finger = 0;
};

} // namespace Wispen::testing
