#include "picture_files.h"

#include "platform_error.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>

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

const QByteArray& EmbeddedPieceBitmap(PieceKind kind)
{
    static const std::array<QByteArray, 4> bitmaps = [] {
        std::array<QByteArray, 4> read;
        const char* files[] = {":/pictures/empty.bmp", ":/pictures/triangle.bmp", ":/pictures/rectangle.bmp",
                               ":/pictures/circle.bmp"};
        for (int i = 0; i < 4; ++i) {
            QFile file(files[i]);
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
    // Opened without waiting (a named pipe would block until someone writes
    // to it), then read only if it is a regular file, links followed.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) Fail("Cannot read the picture", path, std::strerror(errno));
    QFile file;
    file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        Fail("Cannot read the picture", path, S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : "Not a regular file");
    QImageReader reader(&file);
    const QImage picture = reader.read();
    if (picture.isNull()) Fail("Cannot read the picture", path, reader.errorString().toStdString());
    return picture;
}
