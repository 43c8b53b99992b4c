// The name of the player's account, offered as the default name for a score.
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "VARNCore.h"

std::string VARNCore::MyName() {
  struct passwd* pw = getpwuid(geteuid());
  if (pw && pw->pw_name) return pw->pw_name;
  const char* user = getenv("USER");
  return user ? user : "";
}
