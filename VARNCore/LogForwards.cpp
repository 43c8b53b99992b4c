// The game's log calls, all forwarded to the back end's log.
#include "VARNCore.h"
#include "VARNSys.h"

int VARNCore::Print(const char* text) {
  ASys.Debuglog(text ? text : "");
  return 1;
}
int VARNCore::Debuglog(const char* text) { return Print(text); }
int VARNCore::DebugLog(const char* text) { return Print(text); }
int VARNCore::Debug(const char* text) { return Print(text); }
