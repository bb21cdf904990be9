#include "translate_text.h"

#include "catalog_folder.h"
#include "program_location.h"

#include <clocale>
#include <libintl.h>

namespace {

constexpr const char* Domain = "default";

// The C library trusts a catalog completely (a damaged one can crash it),
// so it only ever sees catalogs that passed the check.
void BindCatalogs(const std::filesystem::path& folder)
{
    const SoundCatalogFolder sound(folder, Domain);
    bindtextdomain(Domain, sound.Path().c_str());
    // Loaded now, the user's catalog stays in use once a private folder
    // is gone; nothing is left behind even if the game is killed.
    dgettext(Domain, "");
}

// glibc ignores LANGUAGE while the locale is "C", so the user's locale has
// to be in force before the first lookup.
void PrepareOnce()
{
    static const bool prepared = [] {
        std::setlocale(LC_ALL, "");
        bind_textdomain_codeset(Domain, "UTF-8");
        BindCatalogs(ProgramFolder() / "locale");
        return true;
    }();
    (void)prepared;
}

} // namespace

void UseCatalogFolder(const std::filesystem::path& folder)
{
    PrepareOnce();
    // Binding again also tells gettext to forget the translations it has cached.
    BindCatalogs(folder);
}

std::string TranslateText(std::string_view text)
{
    // An empty identifier would fetch the catalog's header.
    if (text.empty()) return {};
    PrepareOnce();
    const std::string source(text);
    return dgettext(Domain, source.c_str());
}
