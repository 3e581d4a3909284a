#include "converter/core/SafeFile.h"
#include "converter/core/FileCalls.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <locale.h>
#include <new>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// ---- the system's calls -----------------------------------------------------

int TFileCalls::OpenAt(int folder, const char *name, int flags, mode_t mode) { return ::openat(folder, name, flags, mode); }
int TFileCalls::Fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }
int TFileCalls::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
ssize_t TFileCalls::Write(int fd, const void *data, std::size_t size) { return ::write(fd, data, size); }
int TFileCalls::Fsync(int fd) { return ::fsync(fd); }
int TFileCalls::LinkAt(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    return ::linkat(fromFolder, from, toFolder, to, flags);
}
int TFileCalls::RenameAt(int fromFolder, const char *from, int toFolder, const char *to)
{
    return ::renameat(fromFolder, from, toFolder, to);
}
int TFileCalls::UnlinkAt(int folder, const char *name, int flags) { return ::unlinkat(folder, name, flags); }
int TFileCalls::Close(int fd) { return ::close(fd); }

namespace {

TFileCalls *&InstalledCalls()
{
    static TFileCalls *calls = nullptr;
    return calls;
}

} // namespace

TFileCalls &FileCalls()
{
    static TFileCalls system;
    TFileCalls *installed = InstalledCalls();
    return installed ? *installed : system;
}

TFileCalls *SetFileCalls(TFileCalls *calls) { return std::exchange(InstalledCalls(), calls); }

namespace {

// The system's reason for a failed call, in English whatever the user's locale.
QString SystemReason(int error)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return QString::fromLatin1(strerror_l(error, c));
}

[[noreturn]] void Fail(int error) { throw EFileError(SystemReason(error)); }

const QString NotARegularFile = QStringLiteral("Not a regular file");

// Closes the descriptor when it goes, through the calls in force.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            FileCalls().Close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    void reset(int fd)
    {
        if (fd_ >= 0)
            FileCalls().Close(fd_);
        fd_ = fd;
    }
    // Closes it now and tells whether that succeeded (errno tells why not).
    bool close() { return FileCalls().Close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

QByteArray ReadOpenFile(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        Fail(errno);
    if (!S_ISREG(status.st_mode))
        throw EFileError(NotARegularFile);
    if (status.st_size > std::numeric_limits<int>::max())
        Fail(EFBIG);
    QByteArray content(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t n = ::read(fd, content.data() + done, std::size_t(content.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail(errno);
        if (n == 0)
            break;   // the file shrank meanwhile
        done += n;
    }
    content.truncate(done);
    return content;
}

// ---- replacing --------------------------------------------------------------

constexpr int kMaxLinks = 40;   // as the system follows them

// The path that symbolic links lead to from path, each link's text taken relative to the folder
// of the link, as the system takes it. A dangling link leads to the file that it names.
QByteArray FollowLinks(QByteArray path)
{
    for (int hops = 0;; ++hops) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        if (hops == kMaxLinks)
            Fail(ELOOP);
        QByteArray text(status.st_size > 0 ? qsizetype(status.st_size) + 1 : 256, Qt::Uninitialized);
        for (;;) {
            const ssize_t n = ::readlink(path.constData(), text.data(), std::size_t(text.size()));
            if (n < 0)
                Fail(errno);
            if (n < text.size()) {
                text.truncate(n);
                break;
            }
            text.resize(text.size() * 2);   // the link grew since lstat
        }
        if (text.startsWith('/')) {
            path = text;
        } else {
            const qsizetype slash = path.lastIndexOf('/');
            path = slash < 0 ? text : path.left(slash + 1) + text;
        }
    }
}

// The name of a new file beside the target while it is being put in place.
constexpr char kTemporaryEnd[] = ".tmp";
constexpr int kTemporaryDigits = 16;

QByteArray TemporaryName(const QByteArray &target)
{
    return target + '.'
           + QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(kTemporaryDigits, '0')
           + kTemporaryEnd;
}

bool IsTemporaryName(const char *name, const QByteArray &target)
{
    const QByteArrayView text(name);
    const qsizetype end = target.size() + 1 + kTemporaryDigits;
    if (text.size() != end + qsizetype(sizeof kTemporaryEnd - 1) || !text.startsWith(target) || text[target.size()] != '.'
        || !text.endsWith(kTemporaryEnd))
        return false;
    for (qsizetype i = target.size() + 1; i < end; ++i)
        if (!((text[i] >= '0' && text[i] <= '9') || (text[i] >= 'a' && text[i] <= 'f')))
            return false;
    return true;
}

// Removes the files that saves killed while their new file had a name left beside the target.
// A save in progress holds a lock on its file, so only what no running save holds goes.
void RemoveLeftovers(int folder, const QByteArray &target)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR *dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    while (const dirent *entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name, target))
            continue;
        const int file = ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0)
            continue;
        struct stat status {};
        if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && ::flock(file, LOCK_EX | LOCK_NB) == 0)
            FileCalls().UnlinkAt(folder, entry->d_name, 0);
        ::close(file);
    }
    ::closedir(dir);
}

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// The new file takes the old file's owner, group and mode, as far as the system lets this user
// set them (only root gives a file away; a member of the old group keeps the group), and keeps
// its private mode otherwise. A file new to the folder gets the mode that creating it gives.
void TakeOwnerAndMode(int fd, const struct stat *old)
{
    TFileCalls &calls = FileCalls();
    if (!old) {
        calls.Fchmod(fd, 0666 & ~CurrentUmask());
        return;
    }
    if (calls.Fchown(fd, old->st_uid, old->st_gid) != 0)
        calls.Fchown(fd, uid_t(-1), old->st_gid);
    calls.Fchmod(fd, old->st_mode & 07777);   // after the owner, whose change clears set-id bits
}

void WriteAll(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = FileCalls().Write(fd, data, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Fail(n < 0 ? errno : EIO);
        data += n;
        left -= n;
    }
}

// The new file, until it stands at the target's name: its descriptor, and its name once it has
// one, which goes again unless the file was renamed over the target.
class NewFile {
public:
    explicit NewFile(int folder) : folder_(folder) {}
    ~NewFile()
    {
        if (!name_.isEmpty())
            FileCalls().UnlinkAt(folder_, name_.constData(), 0);
    }
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    Descriptor File;
    const QByteArray &Name() const { return name_; }
    void Named(const QByteArray &name) { name_ = name; }
    void Renamed() { name_.clear(); }

private:
    int folder_;
    QByteArray name_;
};

enum class Made { Done, NoUnnamedFiles };

// One save through an unnamed file (O_TMPFILE, then linked to a name) or through a file named from
// the start; NoUnnamedFiles when the file system offers none.
Made Replace(int folder, const QByteArray &target, const struct stat *old, QByteArrayView bytes, bool unnamed)
{
    TFileCalls &calls = FileCalls();
    NewFile file(folder);
    if (unnamed) {
        file.File.reset(calls.OpenAt(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        if (file.File.get() < 0) {
            if (errno == EOPNOTSUPP || errno == EISDIR)   // no O_TMPFILE here, or in this kernel
                return Made::NoUnnamedFiles;
            Fail(errno);
        }
    } else {
        for (int attempt = 0; file.File.get() < 0; ++attempt) {
            const QByteArray name = TemporaryName(target);
            file.File.reset(calls.OpenAt(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (file.File.get() >= 0)
                file.Named(name);
            else if (errno != EEXIST || attempt == 100)
                Fail(errno);
        }
    }
    const int fd = file.File.get();
    ::flock(fd, LOCK_EX);   // while it has a name, tells another program's next save that it is in use
    TakeOwnerAndMode(fd, old);
    WriteAll(fd, bytes);
    if (calls.Fsync(fd) != 0)
        Fail(errno);

    if (unnamed) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        for (int attempt = 0; file.Name().isEmpty(); ++attempt) {
            const QByteArray name = TemporaryName(target);
            if (calls.LinkAt(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0
                || (errno == ENOENT && calls.LinkAt(fd, "", folder, name.constData(), AT_EMPTY_PATH) == 0)) {
                file.Named(name);
            } else if (errno == ENOENT || errno == EPERM) {
                return Made::NoUnnamedFiles;   // no /proc, and no right to link by descriptor
            } else if (errno != EEXIST || attempt == 100) {
                Fail(errno);
            }
        }
    }
    if (calls.RenameAt(folder, file.Name().constData(), folder, target.constData()) != 0)
        Fail(errno);
    file.Renamed();
    if (!file.File.close())
        Fail(errno);
    // The rename itself reaches the disk only with its folder.
    if (calls.Fsync(folder) != 0)
        Fail(errno);
    return Made::Done;
}

} // namespace

bool IsRegularFile(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

QByteArray ReadRegularFile(const QString &path)
{
    try {
        const QByteArray name = QFile::encodeName(path);
        struct stat status {};
        // What is no regular file is not even opened unless it changed since this check, and then
        // a FIFO does not block the open.
        if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
            throw EFileError(NotARegularFile);
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            Fail(errno);
        struct Closer {
            int fd;
            ~Closer() { ::close(fd); }
        } closer{fd};
        return ReadOpenFile(fd);
    } catch (const std::bad_alloc &) {
        throw EFileError(OutOfMemoryMessage());
    }
}

void ReplaceFile(const QString &path, QByteArrayView bytes)
{
    try {
        const QByteArray resolved = FollowLinks(QFile::encodeName(path));
        struct stat old {};
        const bool exists = ::stat(resolved.constData(), &old) == 0;
        if (!exists && errno != ENOENT)
            Fail(errno);
        if (exists && S_ISDIR(old.st_mode))
            Fail(EISDIR);
        if (exists && !S_ISREG(old.st_mode))
            throw EFileError(NotARegularFile);
        if (exists && ::faccessat(AT_FDCWD, resolved.constData(), W_OK, AT_EACCESS) != 0)
            Fail(errno);

        const qsizetype slash = resolved.lastIndexOf('/');
        const QByteArray folderPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : resolved.left(slash);
        const QByteArray target = resolved.mid(slash + 1);
        if (target.isEmpty())
            Fail(EISDIR);
        const Descriptor folder(FileCalls().OpenAt(AT_FDCWD, folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
        if (folder.get() < 0)
            Fail(errno);

        RemoveLeftovers(folder.get(), target);
        const struct stat *previous = exists ? &old : nullptr;
        if (Replace(folder.get(), target, previous, bytes, true) == Made::NoUnnamedFiles)
            Replace(folder.get(), target, previous, bytes, false);
    } catch (const std::bad_alloc &) {
        throw EFileError(OutOfMemoryMessage());
    }
}
