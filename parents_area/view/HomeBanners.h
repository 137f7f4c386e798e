// The banner module of the home page: of the banners under it, one is shown each time it paints,
// drawn evenly among those of the highest priority. A banner's priority comes from the priority
// provider on its configuration node; while any banner has one, banners without one are never
// shown, and when none has one every banner is a candidate.
#pragma once

#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/DataProviders.h"

#include <functional>
#include <optional>
#include <vector>

namespace VumoParentsArea {

class IBannerPriorityDataProvider : public virtual IDataProvider {
public:
    virtual int Priority() = 0;
};

class BannerPriorityDataProvider : public engine::Component,
                                   public IBannerPriorityDataProvider,
                                   public VumoStore::ITemplateFields {
public:
    int32_t m_Priority = 0;
    int Priority() override { return m_Priority; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

class HomeBannerModule : public AbstractViewElement {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Home Banner"; }
    std::string Identifier() const;
    void Repaint(engine::Action complete) override;
    // The banners, in child order, gathered on first use.
    const std::vector<engine::Ref<engine::GameObject>>& Banners();

    // The index to show among banners with these priorities (none: no provider); `draw(n)` gives
    // an integer in [0, n). -1 for an empty list.
    static int ChooseBanner(const std::vector<std::optional<int>>& priorities, const std::function<int(int)>& draw);

private:
    std::vector<engine::Ref<engine::GameObject>> m_Banners;
    bool m_Gathered = false;
};

} // namespace VumoParentsArea
