#include "parents_area/view/HomeBanners.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace VumoParentsArea {

void BannerPriorityDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                     const VumoStore::TemplateReferences&) {
    if (auto it = fields.find("m_Priority"); it != fields.end() && it->is_number_integer())
        m_Priority = it->get<int32_t>();
}

std::string HomeBannerModule::Identifier() const {
    auto link = Provider<IDeepLinkDataProvider>();
    return link ? link->Identifier().value_or("") : std::string();
}

const std::vector<engine::Ref<engine::GameObject>>& HomeBannerModule::Banners() {
    if (!m_Gathered) {
        m_Gathered = true;
        if (auto container = Container())
            for (int i = 0; i < container->transform()->childCount(); ++i)
                m_Banners.push_back(container->transform()->GetChild(i)->gameObject());
    }
    return m_Banners;
}

int HomeBannerModule::ChooseBanner(const std::vector<std::optional<int>>& priorities,
                                   const std::function<int(int)>& draw) {
    std::vector<int> candidates;
    std::optional<int> top;
    for (const auto& p : priorities)
        if (p && (!top || *p > *top)) top = p;
    for (int i = 0; i < int(priorities.size()); ++i)
        if (!top || priorities[i] == top) candidates.push_back(i);
    if (candidates.empty()) return -1;
    const int n = int(candidates.size());
    return candidates[std::clamp(draw(n), 0, n - 1)];
}

void HomeBannerModule::Repaint(engine::Action complete) {
    const auto& banners = Banners();
    std::vector<std::optional<int>> priorities;
    for (const auto& banner : banners) {
        if (banner) banner->SetActive(false);
        std::optional<int> priority;
        // A banner is an element of the tree; its node may carry a priority.
        auto element = banner ? banner->GetComponent<AbstractViewElement>() : nullptr;
        auto config = element ? element->Config() : nullptr;
        if (auto provider = config ? config->Get<IBannerPriorityDataProvider>() : nullptr)
            priority = provider->Priority();
        priorities.push_back(priority);
    }
    const int chosen = ChooseBanner(priorities, [](int n) { return engine::Random::Range(0, n); });
    if (chosen >= 0 && banners[chosen]) banners[chosen]->SetActive(true);
    if (complete) complete();
}

namespace {
using VumoStore::ViewTemplate;
[[maybe_unused]] const bool s_Registered = ViewTemplate::RegisterComponent<BannerPriorityDataProvider>() &&
                                           ViewTemplate::RegisterComponent<HomeBannerModule>();
} // namespace

} // namespace VumoParentsArea
