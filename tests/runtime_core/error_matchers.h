// Checks that a statement raises the run time's error with a given number.
#pragma once

#include <gtest/gtest.h>

#include "runtime/core/error.h"

// The do/while wrapper makes the macro one statement, so it can be the body of an if without
// braces. A failure is recorded but does not end the test. Exceptions other than runtime::Error
// pass through to the test framework.
#define EXPECT_RAISES(statement, expected_number)                                \
    do {                                                                         \
        try {                                                                    \
            statement;                                                           \
            ADD_FAILURE() << #statement " raised nothing";                       \
        } catch (const runtime::Error& raised) {                                 \
            EXPECT_EQ(raised.number(), expected_number) << raised.description(); \
        }                                                                        \
    } while (false)
