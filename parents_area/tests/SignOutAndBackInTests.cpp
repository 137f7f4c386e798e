// Signing out from the home menu and back in, on the app as a child's device starts it
// (SignOutAndBackIn.h): the menu that comes back answers the child.
#include "parents_area/tests/SignOutAndBackIn.h"

namespace {

using SignOutAndBackInTest = parents_area_test::SignOutAndBackInFixture;

TEST_F(SignOutAndBackInTest, TheMenuAnswersAfterSigningOutAndBackInWithThePassword) { SignOutAndBackInThenPlay(); }

} // namespace
