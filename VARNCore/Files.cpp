// The game's file calls: names are taken relative to the home directory.
#include "VARNCore.h"
#include "VARNSys.h"

// The name is joined to home with a slash, so "save.dat" under home "/g" becomes "/g/save.dat".
std::string VARNCore::HomePath(const std::string& name) const { return home + "/" + name; }

int VARNCore::WriteFile(const std::string& name) { return ASys.WriteFile_Sys(HomePath(name)); }
int VARNCore::ReadFile(const std::string& name) { return ASys.ReadFile_Sys(HomePath(name)); }
void VARNCore::CloseFile() { ASys.CloseFile_Sys(); }
void VARNCore::WriteInt(int v) { ASys.WriteInt_Sys(v); }
void VARNCore::WriteByte(char c) { ASys.WriteByte_Sys(c); }
void VARNCore::WriteBytes(const void* bytes, int length) { ASys.WriteBytes_Sys(bytes, length); }
// This writes exactly as WriteString does, and no line ending is added here.
void VARNCore::WriteLine(const std::string& text) { ASys.WriteString_Sys(text); }
void VARNCore::WriteString(const std::string& text) { ASys.WriteString_Sys(text); }
void VARNCore::BulkInt(int v) { ASys.BulkInt_Sys(v); }
void VARNCore::BulkWrite() { ASys.BulkWrite_Sys(); }
void VARNCore::BulkClear() { ASys.BulkClear_Sys(); }
int VARNCore::ReadInt() { return ASys.ReadInt_Sys(); }
int VARNCore::ReadByte() { return ASys.ReadByte_Sys(); }
int VARNCore::FilePos() { return ASys.FilePos_Sys(); }
void VARNCore::FileSeek(int offset) { ASys.FileSeek_Sys(offset); }

std::string VARNCore::ReadLine() {
  const char* line = ASys.ReadString_Sys();
  // A null line from the back end reads as an empty string.
  return line ? line : "";
}

int VARNCore::ReadString() {
  char* slot = NextScratch();
  const char* line = ASys.ReadString_Sys();
  // The line is copied into the scratch slot and cut by snprintf to ScratchChars - 1 characters
  // plus the terminator. The caller gets TempstrUse, read after NextScratch has run, not the text.
  snprintf(slot, ScratchChars, "%s", line ? line : "");
  return TempstrUse;
}
