/*
 * ParseCommandLine resolves the --home option against the current folder. A relative value is
 * joined to that folder, ".." is folded, and the result always ends in a slash. A missing or empty
 * value, or an unknown option, gives no result. The chart colour test checks the default palette:
 * red first, then one run of six colours repeated.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/chart_colors.h"

namespace {

TEST(CommandLine, HomeDirectory) {
    struct {
        std::vector<std::string> args;
        std::optional<std::string> home;
    } cases[] = {
        {{}, "/work/rider/"},
        {{"--home", "/data/rw"}, "/data/rw/"},
        {{"--home", "/data/rw/"}, "/data/rw/"},
        {{"--home=/data/rw"}, "/data/rw/"},
        {{"--home", "maps"}, "/work/rider/maps/"},
        {{"--home", "../other"}, "/work/other/"},
        {{"--home"}, std::nullopt},
        {{"--home", ""}, std::nullopt},
        {{"--colour"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto cl = ParseCommandLine(c.args, "/work/rider");
        ASSERT_EQ(cl.has_value(), c.home.has_value()) << testing::PrintToString(c.args);
        if (cl) {
            EXPECT_EQ(cl->home, *c.home);
        }
    }
}

TEST(ChartColors, LightRedThenThreeRunsOfSix) {
    const auto colours = DefaultChartColors();
    EXPECT_EQ(colours[0], (Rgb{255, 0, 0}));
    const Rgb run[6] = {{255, 0, 255}, {0, 255, 255}, {0, 255, 0},
                        {0, 0, 255},   {255, 255, 0}, {128, 128, 128}};
    // Every colour after the first is the run entry at (i - 1) % 6, so the seventh colour wraps
    // back to the run's start.
    for (size_t i = 1; i < colours.size(); ++i) EXPECT_EQ(colours[i], run[(i - 1) % 6]) << i;
}

}  // namespace
