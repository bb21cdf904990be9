#include "picture_files.h"

#include "platform_error.h"

#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A kind's two names: the file the game writes, given by the build, and the
// picture the program carries.
struct PieceNames {
    const char* file;
    const char* embedded;
};

PieceNames NamesOf(PieceKind kind)
{
    switch (kind) {
    case PieceKind::Triangle: return {KUBRIN_PIECE_FILE_Triangle, "triangle.bmp"};
    case PieceKind::Rectangle: return {KUBRIN_PIECE_FILE_Rectangle, "rectangle.bmp"};
    case PieceKind::Circle: return {KUBRIN_PIECE_FILE_Circle, "circle.bmp"};
    case PieceKind::Empty: break;
    }
    return {KUBRIN_PIECE_FILE_Empty, "empty.bmp"};
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, const std::string& why)
{
    throw PlatformError(what + " " + path.string() + ": " + why);
}

} // namespace

PicturePaths::PicturePaths()
{
    for (int kind = 0; kind < PieceKindCount; ++kind)
        paths_[kind] = std::string("/") + NamesOf(static_cast<PieceKind>(kind)).file;
}

void PicturePaths::MakeFull(const std::string& folder)
{
    for (std::string& path : paths_) path = folder + path;
}

QString EmbeddedPieceFile(PieceKind kind) { return NamesOf(kind).embedded; }

const QByteArray& EmbeddedPieceBitmap(PieceKind kind)
{
    static const std::array<QByteArray, PieceKindCount> bitmaps = [] {
        std::array<QByteArray, PieceKindCount> read;
        for (int i = 0; i < PieceKindCount; ++i) {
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

namespace {

WriteFailure Failure(const std::string& what, const std::filesystem::path& path, std::error_code error)
{
    return {error, what + " " + path.string() + ": " + error.message()};
}

std::error_code LastError() { return {errno, std::generic_category()}; }

bool WriteAll(int descriptor, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

std::optional<WriteFailure> WriteFileAtomically(const std::filesystem::path& path, const QByteArray& bytes)
{
    std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return Failure("Cannot write", path, LastError());
    bool written = WriteAll(descriptor, bytes) && ::fchmod(descriptor, 0644) == 0;
    std::error_code error = written ? std::error_code{} : LastError();
    if (::close(descriptor) != 0 && written) {
        written = false;
        error = LastError();
    }
    // rename() replaces whatever has the name, a link included, in one step.
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return {};
    if (written) error = LastError();
    ::unlink(temporary.c_str());
    return Failure("Cannot write", path, error);
}

} // namespace

std::optional<WriteFailure> WritePieceFiles(const PicturePaths& paths, const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Failure("Cannot create the folder", folder, error);
    for (PieceKind kind : {PieceKind::Circle, PieceKind::Triangle, PieceKind::Rectangle, PieceKind::Empty})
        if (auto failure = WriteFileAtomically(paths.Of(kind), EmbeddedPieceBitmap(kind))) return failure;
    return {};
}

bool IsReadOnlyPlace(const WriteFailure& failure)
{
    return failure.error == std::errc::permission_denied || failure.error == std::errc::operation_not_permitted ||
           failure.error == std::errc::read_only_file_system;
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
