// An X server of a test's own, on a free display, for tests that need a real
// window and GL context. Start() sets DISPLAY and reports false when Xvfb is
// not installed or does not come up.
#pragma once

#include <cstdlib>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

class XvfbServer {
public:
  static bool Installed() { return system("command -v Xvfb >/dev/null 2>&1") == 0; }

  bool Start(const char* screen = "1280x1024x24") {
    if (!Installed()) return false;
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0",
                          screen, "-nolisten",  "tcp",      nullptr};
    int rc = posix_spawnp(&pid, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ);
    close(fds[1]);
    std::string number;
    pollfd p = {fds[0], POLLIN, 0};
    char ch;
    while (rc == 0 && poll(&p, 1, 10000) == 1 && read(fds[0], &ch, 1) == 1 && ch != '\n')
      number += ch;
    close(fds[0]);
    if (rc != 0) pid = 0;
    if (number.empty()) return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
  }

  void Stop() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
  }

  pid_t pid = 0;
};
