// The factory: flows with their context, substitutions, and view loaders over the views table of
// the real screen configuration (a GUID the resource map does not know gives no reference).
#include "screens/core/IStoreFactory.h"
#include "screens/core/StorePrefs.h"
#include "screens/views/ActivityIndicator.h"

#include "ScreensTestSupport.h"

using namespace VumoStore;

namespace {

// Checks a factory that makes flows by type and view loaders by type or by GUID. The fixture holds
// one factory, and the small flow classes give it a plain base, a concrete substitute and a class
// that cannot be built because a method stays pure virtual. The loader test first finds an
// indicator through the views table and then reuses that GUID as the known one when it loads by
// GUID.
class Flow : public Coordinator {
protected:
    engine::Routine RunImpl() override { co_return; }
};
class SpecialFlow : public Flow {};
class AbstractFlow : public Flow {
public:
    virtual void Step() = 0;
};

class StoreFactoryTest : public screens_test::ScreensFixture {
protected:
    StoreFactory factory{nullptr};
};

TEST_F(StoreFactoryTest, AFlowGetsItsContextOrUnknown) {
    struct Case {
        std::string context, expected;
    };
    for (const auto& c : std::vector<Case>{{"", "Unknown"}, {"Settings", "Settings"}})
        EXPECT_EQ(factory.CreateCoordinator<Flow>(c.context)->Context(), c.expected) << c.context;
}

TEST_F(StoreFactoryTest, ASubstitutionMakesTheConcreteFlowAndAbstractOnesAreRefused) {
    factory.Register<Flow, SpecialFlow>();
    // The factory still answers with a pointer to Flow, so the dynamic cast is what tells which
    // class was really made.
    EXPECT_TRUE(std::dynamic_pointer_cast<SpecialFlow>(factory.CreateCoordinator<Flow>("x")));
    try {
        factory.Register<Flow, AbstractFlow>();
        FAIL() << "an abstract substitute was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "[VumoStore] StoreFactory : cannot register interface or abstract types as factory.");
    }
}

TEST_F(StoreFactoryTest, ViewLoadersFindTheirTemplateInTheViewsTable) {
    auto byTable = factory.CreateViewLoader<ActivityIndicatorConnectingView>();
    // An assertion and not an expectation, because the lines below dereference this reference.
    ASSERT_TRUE(byTable->Prefab()) << "the views table lists the connecting indicator";
    EXPECT_EQ(byTable->Prefab()->Guid(),
              *StorePrefs::Instance()->Views().GetViewGuidForType(engine::Type::Of<ActivityIndicatorConnectingView>()));

    struct Case {
        std::string guid;
        bool hasReference;
    };
    for (const auto& c :
         std::vector<Case>{{byTable->Prefab()->Guid(), true}, {"0123456789abcdef0123456789abcdef", false}, {"", false}})
        EXPECT_EQ(static_cast<bool>(factory.CreateViewLoader<ActivityIndicatorView>(c.guid)->Prefab()), c.hasReference)
            << c.guid;
}

} // namespace
