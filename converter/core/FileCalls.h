#pragma once
// The system calls through which a file is replaced, one by one. Each takes and returns what the
// system's function does (-1 with errno on failure); tests stand in for them to watch, fail or
// interrupt any step of a save.
#include <cstddef>
#include <sys/types.h>

class TFileCalls {
public:
    virtual ~TFileCalls() = default;
    virtual int OpenAt(int folder, const char *name, int flags, mode_t mode);
    virtual int Fchown(int fd, uid_t owner, gid_t group);
    virtual int Fchmod(int fd, mode_t mode);
    virtual ssize_t Write(int fd, const void *data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int LinkAt(int fromFolder, const char *from, int toFolder, const char *to, int flags);
    virtual int RenameAt(int fromFolder, const char *from, int toFolder, const char *to);
    virtual int UnlinkAt(int folder, const char *name, int flags);
    virtual int Close(int fd);
};

// The calls in force; the system's own unless a test installed others.
TFileCalls &FileCalls();
// Installs calls and returns the ones before; null puts the system's back.
TFileCalls *SetFileCalls(TFileCalls *calls);
