#pragma once

#include <filesystem>
#include <string>

// The folder to bind a text domain to, holding only catalogs that pass the
// check: the given folder itself when all of its catalogs
// (<folder>/<language>/LC_MESSAGES/<domain>.mo) do, else a private folder
// of links to those that do, removed again with this object.
class SoundCatalogFolder {
public:
    SoundCatalogFolder(const std::filesystem::path& folder, const std::string& domain);
    ~SoundCatalogFolder();
    SoundCatalogFolder(const SoundCatalogFolder&) = delete;
    SoundCatalogFolder& operator=(const SoundCatalogFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    bool isPrivate_ = false;
};
