#pragma once
// Ways to make saving fail for real, also when the tests run as root (who
// ignores permission bits): a small tmpfs that can be filled up or made
// read-only, and the immutable flag on a file. Each reports whether the
// system allowed it, so a test can skip where it cannot be arranged.

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// A tmpfs of a given size mounted on a new directory; unmounted on scope exit.
class ScratchMount {
public:
    ScratchMount(const std::string& dir, std::size_t bytes)
        : dir_(dir), options_("size=" + std::to_string(bytes))
    {
        ::mkdir(dir.c_str(), 0755);
        mounted_ = ::mount("brickvault-test", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options_.c_str()) == 0;
        if (!mounted_)
            error_ = std::strerror(errno);
    }
    ~ScratchMount()
    {
        if (mounted_)
            ::umount2(dir_.c_str(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Error() const { return error_; }

    bool MakeReadOnly()
    {
        return ::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       options_.c_str()) == 0;
    }

    // Writes a file that takes all the space left.
    void FillUp() const
    {
        const int fd = ::open((dir_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        char block[4096] = {};
        while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
    }

private:
    std::string dir_;
    std::string options_;
    bool mounted_ = false;
    std::string error_;
};

// The immutable flag on one file: not even root may write, replace or
// rename over it. Cleared on scope exit so the file can be removed.
class ImmutableFlag {
public:
    explicit ImmutableFlag(const std::string& path) : path_(path) { set_ = Change(true); }
    ~ImmutableFlag()
    {
        if (set_)
            Change(false);
    }
    ImmutableFlag(const ImmutableFlag&) = delete;
    ImmutableFlag& operator=(const ImmutableFlag&) = delete;

    bool IsSet() const { return set_; }

private:
    bool Change(bool on) const
    {
        const int fd = ::open(path_.c_str(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }

    std::string path_;
    bool set_ = false;
};
