#pragma once

#include "piece_kind.h"

#include <QByteArray>
#include <QImage>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

// The four piece picture files, one per kind. Each path starts as its bare
// file name behind a separator and is made full once the folder is known.
class PicturePaths {
public:
    PicturePaths();
    const std::string& Of(PieceKind kind) const { return paths_[static_cast<int>(kind)]; }
    void MakeFull(const std::string& folder);

private:
    std::array<std::string, PieceKindCount> paths_;
};

// The picture embedded in the program for each kind, and its file's name.
QString EmbeddedPieceFile(PieceKind kind);
const QByteArray& EmbeddedPieceBitmap(PieceKind kind);
QImage EmbeddedPiecePicture(PieceKind kind);

// Why the piece pictures could not be written: the system's code, and its
// words with the path.
struct WriteFailure {
    std::error_code error;
    std::string text;
};

// Writes the four embedded piece pictures to paths, making their folder
// with any missing parents. Each file is replaced, never half-written: the
// bytes go to a new file beside it, which is then renamed over the old one
// (a symbolic link planted there is replaced, not written through).
// Returns the first failure, or nothing.
std::optional<WriteFailure> WritePieceFiles(const PicturePaths& paths, const std::filesystem::path& folder);

// The failure says the place is not the user's to write (no right, or a
// read-only file system), rather than that something there is damaged.
bool IsReadOnlyPlace(const WriteFailure& failure);

// PlatformError when the file is missing or is not a picture.
QImage ReadPictureFile(const std::filesystem::path& path);
