#include <cstdarg>
#include <cstdio>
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

std::string VARNSys::SystemUsername() {
  char name[257] = {0};
  if (getlogin_r(name, sizeof(name)) == 0) return name;
  struct passwd* pw = getpwuid(geteuid());
  return pw && pw->pw_name ? pw->pw_name : "";
}
