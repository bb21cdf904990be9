#include "catalog_folder.h"

#include "catalog_check.h"

#include <cstdlib>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A new folder of the user's own (mode 0700); empty when none can be made.
fs::path NewPrivateFolder()
{
    std::error_code error;
    std::string name = (fs::temp_directory_path(error) / "kubrin-catalogs-XXXXXX").string();
    if (error || !::mkdtemp(name.data())) return {};
    return name;
}

} // namespace

SoundCatalogFolder::SoundCatalogFolder(const fs::path& folder, const std::string& domain) : path_(folder)
{
    const fs::path catalog = fs::path("LC_MESSAGES") / (domain + ".mo");
    std::vector<fs::path> sound;  // relative to folder
    bool allSound = true;
    std::error_code error;
    for (const fs::directory_entry& language : fs::directory_iterator(folder, error)) {
        const fs::path relative = language.path().filename() / catalog;
        // Whatever stands at a catalog's name, gettext would try to open it.
        if (!fs::exists(fs::symlink_status(folder / relative, error))) continue;
        if (IsSoundCatalogFile(folder / relative))
            sound.push_back(relative);
        else
            allSound = false;
    }
    if (allSound) return;

    isPrivate_ = true;
    path_ = NewPrivateFolder();
    if (path_.empty()) {
        // Bound to a folder that does not exist, every text stays untranslated.
        path_ = folder / "no-sound-catalogs";
        isPrivate_ = false;
        return;
    }
    for (const fs::path& relative : sound) {
        fs::create_directories(path_ / relative.parent_path(), error);
        fs::create_symlink(fs::absolute(folder / relative, error), path_ / relative, error);
    }
}

SoundCatalogFolder::~SoundCatalogFolder()
{
    std::error_code error;
    if (isPrivate_) fs::remove_all(path_, error);
}
