// The restaurant's touch policy and the manager's set-up.
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Maroki {

using GamesKit::Zuduze::ZuduzePolicy;

// Fills in the touch policy for this game and attaches a touch component that uses it, together
// with the touch proxy and the given camera.
ZuduzePolicy MarokiTouchPolicy() {
    ZuduzePolicy p;
    p.touchRecords = kTouchRecords;
    p.touchRecycling = ZuduzePolicy::TouchRecycling::FixedPool;
    p.releaseAllAs = GamesKit::Zuduze::STTouchStateOnRelease::Release;
    p.releaseWhileUiSelected = true;
    p.mouseAsFinger = true;
    p.submitReleases = true;
    return p;
}

engine::Ref<DedozaZazad> AddTouchLibrary(engine::GameObject& host, engine::Ref<engine::Camera> mainCamera) {
    auto st = host.AddComponent<DedozaZazad>();
    // Set after AddComponent returns, so code running inside that call still sees the earlier
    // values.
    st->policy = MarokiTouchPolicy();
    st->proxyKind = DedozaZazad::ProxyKind::Touch;
    st->MainCamera = std::move(mainCamera);
    return st;
}

} // namespace Maroki
