// The version record read back from program files: the game's own, the
// same without its section, and files that are not well-formed programs.
#include "current_version.h"
#include "file_bytes.h"
#include "version_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string Key = "StringFileInfo\\040904E4\\FileVersion";

struct VersionRecord : ::testing::Test {
    fs::path folder;

    void SetUp() override
    {
        folder = fs::path(KUBRIN_TEST_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
};

TEST_F(VersionRecord, ProgramHoldsTheCurrentBuildAndWithoutItsSectionNone)
{
    const fs::path program = KUBRIN_PROGRAM;
    const fs::path stripped = folder / "kubrin";
    const std::string strip = "objcopy --remove-section=" + std::string(VersionSectionName) + " " + program.string() +
                              " " + stripped.string();
    ASSERT_EQ(std::system(strip.c_str()), 0);

    const std::string version = CurrentVersion();
    ASSERT_FALSE(version.empty());
    ASSERT_GT(VersionRecordSize(program), 0u);
    std::vector<char> record(VersionRecordSize(program));
    ASSERT_TRUE(ReadVersionRecord(program, record));
    EXPECT_EQ(LookupVersionValue(record, Key), version) << "the build number lags behind the commits";
    EXPECT_EQ(VersionRecordSize(stripped), 0u);
}

TEST_F(VersionRecord, MalformedProgramFilesHaveNoRecord)
{
    const std::string elf = Bytes(KUBRIN_PROGRAM);
    std::string noNames = elf;
    noNames[0x3E] = noNames[0x3F] = '\xFF';  // the index of the section names, beyond all sections
    std::string farSections = elf;
    for (int i = 0x28; i < 0x30; ++i) farSections[i] = '\x7F';  // section headers far past the end
    const std::pair<const char*, std::string> files[] = {
        {"missing", ""},         {"empty", std::string()}, {"garbage", std::string(4096, 'k')},
        {"header only", elf.substr(0, 64)}, {"cut in half", elf.substr(0, elf.size() / 2)},
        {"section names out of range", noNames}, {"section headers out of range", farSections},
    };
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        const fs::path file = folder / name;
        if (std::string(name) != "missing") std::ofstream(file, std::ios::binary) << content;
        EXPECT_EQ(VersionRecordSize(file), 0u);
        std::vector<char> buffer(16);
        EXPECT_FALSE(ReadVersionRecord(file, buffer));
    }
}

TEST(VersionLookup, FindsOnlyWholePairs)
{
    const auto record = [](std::string_view bytes) { return std::vector<char>(bytes.begin(), bytes.end()); };
    using namespace std::string_view_literals;
    EXPECT_EQ(LookupVersionValue(record("A\0x\0B\0y\0"sv), "B"), "y");
    EXPECT_EQ(LookupVersionValue(record("A\0x\0"sv), "B"), std::nullopt);
    EXPECT_EQ(LookupVersionValue(record("A\0x\0B\0unterminated"sv), "B"), std::nullopt);
    EXPECT_EQ(LookupVersionValue(record("B"sv), "B"), std::nullopt);
    EXPECT_EQ(LookupVersionValue(record(""sv), "B"), std::nullopt);
    EXPECT_EQ(LookupVersionValue(record("x\0B\0"sv), "B"), std::nullopt) << "a value is not a key";
}

} // namespace
