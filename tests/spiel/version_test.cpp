#include "version_record.h"
#include "window_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

const std::string Caption = "Kubrin - a puzzle of rotating lines, by the Kubrin developers - kubrin.html";
const std::string Key = "StringFileInfo\\040904E4\\FileVersion";

// The version of the sources as they stand, from the build's own script.
std::string CurrentVersion()
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(KUBRIN_VERSION_COMMAND, "r"), pclose);
    std::string text(64, '\0');
    text.resize(pipe && std::fgets(text.data(), int(text.size()), pipe.get()) ? std::strlen(text.c_str()) : 0);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

using VersionRecord = WindowFixture;

TEST_F(VersionRecord, ProgramShowsItsBuildAndWithoutTheRecordItsBareCaption)
{
    const fs::path program = folder / "kubrin";
    const fs::path stripped = folder / "stripped" / "kubrin";
    fs::create_directories(stripped.parent_path());
    fs::copy_file(KUBRIN_PROGRAM, program);
    const std::string strip = "objcopy --remove-section=.kubrin_version " + program.string() + " " + stripped.string();
    ASSERT_EQ(std::system(strip.c_str()), 0);

    const std::string version = CurrentVersion();
    ASSERT_FALSE(version.empty());
    ASSERT_GT(VersionRecordSize(program), 0u);
    std::vector<char> record(VersionRecordSize(program));
    ASSERT_TRUE(ReadVersionRecord(program, record));
    EXPECT_EQ(LookupVersionValue(record, Key), version) << "the build number lags behind the commits";

    EXPECT_EQ(Open(1, program).windowTitle().toStdString(), Caption + "     Build " + version);
    EXPECT_EQ(VersionRecordSize(stripped), 0u);
    EXPECT_EQ(Open(1, stripped).windowTitle().toStdString(), Caption);
}

TEST_F(VersionRecord, MalformedProgramFilesHaveNoRecord)
{
    std::ifstream in(KUBRIN_PROGRAM, std::ios::binary);
    const std::string elf{std::istreambuf_iterator<char>(in), {}};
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
