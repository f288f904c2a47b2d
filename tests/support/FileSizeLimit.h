#pragma once
// A disk that is full after `bytes` bytes of any file, for as long as the
// object lives: the file-size limit, with its signal ignored so that a write
// past it fails with EFBIG instead of ending the test program. Only the soft
// limit is lowered, so it can be raised back without privileges.

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &was_);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = was_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &was_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit was_{};
    void (*handler_)(int) = nullptr;
};
