// PIPKIN_TEST_UNDER_ASAN: 1 when the test is built with AddressSanitizer (GCC or clang), for the
// few checks whose subject the sanitizer itself changes (its allocator keeps its own heap figures
// and is not safe to use in a child forked from a process with other threads).
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define PIPKIN_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIPKIN_TEST_UNDER_ASAN 1
#endif
#endif
#ifndef PIPKIN_TEST_UNDER_ASAN
#define PIPKIN_TEST_UNDER_ASAN 0
#endif
