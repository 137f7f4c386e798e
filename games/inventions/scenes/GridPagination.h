// The grid's page dots: one indicator per page in a strip that glides so that the current page's
// dot comes to the strip's origin.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tinkra::Scripts::GUI::MenuScene::Grid {

class GAMES_INVENTIONS_API GridPagination : public engine::Component {
public:
    static constexpr float kSpacing = 30.0f;
    static constexpr float kIndicatorScale = 34.0f;

    int currentPage = 0;
    // The strip holding one indicator per page.
    engine::Ref<engine::GameObject> indicators;
    // The indicator copied per page (the scene's "Menu/Grid/PaginationIndicator").
    engine::Ref<engine::GameObject> indicatorTemplate;

    int totalPages() const { return m_TotalPages; }
    // A new value (0 counts as 1) rebuilds the indicators.
    void SetTotalPages(int pages);

    void Start() override;
    void Update() override;

private:
    int m_TotalPages = -1;
};

} // namespace Tinkra::Scripts::GUI::MenuScene::Grid
