// Runs GoogleTest inside a QApplication so that tests can use widgets,
// timers, sockets and nested event loops.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS(); // listing needs no display
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
