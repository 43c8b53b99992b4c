// A FIFO planted where the game expects one of its files. Nobody writes to it,
// so a reader that waited on it would hang the game; a watchman frees any such
// reader after a second and counts it, so a test fails instead of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class PlantedFifo {
public:
  explicit PlantedFifo(std::string path) : path_(std::move(path)) {
    made_ = mkfifo(path_.c_str(), 0600) == 0;
    watch_ = std::thread([this] { Watch(); });
  }
  ~PlantedFifo() {
    {
      std::lock_guard<std::mutex> lock(m_);
      done_ = true;
    }
    wake_.notify_all();
    watch_.join();
    unlink(path_.c_str());
  }
  bool Made() const { return made_; }
  // Readers found holding the FIFO, waiting for a writer or for data.
  int Freed() {
    std::lock_guard<std::mutex> lock(m_);
    return freed_;
  }

private:
  void Watch() {
    std::unique_lock<std::mutex> lock(m_);
    while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) {
      // A writer can open without waiting only while a reader holds the FIFO;
      // closing again hands that reader the end of the file.
      int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd < 0) continue;
      freed_++;
      close(fd);
    }
  }
  std::string path_;
  bool made_ = false;
  bool done_ = false;
  int freed_ = 0;
  std::mutex m_;
  std::condition_variable wake_;
  std::thread watch_;
};
