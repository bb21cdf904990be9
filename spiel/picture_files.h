#pragma once

#include "piece_kind.h"

#include <QByteArray>
#include <QImage>

#include <array>
#include <filesystem>
#include <string>

// The four piece picture files, one per kind. Each path starts as its bare
// file name behind a separator and is made full once the folder is known.
class PicturePaths {
public:
    const std::string& Of(PieceKind kind) const { return paths_[static_cast<int>(kind)]; }
    void MakeFull(const std::string& folder);

private:
    std::array<std::string, 4> paths_{"/Leer.bmp", "/Dreieck.bmp", "/Rechteck.bmp", "/Kreis.bmp"};
};

// The picture embedded in the program for each kind, and its file's name.
QString EmbeddedPieceFile(PieceKind kind);
const QByteArray& EmbeddedPieceBitmap(PieceKind kind);
QImage EmbeddedPiecePicture(PieceKind kind);

// Creates a folder with any missing parents; PlatformError when it can not.
void CreateFolder(const std::filesystem::path& folder);

// Replaces the file at path, never half-written: the bytes go to a new
// file beside it, which is then renamed over the old one (a symbolic link
// planted there is replaced, not written through). PlatformError on failure.
void WriteFileAtomically(const std::filesystem::path& path, const QByteArray& bytes);

// PlatformError when the file is missing or is not a picture.
QImage ReadPictureFile(const std::filesystem::path& path);
