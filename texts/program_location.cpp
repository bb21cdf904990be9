#include "program_location.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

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
