// Account cards taller than the screen are scaled down until they fit; shorter ones keep their size.
#include "AccountFlowsTestSupport.h"

#include "accounts/flows/AccountContactUsCoordinator.h"
#include "accounts/flows/AccountCreationCoordinator.h"
#include "accounts/flows/AccountSignInCoordinator.h"

#include "screens/core/ViewLoader.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

using namespace VumoStore;
using namespace VumoStore::Accounts;

namespace {

class CardFitTest : public accounts_test::FlowsFixture {
protected:
    // Opens the view alone and gives back its card's height on the canvas and the canvas height.
    template <class View>
    std::pair<float, float> CardAndCanvasHeight() {
        runner->OpenView(storeFactory->CreateViewLoader<View>(), false, false);
        Settle();
        Frames(3);
        auto view = Shown<View>();
        EXPECT_TRUE(view);
        if (!view) return {0, 0};
        auto card = view->transform()->Find("Panel").template As<engine::RectTransform>();
        auto canvas = root->CanvasRoot()->transform().template As<engine::RectTransform>();
        EXPECT_TRUE(card && canvas);
        if (!card || !canvas) return {0, 0};
        const float height = card->rect().height * card->localScale().y;
        runner->CloseIfNotBusy();
        Settle();
        return {height, canvas->rect().height};
    }
};

} // namespace

TEST_F(CardFitTest, TallCardsShrinkToTheScreenAndShortOnesKeepTheirSize) {
    struct Case {
        const char* name;
        std::function<std::pair<float, float>()> measure;
        bool tall;
    } cases[] = {
        {"creation form", [this] { return CardAndCanvasHeight<AccountCreationView>(); }, true},
        {"contact form", [this] { return CardAndCanvasHeight<AccountContactUsView>(); }, true},
        {"sign-in e-mail form", [this] { return CardAndCanvasHeight<AccountSignInEmailView>(); }, false},
    };
    for (auto& c : cases) {
        auto [card, canvas] = c.measure();
        ASSERT_GT(canvas, 0) << c.name;
        EXPECT_LE(card, canvas - 100) << c.name << ": the card and the icon above it fit";
        if (!c.tall) {
            EXPECT_GT(card, canvas / 2) << c.name << ": not shrunk for nothing";
        }
    }
}
