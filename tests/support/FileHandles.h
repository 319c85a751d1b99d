#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Support {

/// Under the sanitizers, whose own checks open pipes, a process without a free file handle reports faults of its own.
constexpr bool fileHandlesMayRunOut = !(__has_feature(address_sanitizer) || __has_feature(thread_sanitizer));

/// While it lives, the process can open no file: every handle below its limit is taken.
class NoFreeFileHandle {
public:
    NoFreeFileHandle() {
        getrlimit(RLIMIT_NOFILE, &usual);
        const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
        close(lowestFree);
        const rlimit tight{static_cast<rlim_t>(lowestFree), usual.rlim_max};
        setrlimit(RLIMIT_NOFILE, &tight);
    }
    NoFreeFileHandle(const NoFreeFileHandle&) = delete;
    NoFreeFileHandle& operator=(const NoFreeFileHandle&) = delete;
    ~NoFreeFileHandle() { setrlimit(RLIMIT_NOFILE, &usual); }

private:
    rlimit usual{};
};

}  // namespace Support
