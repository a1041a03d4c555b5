#pragma once

#include <cerrno>
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace talvendo::testing {

// While alive, every write that would make a file larger than `bytes`
// fails with EFBIG, as a full disk makes writes fail, without a full disk or
// the superuser. The signal the kernel sends with the failure is ignored,
// so the failed write returns to its caller.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
    bool ok_ = false;
};

// While alive, the calling thread is bound by file permissions even when
// the tests run as the superuser: the capabilities that let the superuser
// read, write and change any file, and keep its set-id bits through a
// write, are taken out of its effective set (they stay permitted, and come
// back at the end). For any other user nothing changes.
class WithoutSuperuserRights {
public:
    WithoutSuperuserRights()
    {
        ok_ = ::syscall(SYS_capget, &header_, previous_) == 0;
        if (!ok_)
            return;
        __user_cap_data_struct reduced[2] = {previous_[0], previous_[1]};
        const unsigned rights = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER | 1u << CAP_FSETID;
        reduced[0].effective &= ~rights;
        ok_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~WithoutSuperuserRights()
    {
        if (ok_)
            ::syscall(SYS_capset, &header_, previous_);
    }
    WithoutSuperuserRights(const WithoutSuperuserRights&) = delete;
    WithoutSuperuserRights& operator=(const WithoutSuperuserRights&) = delete;
    bool ok() const { return ok_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct previous_[2]{};
    bool ok_ = false;
};

} // namespace talvendo::testing
