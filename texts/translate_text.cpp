#include "translate_text.h"

#include "catalog_folder.h"
#include "program_location.h"

#include <algorithm>
#include <clocale>
#include <libintl.h>

#ifdef __GLIBC__
extern "C" int _nl_msg_cat_cntr;
#endif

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
#ifdef __GLIBC__
    // glibc keeps the translations it has found; this counter is its
    // documented way to be told that the catalogs or LANGUAGE changed.
    // (musl, as in the web page, caches by binding, and a new one starts afresh.)
    ++_nl_msg_cat_cntr;
#endif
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

std::string TranslateFilled(std::string_view text, std::initializer_list<std::string> values)
{
    const std::string translated = TranslateText(text);
    std::string filled;
    for (std::size_t at = 0; at < translated.size(); ++at) {
        const char next = at + 1 < translated.size() ? translated[at + 1] : '\0';
        const std::size_t number = next >= '1' && next <= '9' ? std::size_t(next - '0') : 0;
        if (translated[at] == '%' && number >= 1 && number <= values.size()) {
            filled += values.begin()[number - 1];
            ++at;
        } else {
            filled += translated[at];
        }
    }
    return filled;
}

std::string CatalogLanguage()
{
    PrepareOnce();
    // The translation of the empty identifier is the header of the catalog in use.
    const std::string_view header = dgettext(Domain, "");
    constexpr std::string_view field = "Language:";
    for (std::size_t line = 0; line < header.size();) {
        const std::size_t end = std::min(header.find('\n', line), header.size());
        if (header.substr(line, field.size()) == field) {
            std::string_view value = header.substr(line + field.size(), end - line - field.size());
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.remove_suffix(1);
            return std::string(value);
        }
        line = end + 1;
    }
    return {};
}
