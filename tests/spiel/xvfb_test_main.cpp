// Test entry for window suites that need a real X display: an Xvfb of
// their own and Qt's xcb platform, so input takes the player's way.
#include "x_session.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i) listing |= std::strcmp(argv[i], "--gtest_list_tests") == 0;
    e2e::XvfbDisplay display;
    if (listing) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else {
        const auto started = display.Start(std::filesystem::path(KUBRIN_TEST_DIR) / ("xvfb-" + std::to_string(::getpid())));
        if (!started) {
            std::fprintf(stderr, "%s\n", started.message());
            return 1;
        }
        ::setenv("DISPLAY", display.Name().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
