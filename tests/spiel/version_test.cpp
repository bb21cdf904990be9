// The caption shows the build its program file's version record holds.
#include "current_version.h"
#include "window_fixture.h"

namespace {

using Caption = WindowFixture;

TEST_F(Caption, ShowsTheBuildOfItsProgramFile)
{
    const fs::path program = folder / "kubrin";
    fs::copy_file(KUBRIN_PROGRAM, program);
    const std::string version = CurrentVersion();
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(Open(1, program).windowTitle().toStdString(),
              "Kubrin - a puzzle of rotating lines, by the Kubrin developers - kubrin.html     Build " + version);
}

} // namespace
