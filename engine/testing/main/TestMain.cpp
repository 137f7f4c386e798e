// The entry point of every test binary: the libraries it links register their parts (their front
// doors, bottom layer first), then GoogleTest runs the cases. The registrations come before
// GoogleTest reads its flags, which is also when value-parameterized cases gather their values.
#include "engine/testing/LinkedLibraries.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    PipkinRegisterLinkedLibraries();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
