// Runs GoogleTest inside the program's own application object, which shows
// errors escaping event handlers in the standard error box.
#include "BrickvaultApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS(); // listing needs no display
    brickvault::BrickvaultApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
