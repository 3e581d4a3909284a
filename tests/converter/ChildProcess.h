#pragma once
// Bounds for a test's child process (the statement of a death test), so that code that reads
// without end or allocates beyond measure fails that child instead of the machine.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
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

// How many bytes more than now the address space of a child process that runs work maps at its
// peak; 0 when that cannot be told.
inline std::size_t PeakGrowth(const std::function<void()> &work)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 0;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const std::size_t before = MappedBytes();
        work();
        std::size_t peak = 0;
        if (std::FILE *status = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, status))
                if (std::sscanf(line, "VmPeak: %zu kB", &peak) == 1)
                    break;
            std::fclose(status);
        }
        const std::size_t growth = peak * 1024 > before ? peak * 1024 - before : 0;
        const bool written = write(pipeEnds[1], &growth, sizeof growth) == ssize_t(sizeof growth);
        std::_Exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::size_t growth = 0;
    if (child < 0 || read(pipeEnds[0], &growth, sizeof growth) != ssize_t(sizeof growth))
        growth = 0;
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return growth;
}

// Whether an allocation beyond the bound fails as one: the address sanitizer ends the process
// instead, so tests of memory that runs out have nothing to check under it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAllocationsFailUnderABound = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAllocationsFailUnderABound = false;
#else
inline constexpr bool kAllocationsFailUnderABound = true;
#endif
#else
inline constexpr bool kAllocationsFailUnderABound = true;
#endif
