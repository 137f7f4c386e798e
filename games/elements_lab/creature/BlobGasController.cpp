// The gas clouds and their tail: building them, their per-frame easing and spin, and their colours.
#include "games/elements_lab/creature/BlobGasController.h"

#include "games/elements_lab/kit/ScopedAssets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

namespace Zintra {

namespace {

// Builds a gas element's clouds and tail from templates, moves them each frame and writes their
// colours into the materials. ApplyNewGas comes first: it fills the two lists and sets currentBD
// and baseColor, which the colour methods start from. Update then eases the clouds and drags the
// tail; `scale` starts at 0, which holds the moved clouds at their local origin until SetScale
// gives another value. BlendColor and ResetBlendColor change baseColor itself, while the snow and
// storm tints are mixed over it and not stored.
engine::Ref<engine::Material> GasMaterialOf(const engine::GameObject& go) {
    auto renderer = go.GetComponent<engine::Renderer>();
    return renderer ? renderer->material() : nullptr;
}

engine::Color GasLerp(const engine::Color& a, const engine::Color& b, float p) {
    return engine::Color::Lerp(a, b, std::clamp(p, 0.0f, 1.0f));
}

} // namespace

// The parent's local position is read once, here; Update subtracts it from every point, so a later
// move of the parent is not taken into account.
BlobGasController::BlobGasController(engine::Ref<engine::Transform> t) : trans(std::move(t)) {
    if (auto parent = CreatureParent()) posOffset = parent->localPosition();
}

// The tail hangs from the creature's parent, not from `trans`, so it has to be destroyed
// explicitly.
BlobGasController::~BlobGasController() { Destroy(); }

engine::Ref<engine::Transform> BlobGasController::CreatureParent() const { return trans ? trans->parent() : nullptr; }

// An empty path gives null before templateSource is asked; ApplyNewGas takes null as nothing to
// build.
engine::Ref<engine::GameObject> BlobGasController::Template(const std::string& path) const {
    if (path.empty()) return nullptr;
    if (templateSource) return templateSource(path);
    return ScopedAssets::Load<engine::GameObject>(ScopedAssets::TemplateKey(path));
}

// Falls in even steps from the largest scale and stops one step short of the smallest: max 1, min
// 0.6 and count 4 give 1, 0.9, 0.8, 0.7. The early return avoids a division by zero.
float BlobGasController::TailScale(const BlobDescription& d, int count, int i) {
    if (count <= 0) return d.GasTailMaxScale;
    return d.GasTailMaxScale -
           (d.GasTailMaxScale - d.GasTailMinScale) / static_cast<float>(count) * static_cast<float>(i);
}

// The old objects go first, so a rebuild never stacks two sets; a null description therefore
// leaves no gas at all, though currentBD and baseColor keep their earlier values.
void BlobGasController::ApplyNewGas(const engine::Ref<BlobDescription>& description, bool coldBoot, bool bootStory) {
    Destroy();
    if (!description || !trans) return;
    const BlobDescription& d = *description;
    tailSpeed = d.GasTailSpeed;
    currentBD = description;
    baseColor = d.GasColor;
    const engine::Vector3 at = trans->position();

    auto cloud = Template(d.GasParticleSystem);
    // A cold boot wins over the story boot. This colours the particles only; the material gets
    // baseColor through ApplyMat.
    const engine::Color start = coldBoot ? SnowColor : bootStory ? StormColor : d.GasColor;
    for (int i = 0; cloud && i < d.Edges; ++i) {
        auto copy = engine::Object::Instantiate(cloud, at, engine::Quat::Euler(engine::Vector3(0.0f)));
        auto ps = copy->GetComponent<engine::ParticleSystem>();
        // Every copy comes from the same template, so one without a particle system ends the loop
        // instead of being tried again for each edge.
        if (!ps) {
            engine::Object::Destroy(copy);
            break;
        }
        ps->main().startColor = engine::MinMaxGradient(start);
        // One draw per cloud, so the clouds renew their particles at different rates.
        ps->main().startLifetime = engine::MinMaxCurve(engine::Random::Range(2.0f, 5.0f));
        // Parenting with false keeps the local values, which would turn the world position given
        // to Instantiate into a local offset; the next line clears it.
        copy->transform()->SetParent(trans, false);
        copy->transform()->SetLocalPosition(engine::Vector3(0.0f));
        if (auto m = GasMaterialOf(*copy)) ApplyMat(m, d);
        particleSystems.push_back(ps);
    }
    particleCount = static_cast<int>(particleSystems.size());

    auto tail = Template(d.GasTail);
    const int count = tail ? d.GasTailCount : 0;
    // Siblings of `trans` rather than children: the tail is not carried along when the creature
    // moves inside its parent and can lag behind it. With no parent the copies stay at the
    // creature's world position.
    const auto parent = CreatureParent();
    for (int i = 0; i < count; ++i) {
        auto copy = engine::Object::Instantiate(tail, at, engine::Quat::Euler(engine::Vector3(0.0f)));
        if (parent) {
            copy->transform()->SetParent(parent, false);
            copy->transform()->SetLocalPosition(engine::Vector3(0.0f));
        }
        if (auto m = GasMaterialOf(*copy)) {
            if (i > 0) {
                engine::Color c = m->color();
                c.a = static_cast<float>(count - i) / static_cast<float>(count);
                m->SetColor(c);
            }
            const float s = TailScale(d, count, i);
            m->SetVector("_Scale", {s, s, s, 1.0f});
            ApplyMat(m, d);
        }
        tailObjets.push_back(copy);
    }
    tailCount = static_cast<int>(tailObjets.size());
}

void BlobGasController::ApplyMat(const engine::Ref<engine::Material>& m, const BlobDescription& d) {
    if (!m) return;
    m->SetColor("_Color", baseColor);
    m->SetColor("_ShineColor", d.GasShineColor);
    m->SetFloat("_ShineSize", d.GasShineSize);
    m->SetColor("_ShadowColor", d.GasShadowColor);
    m->SetFloat("_ShadowOffset", d.GasShadowOffset);
    m->SetFloat("_ShadowSize", d.GasShadowSize);
}

// The easing, the spin and the tail's pull are fixed amounts per call with no delta time, so their
// speed follows the frame rate.
void BlobGasController::Update(const std::vector<engine::Vector2>& points, const engine::Vector2&,
                               const engine::Vector2&) {
    if (!trans) return;
    ra += 0.01f;
    const engine::Quaternion spin = engine::Quat::Euler({0.0f, 0.0f, ra});
    const engine::Quaternion counterSpin = engine::Quat::Euler({0.0f, 0.0f, -ra});
    float maxX = -9999.0f, minX = 9999.0f;
    const engine::Vector3 local = trans->localPosition();
    const engine::Vector3 world = trans->position();
    // Surplus points or clouds are left alone when the two counts differ.
    const size_t n = std::min(points.size(), particleSystems.size());
    for (size_t i = 0; i < n; ++i) {
        const auto& ps = particleSystems[i];
        const engine::Vector2 point = points[i];
        // A point or creature practically at the origin (closer than 0.00001) is skipped; that
        // cloud keeps its place and does not count towards Width.
        if (!ps || glm::dot(point, point) < 1e-10f || glm::dot(local, local) < 1e-10f) continue;
        auto t = ps->transform();
        const engine::Vector3 pp = t->localPosition();
        // Turns the point into an offset from `trans` by subtraction alone: point (3, 1), parent
        // at (1, 0) and creature at local (0.5, 0) give (1.5, 1).
        const engine::Vector3 target = engine::Vector3(point.x, point.y, 0.0f) - (posOffset + local);
        // At scale 1 a cloud at 0 with its target at 1 moves to 0.1, then to 0.19.
        t->SetLocalPosition((pp + 0.1f * (target - pp)) * scale);
        if (auto m = GasMaterialOf(*ps->gameObject())) m->SetVector("_Center", {world.x, world.y, world.z, 0.0f});
        t->SetRotation(i % 2 == 0 ? spin : counterSpin);
        // Width is measured from the positions before this step, with 0.4 of the largest start
        // size on either side.
        const float half = ps->main().startSize.constantMax * 0.4f;
        maxX = std::max(maxX, pp.x + half);
        minX = std::min(minX, pp.x - half);
    }
    Width = maxX - minX;

    // The tail holds still while the creature is exactly at the world origin.
    if (glm::dot(world, world) == 0.0f) return;
    for (size_t i = 0; i < tailObjets.size(); ++i) {
        const auto& obj = tailObjets[i];
        if (!obj) continue;
        auto t = obj->transform();
        // Each piece follows the one before it, which has already moved this frame. With tailSpeed
        // 0.35, all pieces at 0 and the creature at x = 1, the first goes to 0.35 and the second
        // to 0.1225. A piece whose leader is gone takes itself as leader and stays put.
        const engine::Vector3 leader = i == 0              ? world
                                       : tailObjets[i - 1] ? tailObjets[i - 1]->transform()->position()
                                                           : t->position();
        const engine::Vector3 p = t->position();
        t->SetPosition({p.x + (leader.x - p.x) * tailSpeed, p.y + (leader.y - p.y) * tailSpeed, 0.0f});
        engine::Vector3 e = t->localEulerAngles();
        e.z += i % 2 == 0 ? 1.5f : -1.5f;
        t->SetLocalEulerAngles(e);
        if (auto m = GasMaterialOf(*obj)) m->SetVector("_Center", {world.x, world.y, world.z, 0.0f});
    }
}

void BlobGasController::Destroy() {
    for (const auto& ps : particleSystems)
        if (ps) engine::Object::Destroy(ps->gameObject());
    for (const auto& obj : tailObjets)
        if (obj) engine::Object::Destroy(obj);
    particleSystems.clear();
    tailObjets.clear();
    particleCount = 0;
    tailCount = 0;
}

// Objects without a renderer or material are left out, so an index here need not match one in
// particleSystems or tailObjets.
std::vector<engine::Ref<engine::Material>> BlobGasController::Materials() const {
    std::vector<engine::Ref<engine::Material>> out;
    for (const auto& ps : particleSystems)
        if (ps)
            if (auto m = GasMaterialOf(*ps->gameObject())) out.push_back(m);
    for (const auto& obj : tailObjets)
        if (obj)
            if (auto m = GasMaterialOf(*obj)) out.push_back(m);
    return out;
}

void BlobGasController::UpdateColor() {
    for (const auto& m : Materials()) m->SetColor("_Color", baseColor);
}

void BlobGasController::ResetBlendColor() {
    if (!currentBD) return;
    baseColor = currentBD->GasColor;
    UpdateColor();
}

// Mixes from the description's colour, not from the present baseColor, so calling it each frame
// with a growing p does not compound.
void BlobGasController::BlendColor(const engine::Color& colour, float p) {
    if (!currentBD) return;
    baseColor = GasLerp(currentBD->GasColor, colour, p);
    UpdateColor();
}

// Mixes from baseColor without changing it, so p = 0 brings back the untinted colours, including a
// running evolution blend. Snow and storm write the same three properties: the later call decides
// what shows.
void BlobGasController::SetColor(const engine::Color& color, const engine::Color& shadowColor, float p) {
    if (!currentBD) return;
    for (const auto& m : Materials()) {
        m->SetColor("_Color", GasLerp(baseColor, color, p));
        m->SetColor("_ShineColor", GasLerp(currentBD->GasShineColor, color, p));
        m->SetColor("_ShadowColor", GasLerp(currentBD->GasShadowColor, shadowColor, p));
    }
}

// Passing the element's own shadow colour as the target leaves the shadow unchanged at any p. The
// check is needed here because currentBD is read before SetColor tests it.
void BlobGasController::SetSnowness(float p) {
    if (currentBD) SetColor(SnowColor, currentBD->GasShadowColor, p);
}

void BlobGasController::SetStormyness(float p) { SetColor(StormColor, StormShadowColor, p); }

} // namespace Zintra
