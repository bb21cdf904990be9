#include "translate_text.h"

#include "program_location.h"

#include <clocale>
#include <libintl.h>

namespace {

constexpr const char* Domain = "default";

// glibc ignores LANGUAGE while the locale is "C", so the user's locale has
// to be in force before the first lookup.
void PrepareOnce()
{
    static const bool prepared = [] {
        std::setlocale(LC_ALL, "");
        bind_textdomain_codeset(Domain, "UTF-8");
        bindtextdomain(Domain, (ProgramFolder() / "locale").c_str());
        return true;
    }();
    (void)prepared;
}

} // namespace

void UseCatalogFolder(const std::filesystem::path& folder)
{
    PrepareOnce();
    // Binding again also tells gettext to forget the translations it has cached.
    bindtextdomain(Domain, folder.c_str());
}

std::string TranslateText(std::string_view text)
{
    // An empty identifier would fetch the catalog's header.
    if (text.empty()) return {};
    PrepareOnce();
    const std::string source(text);
    return dgettext(Domain, source.c_str());
}
