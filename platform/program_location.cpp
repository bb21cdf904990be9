#include "program_location.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr const char* PageName = "kubrin.html";

// A language code names a folder, so nothing but letters and "_" may lead
// the path elsewhere.
bool IsLanguageCode(std::string_view language)
{
    return !language.empty() && std::all_of(language.begin(), language.end(), [](unsigned char c) {
        return std::isalpha(c) || c == '_';
    });
}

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

std::filesystem::path HelpPage(const std::filesystem::path& folder, std::string_view language)
{
    std::vector<std::string_view> candidates{language};
    if (const auto country = language.find('_'); country != std::string_view::npos)
        candidates.push_back(language.substr(0, country));
    for (std::string_view candidate : candidates) {
        if (!IsLanguageCode(candidate)) continue;
        const std::filesystem::path page = folder / "help" / std::string(candidate) / PageName;
        std::error_code error;
        if (std::filesystem::is_regular_file(page, error)) return page;
    }
    return folder / PageName;
}
