#pragma once
// Bounds for a test's child process (the statement of a death test), so that code that reads
// without end or allocates beyond measure fails that child instead of the machine.
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

// The address space mapped now, in bytes; 0 when it cannot be read.
inline std::size_t MappedBytes()
{
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    unsigned long pages = 0;
    const bool read = std::fscanf(statm, "%lu", &pages) == 1;
    std::fclose(statm);
    return read ? std::size_t(pages) * std::size_t(sysconf(_SC_PAGESIZE)) : 0;
}

// Lets this process map at most `extra` bytes more than it maps now, and ends it by SIGALRM
// when it is still running after `seconds` (a read that blocks for ever).
inline void BoundChild(std::size_t extra, unsigned seconds = 60)
{
    const std::size_t now = MappedBytes();
    if (now == 0)
        std::_Exit(90);
    const rlimit limit{now + extra, now + extra};
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        std::_Exit(91);
    alarm(seconds);
}
