#pragma once
// Guards a test that opens a FIFO expecting not to wait for a writer: should
// the code under test block in open() or read() after all, this gives it a
// writer with the given bytes after two seconds, so that the test goes on
// and fails on what was read instead of hanging.
#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

class FifoUnblocker {
public:
    FifoUnblocker(const QString& path, QByteArray bytes)
        : thread_([this, path = path.toStdString(), bytes = std::move(bytes)] {
              for (int i = 0; i < 200 && !done_; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              if (done_)
                  return;
              // Succeeds only while a reader has the FIFO open.
              const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (fd < 0)
                  return;
              [[maybe_unused]] const ssize_t written = ::write(fd, bytes.constData(), bytes.size());
              ::close(fd);
          })
    {
    }
    ~FifoUnblocker()
    {
        done_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};
