// A Python stand-in server beside this file, run on 127.0.0.1 for one suite. The
// script prints the ports it listens on, on one line, once it is ready.
#pragma once

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <netinet/in.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

struct LoopbackServer {
  pid_t pid = -1;
  int ports[2] = {0, 0};

  // Runs script (a file of tests/unit) with one argument; true once it printed count ports.
  bool Start(const char* script, const std::string& arg, int count) {
    std::string here = __FILE__;
    std::string path = here.substr(0, here.find_last_of('/')) + "/" + script;
    int fds[2];
    if (pipe(fds) != 0) return false;
    fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM); // a test run that dies takes the server with it
      dup2(fds[1], 1);
      close(fds[0]);
      close(fds[1]);
      execlp("python3", "python3", path.c_str(), arg.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    FILE* in = fdopen(fds[0], "r");
    int got = 0;
    while (in && child > 0 && got < count && fscanf(in, "%d", &ports[got]) == 1) got++;
    if (in) fclose(in);
    pid = child;
    if (got == count) return true;
    Stop();
    return false;
  }

  void Stop() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }

  // A loopback port nothing listens on.
  static int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
  }
};
