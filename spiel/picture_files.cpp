#include "picture_files.h"

#include "platform_error.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString Text(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, const std::string& why)
{
    throw PlatformError(what + " " + path.string() + ": " + why);
}

} // namespace

void PicturePaths::MakeFull(const std::string& folder)
{
    for (std::string& path : paths_) path = folder + path;
}

QString EmbeddedPieceFile(PieceKind kind)
{
    const char* files[] = {"empty.bmp", "triangle.bmp", "rectangle.bmp", "circle.bmp"};
    return files[static_cast<int>(kind)];
}

const QByteArray& EmbeddedPieceBitmap(PieceKind kind)
{
    static const std::array<QByteArray, 4> bitmaps = [] {
        std::array<QByteArray, 4> read;
        for (int i = 0; i < 4; ++i) {
            QFile file(":/pictures/" + EmbeddedPieceFile(static_cast<PieceKind>(i)));
            file.open(QIODevice::ReadOnly);
            read[i] = file.readAll();
        }
        return read;
    }();
    return bitmaps[static_cast<int>(kind)];
}

QImage EmbeddedPiecePicture(PieceKind kind)
{
    return QImage::fromData(EmbeddedPieceBitmap(kind), "BMP");
}

void CreateFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("Cannot create the folder", folder, error.message());
}

void WriteFileAtomically(const std::filesystem::path& path, const QByteArray& bytes)
{
    QTemporaryFile file(Text(path.parent_path() / ("." + path.filename().string() + ".XXXXXX")));
    if (!file.open()) Fail("Cannot write", path, file.errorString().toStdString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        Fail("Cannot write", path, file.errorString().toStdString());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    // rename() replaces whatever has the name, a link included, in one step.
    if (std::rename(file.fileName().toLocal8Bit().constData(), path.c_str()) != 0)
        Fail("Cannot write", path, std::strerror(errno));
    file.setAutoRemove(false);
}

QImage ReadPictureFile(const std::filesystem::path& path)
{
    QImageReader reader(Text(path));
    const QImage picture = reader.read();
    if (picture.isNull()) Fail("Cannot read the picture", path, reader.errorString().toStdString());
    return picture;
}
