// The kitchen's policy for the shared touch core.
#include "games/cooking/kit/TouchManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <utility>

namespace Brasko {

using GamesKit::Zuduze::ZuduzePolicy;

ZuduzePolicy CookingKitPolicy() {
    ZuduzePolicy p;
    p.touchRecords = 100;
    p.touchRecycling = ZuduzePolicy::TouchRecycling::FixedPool;
    p.releaseAllAs = GamesKit::Zuduze::STTouchStateOnRelease::Release;
    p.releaseWhileUiSelected = false;
    p.mouseAsFinger = false;
    p.submitReleases = true;
    p.mouseFingers = 2;
    p.effectOutput = ZuduzePolicy::EffectOutput::PooledSource;
    p.effectRotation = ZuduzePolicy::EffectRotation::WholePool;
    p.clipChoice = ZuduzePolicy::ClipChoice::ShuffleBag;
    p.sourceSpace = ZuduzePolicy::SourceSpace::PanLevel;
    p.loopVolumeCall = ZuduzePolicy::LoopVolumeCall::SetWithoutFade;
    return p;
}

DedozaZazad::DedozaZazad() { policy = CookingKitPolicy(); }

void DedozaZazad::Start() {
    // The finger pool when forced; else by the platform (fingers while any is down, the two mouse
    // buttons otherwise).
    if (ForceTouchMode) proxyKind = ProxyKind::Touch;
    GamesKit::Zuduze::DedozaZazad::Start();
}

engine::Ref<DedozaZazad> DedozaZazad::Instance() {
    auto st = GamesKit::Zuduze::DedozaZazad::Instance();
    return st ? st.As<DedozaZazad>() : nullptr;
}

engine::Ref<DedozaZazad> AddTouchManager(engine::GameObject& host, engine::Ref<engine::Camera> mainCamera) {
    auto st = host.AddComponent<DedozaZazad>();
    st->MainCamera = std::move(mainCamera);
    return st;
}

} // namespace Brasko
