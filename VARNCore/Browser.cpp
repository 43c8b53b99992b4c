// Opening a web address in the desktop's browser.
#include <sys/wait.h>
#include <unistd.h>

#include "VARNCore.h"
#include "VARNSys.h"

// Hands the address to the desktop's opener as one argument, never through a
// shell. The middle process exits at once so the opener is not left a zombie.
void VARNCore::OpenBrowser(const std::string& target) {
  pid_t child = fork();
  if (child < 0) {
    ASys.Debuglog("Unable to open the browser");
    return;
  }
  if (child == 0) {
    if (fork() == 0) {
      execlp("xdg-open", "xdg-open", target.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    _exit(0);
  }
  waitpid(child, nullptr, 0);
}
