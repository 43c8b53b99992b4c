#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

#include "Backend.h"

int DebugMessages = 0;
char TempstrSys[TempstrSysChars];

void VARNSys::Debuglog(const char* text) {
  DebugMessages++;
  printf("% 8i> %s\n", DebugMessages, text);
}

char* VARNSys::fstrSys(const char* format, ...) {
  memset(TempstrSys, 0, TempstrSysChars - 1);
  va_list args;
  va_start(args, format);
  vsnprintf(TempstrSys, TempstrSysChars, format, args);
  va_end(args);
  return TempstrSys;
}

// The account the game runs as, not the terminal's login: the two differ under su.
std::string VARNSys::SystemUsername() {
  struct passwd* pw = getpwuid(geteuid());
  if (pw && pw->pw_name) return pw->pw_name;
  const char* user = getenv("USER");
  return user ? user : "";
}
