// Replacing a file, watched call by call: who could open the new file at each step, the order of
// the steps, a failure at each step, a process killed at each step, and what killed saves leave.
#include "tests/converter/core/Support.h"

#include "converter/core/FileCalls.h"
#include "converter/core/SafeFile.h"

#include <QDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const QByteArray kOld = QByteArrayLiteral("<?xml version=\"1.0\"?><TManager/>\n");
const QByteArray kNew = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<TManager Version=\"1.0\"/>\n");

// Stands in for the system's calls: names each call by its role, records it, and runs a step
// before it (which may fail it with an errno instead) and after it.
class CallWatch : public TFileCalls {
public:
    CallWatch() : FPrevious(SetFileCalls(this)) {}
    ~CallWatch() override { SetFileCalls(FPrevious); }

    std::vector<std::string> Steps;
    // The errno to fail the call with instead of making it, or 0.
    std::function<int(const std::string &step)> Before;
    std::function<void(const std::string &step)> After;
    int NewFile = -1;   // the descriptor of the new file while it is open

    int OpenAt(int folder, const char *name, int flags, mode_t mode) override
    {
        const char *step = (flags & O_TMPFILE) == O_TMPFILE ? "open unnamed" : (flags & O_CREAT) ? "create named" : "open folder";
        const int fd = Run(step, [&] { return TFileCalls::OpenAt(folder, name, flags, mode); });
        if (fd >= 0 && step != std::string("open folder"))
            NewFile = fd;
        else if (fd >= 0)
            FFolder = fd;
        return fd;
    }
    int Fchown(int fd, uid_t owner, gid_t group) override
    {
        return Run("fchown", [&] { return TFileCalls::Fchown(fd, owner, group); });
    }
    int Fchmod(int fd, mode_t mode) override { return Run("fchmod", [&] { return TFileCalls::Fchmod(fd, mode); }); }
    ssize_t Write(int fd, const void *data, std::size_t size) override
    {
        return Run("write", [&] { return TFileCalls::Write(fd, data, size); });
    }
    int Fsync(int fd) override
    {
        return Run(fd == FFolder ? "fsync folder" : "fsync file", [&] { return TFileCalls::Fsync(fd); });
    }
    int LinkAt(int fromFolder, const char *from, int toFolder, const char *to, int flags) override
    {
        return Run("link", [&] { return TFileCalls::LinkAt(fromFolder, from, toFolder, to, flags); });
    }
    int RenameAt(int fromFolder, const char *from, int toFolder, const char *to) override
    {
        return Run("rename", [&] { return TFileCalls::RenameAt(fromFolder, from, toFolder, to); });
    }
    int UnlinkAt(int folder, const char *name, int flags) override
    {
        return Run("unlink", [&] { return TFileCalls::UnlinkAt(folder, name, flags); });
    }
    int Close(int fd) override
    {
        const bool file = fd == NewFile;
        if (file)
            NewFile = -1;
        return Run(file ? "close file" : fd == FFolder ? "close folder" : "close", [&] { return TFileCalls::Close(fd); });
    }

private:
    template <class F>
    auto Run(const char *step, F &&call) -> decltype(call())
    {
        Steps.emplace_back(step);
        const int error = Before ? Before(step) : 0;
        const auto result = error ? decltype(call())(-1) : call();
        const int saved = error ? error : errno;
        if (After)
            After(step);
        errno = saved;
        return result;
    }

    TFileCalls *FPrevious;
    int FFolder = -1;
};

// How the new file is made: unnamed, or named from the start where the file system has no
// unnamed files (the watch refuses O_TMPFILE as such a file system does).
enum class Made { Unnamed, Named };

void PrintTo(Made made, std::ostream *os) { *os << (made == Made::Unnamed ? "unnamed" : "named from the start"); }

// Makes the new file as given; first runs the step, if any, for every call.
void Refuse(CallWatch &watch, Made made, std::function<int(const std::string &)> step = {})
{
    watch.Before = [made, step](const std::string &name) {
        if (const int error = step ? step(name) : 0)
            return error;
        return made == Made::Named && name == "open unnamed" ? EOPNOTSUPP : 0;
    };
}

std::string Reason(int error) { return std::strerror(error); }

mode_t ModeOf(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 ? status.st_mode & 07777 : 07777;
}

class SafeFileTest : public testing::TestWithParam<Made> {
protected:
    QTemporaryDir dir;

    QString Path(const QString &name = QStringLiteral("Unit.XML")) const { return dir.filePath(name); }

    QStringList Entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QStringList Leftovers() const
    {
        QStringList left = Entries();
        left.removeAll(QStringLiteral("Unit.XML"));
        return left;
    }

    // The steps of a save over the old file, as the watch names them.
    std::vector<std::string> StepsOfASave()
    {
        WriteBytes(Path(), kOld);
        CallWatch watch;
        Refuse(watch, GetParam());
        ReplaceFile(Path(), kNew);
        return watch.Steps;
    }
};

// The new file's data reaches the disk before the file has a name, and the rename reaches it
// before the save is done.
TEST_P(SafeFileTest, TheStepsOfASave)
{
    const std::vector<std::string> unnamed{"open folder", "open unnamed", "fchown", "fchmod", "write", "fsync file",
                                           "link", "rename", "close file", "fsync folder", "close folder"};
    const std::vector<std::string> named{"open folder", "open unnamed", "create named", "fchown", "fchmod", "write",
                                         "fsync file", "rename", "close file", "fsync folder", "close folder"};
    EXPECT_EQ(StepsOfASave(), GetParam() == Made::Unnamed ? unnamed : named);
    EXPECT_EQ(ReadBytes(Path()), kNew);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("Unit.XML")});
}

// With a private old file and no umask to help, no one else can open the new file at any step:
// neither its descriptor nor any name in the folder carries more rights than the old file.
TEST_P(SafeFileTest, NoOneWhoCannotReadTheOldFileCanOpenTheNewOneAtAnyStep)
{
    for (const mode_t oldMode : {mode_t(0600), mode_t(0640)}) {
        SCOPED_TRACE(oldMode);
        WriteBytes(Path(), kOld);
        ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), oldMode), 0);
        const mode_t umask = ::umask(0);
        CallWatch watch;
        Refuse(watch, GetParam());
        int checks = 0;
        watch.After = [&](const std::string &step) {
            SCOPED_TRACE(step);
            if (watch.NewFile >= 0) {
                EXPECT_EQ(ModeOf(watch.NewFile) & 077 & ~oldMode, 0u);
                ++checks;
            }
            for (const QString &name : Leftovers()) {
                struct stat status {};
                ASSERT_EQ(::lstat(QFile::encodeName(Path(name)).constData(), &status), 0);
                EXPECT_EQ(status.st_mode & 077 & ~oldMode, 0u) << name.toStdString();
            }
        };
        ReplaceFile(Path(), kNew);
        ::umask(umask);
        EXPECT_GE(checks, 5);   // from the file's creation on
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(Path()).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, oldMode);
        EXPECT_EQ(ReadBytes(Path()), kNew);
    }
}

// Every step that fails is reported with the system's reason and leaves no file behind: before
// the rename the old file stays, after it the new one stands. Owner and mode are kept only where
// the system allows, and the folder's descriptor closes as it may.
TEST_P(SafeFileTest, AFailingStepNamesTheSystemsReasonAndLeavesTheOldOrTheNewFile)
{
    const std::vector<std::string> steps = StepsOfASave();
    const auto rename = std::find(steps.begin(), steps.end(), "rename") - steps.begin();
    for (std::size_t failing = 0; failing < steps.size(); ++failing) {
        const std::string &step = steps[failing];
        SCOPED_TRACE(step);
        WriteBytes(Path(), kOld);
        ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), 0644), 0);
        const bool reported = step != "fchown" && step != "fchmod" && step != "close folder";
        std::size_t call = 0;
        CallWatch watch;
        Refuse(watch, GetParam(), [&](const std::string &) { return call++ == failing ? EIO : 0; });
        try {
            ReplaceFile(Path(), kNew);
            EXPECT_FALSE(reported) << "no failure reported";
        } catch (const EFileError &error) {
            EXPECT_TRUE(reported);
            EXPECT_EQ(error.Message.toStdString(), Reason(EIO));
        }
        EXPECT_EQ(ReadBytes(Path()), std::ptrdiff_t(failing) <= rename && reported ? kOld : kNew);
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("Unit.XML")});
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(Path()).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, step == "fchmod" ? 0600u : 0644u);
    }
}

// A save killed before or after any step leaves the old file or the new one, whole. Only a save
// killed while its new file had a name leaves that file, and the next save removes it.
TEST_P(SafeFileTest, ASaveKilledAtAnyStepLeavesTheOldOrTheNewFileAndTheNextSaveTheRest)
{
    const std::vector<std::string> steps = StepsOfASave();
    const auto at = [&](const char *step) { return std::size_t(std::find(steps.begin(), steps.end(), step) - steps.begin()); };
    // The points at which the new file has a name: after the step that names it, up to the rename.
    const std::size_t named = 2 * at(GetParam() == Made::Unnamed ? "link" : "create named") + 1;
    const std::size_t renamed = 2 * at("rename");
    GTEST_FLAG_SET(death_test_style, "fast");
    for (std::size_t point = 0; point <= 2 * steps.size(); ++point) {
        SCOPED_TRACE(point);
        WriteBytes(Path(), kOld);
        EXPECT_EXIT(
            {
                // Point 2k is just before the k-th call, 2k + 1 just after it.
                std::size_t reached = 0;
                CallWatch watch;
                Refuse(watch, GetParam(), [&](const std::string &) {
                    if (reached++ == point)
                        std::raise(SIGKILL);
                    return 0;
                });
                watch.After = [&](const std::string &) {
                    if (reached++ == point)
                        std::raise(SIGKILL);
                };
                ReplaceFile(Path(), kNew);
                std::_Exit(0);
            },
            [](int status) { return (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 0); },
            "");
        const QByteArray now = ReadBytes(Path());
        EXPECT_TRUE(now == kOld || now == kNew) << now.toStdString();
        EXPECT_EQ(now, point <= renamed ? kOld : kNew);
        const QStringList left = Leftovers();
        EXPECT_EQ(left.size(), point >= named && point <= renamed ? 1 : 0) << left.join(u' ').toStdString();
        ReplaceFile(Path(), kNew);
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("Unit.XML")});
    }
}

INSTANTIATE_TEST_SUITE_P(Made, SafeFileTest, testing::Values(Made::Unnamed, Made::Named),
                         [](const testing::TestParamInfo<Made> &info) {
                             return info.param == Made::Unnamed ? "Unnamed" : "NamedFromTheStart";
                         });

// What a save removes beside its target: only files named as its own new files, that no running
// save holds; nothing else that looks alike.
TEST(SafeFile, ASaveRemovesOnlyTheFilesThatKilledSavesLeft)
{
    QTemporaryDir dir;
    const auto path = [&](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    WriteBytes(path("Unit.XML"), kOld);
    const struct {
        const char *Name;
        bool Goes;
    } files[] = {
        {"Unit.XML.0123456789abcdef.tmp", true},
        {"Unit.XML.ffffffffffffffff.tmp", true},
        {"Unit.XML.0123456789ABCDEF.tmp", false},   // not as a save names it
        {"Unit.XML.0123456789abcde.tmp", false},
        {"Unit.XML.0123456789abcdef.tmp~", false},
        {"Unit.XML.0123456789abcdeg.tmp", false},
        {"Unit.XML.bak", false},
        {"Unit.XML.k3j9x2", false},
        {"Other.XML.0123456789abcdef.tmp", false},
        {"unit.xml.0123456789abcdef.tmp", false},
    };
    for (const auto &file : files)
        WriteBytes(path(file.Name), "left");
    // One that a running save holds, one folder and one link named as leftovers stay too.
    WriteBytes(path("Unit.XML.aaaaaaaaaaaaaaaa.tmp"), "in use");
    const int held = ::open(QFile::encodeName(path("Unit.XML.aaaaaaaaaaaaaaaa.tmp")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Unit.XML.bbbbbbbbbbbbbbbb.tmp")));
    ASSERT_EQ(::symlink("Unit.XML.bak", QFile::encodeName(path("Unit.XML.cccccccccccccccc.tmp")).constData()), 0);

    ReplaceFile(path("Unit.XML"), kNew);
    EXPECT_EQ(ReadBytes(path("Unit.XML")), kNew);
    for (const auto &file : files)
        EXPECT_EQ(QFileInfo::exists(path(file.Name)), !file.Goes) << file.Name;
    EXPECT_TRUE(QFileInfo::exists(path("Unit.XML.aaaaaaaaaaaaaaaa.tmp")));
    EXPECT_TRUE(QFileInfo(path("Unit.XML.bbbbbbbbbbbbbbbb.tmp")).isDir());
    EXPECT_TRUE(QFileInfo(path("Unit.XML.cccccccccccccccc.tmp")).isSymLink());

    // Once its save is over, the next save takes it away.
    ::close(held);
    ReplaceFile(path("Unit.XML"), kNew);
    EXPECT_FALSE(QFileInfo::exists(path("Unit.XML.aaaaaaaaaaaaaaaa.tmp")));
}

} // namespace
