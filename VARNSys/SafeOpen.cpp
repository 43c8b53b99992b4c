#include "SafeOpen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FILE* OpenRegular(const std::string& path) {
  // Non-blocking, so a FIFO with no writer cannot hold the open.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  FILE* f = nullptr;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
    f = fdopen(fd, "rb");
  if (!f) close(fd);
  return f;
}

bool ReadRegular(const std::string& path, std::vector<unsigned char>& bytes) {
  FILE* f = OpenRegular(path);
  if (!f) return false;
  bytes.clear();
  unsigned char block[65536];
  size_t got;
  while ((got = fread(block, 1, sizeof block, f)) > 0)
    bytes.insert(bytes.end(), block, block + got);
  bool whole = !ferror(f);
  fclose(f);
  return whole;
}

// The name a file is written under until it is whole.
static std::string TempName(const std::string& path) { return path + ".tmp"; }

FILE* CreateTemp(const std::string& path) {
  std::string temp = TempName(path);
  // A stale file or a planted link goes; the exclusive create then fails
  // rather than follow anything put back in its place.
  unlink(temp.c_str());
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  FILE* f = fdopen(fd, "wb");
  if (!f) {
    close(fd);
    unlink(temp.c_str());
  }
  return f;
}

bool PutInPlace(const std::string& path) {
  std::string temp = TempName(path);
  if (rename(temp.c_str(), path.c_str()) == 0) return true;
  unlink(temp.c_str());
  return false;
}

bool WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
  FILE* f = CreateTemp(path);
  if (!f) return false;
  bool written = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  written = fclose(f) == 0 && written;
  if (written) return PutInPlace(path);
  unlink(TempName(path).c_str());
  return false;
}
