#include "program_location.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

// An unset, empty or relative value counts as missing, as the XDG rules say.
std::string AbsoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

std::string HomeFolder()
{
    if (std::string home = AbsoluteVariable("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : "";
}

std::string WithSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

} // namespace

std::filesystem::path ProgramFile()
{
    std::error_code error;
    return std::filesystem::canonical("/proc/self/exe", error);
}

std::filesystem::path ProgramFolder()
{
    return ProgramFile().parent_path();
}

std::string UserCacheFolder()
{
    std::string cache = AbsoluteVariable("XDG_CACHE_HOME");
    if (cache.empty()) {
        const std::string home = HomeFolder();
        if (home.empty()) return {};
        cache = WithSeparator(home) + ".cache";
    }
    return WithSeparator(cache) + "kubrin/";
}

std::vector<std::string> PictureFolderParents(const std::filesystem::path& programFile)
{
    std::vector<std::string> parents;
    if (programFile.has_parent_path()) parents.push_back(WithSeparator(programFile.parent_path().string()));
    if (std::string cache = UserCacheFolder(); !cache.empty()) parents.push_back(cache);
    return parents;
}
