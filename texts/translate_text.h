#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the catalog template where it is written, not where it
// is translated.
#define N_(text) text

// The translation of text in the user's language (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, the usual gettext way) from the catalogs of the text
// domain "default", or text itself where there is none. Texts are UTF-8.
std::string TranslateText(std::string_view text);

// The translation of a text whose %1, %2, ... stand for values, with the
// values put in, as Qt's arg() does: every mark of each, in one pass, so a
// value that reads like a mark stays as it is.
std::string TranslateFilled(std::string_view text, std::initializer_list<std::string> values);

// The language of the catalog that TranslateText reads, as its header's
// "Language:" field names it ("de", "pt_BR"); empty where there is none and
// the texts stay English.
std::string CatalogLanguage();

// Where the compiled catalogs are looked for:
// <folder>/<language>/LC_MESSAGES/default.mo. Unless told otherwise, the
// "locale" folder beside the program file. Translations found before are
// forgotten, so a changed LANGUAGE counts from here on.
void UseCatalogFolder(const std::filesystem::path& folder);
