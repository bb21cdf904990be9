#include "program_location.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace {

// Sets or clears an environment variable for one test, then puts it back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::string AccountHome() { return getpwuid(getuid())->pw_dir; }

TEST(ProgramLocation, PictureFolderParentsForEveryLayout)
{
    using Value = std::optional<std::string>;
    struct Case {
        const char* layout;
        std::string programFile;
        Value cacheHome, home;
        std::vector<std::string> parents;
    };
    const Case cases[] = {
        {"per-user install", "/home/ann/.local/lib/kubrin/kubrin", std::nullopt, "/home/ann",
         {"/home/ann/.local/lib/kubrin/", "/home/ann/.cache/kubrin/"}},
        {"Debian package", "/usr/lib/games/kubrin/kubrin", "/var/cache/ann", "/home/ann",
         {"/usr/lib/games/kubrin/", "/var/cache/ann/kubrin/"}},
        {"cache home with a separator at its end", "/opt/kubrin/kubrin", "/c/", "/home/ann",
         {"/opt/kubrin/", "/c/kubrin/"}},
        {"relative cache home is ignored", "/opt/kubrin/kubrin", "cache", "/home/ann",
         {"/opt/kubrin/", "/home/ann/.cache/kubrin/"}},
        {"empty cache home is ignored", "/opt/kubrin/kubrin", "", "/home/ann/",
         {"/opt/kubrin/", "/home/ann/.cache/kubrin/"}},
        {"program file unknown: never /bmp", "", std::nullopt, "/home/ann", {"/home/ann/.cache/kubrin/"}},
        {"no HOME: the account's home", "/opt/kubrin/kubrin", std::nullopt, std::nullopt,
         {"/opt/kubrin/", AccountHome() + (AccountHome().back() == '/' ? "" : "/") + ".cache/kubrin/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const ScopedVariable cacheHome("XDG_CACHE_HOME", c.cacheHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(PictureFolderParents(c.programFile), c.parents);
    }
}

TEST(ProgramLocation, ProgramFileIsTheRealRunningFile)
{
    const std::filesystem::path file = ProgramFile();
    EXPECT_TRUE(file.is_absolute());
    EXPECT_EQ(file.filename(), "program_location_test");
    EXPECT_EQ(ProgramFolder(), file.parent_path());
}

} // namespace
