// One data file open at a time. Integers are four bytes, least significant
// first, whatever the machine. Writes go to a temporary file beside the real
// one and replace it only when closed, so a crash never leaves half a save.
#include <cstdio>
#include <cstring>

#include "LittleEndian.h"
#include "Backend.h"
#include "SafeOpen.h"

static FILE* MyOpenFile = nullptr;
static int FileOpen = 0;
static int OutBufTo = 0;
static std::string WritingPath; // real name of the file being written, "" when reading
unsigned char* OutBuf = nullptr;

void VARNSys::CloseFile_Sys() {
  if (!FileOpen) return;
  fflush(MyOpenFile);
  fclose(MyOpenFile);
  MyOpenFile = nullptr;
  FileOpen = 0;
  if (!WritingPath.empty()) {
    if (!PutInPlace(WritingPath)) puts("Error Writing File");
    WritingPath.clear();
  }
}

int VARNSys::WriteFile_Sys(const std::string& path) {
  CloseFile_Sys();
  MyOpenFile = CreateTemp(path);
  if (!MyOpenFile) {
    puts("Error Writing File");
    return 0;
  }
  FileOpen = 1;
  WritingPath = path;
  return 1;
}

int VARNSys::ReadFile_Sys(const std::string& path) {
  CloseFile_Sys();
  MyOpenFile = OpenRegular(path);
  if (!MyOpenFile) {
    puts("Error Reading File");
    return 0;
  }
  FileOpen = 1;
  return 1;
}

void VARNSys::WriteInt_Sys(int v) {
  if (!FileOpen) return;
  unsigned char b[4];
  PutLittleEndian(v, b);
  for (unsigned char c : b) fputc(c, MyOpenFile);
}

void VARNSys::WriteByte_Sys(char c) {
  if (FileOpen) fputc(static_cast<unsigned char>(c), MyOpenFile);
}

void VARNSys::WriteBytes_Sys(const void* bytes, int n) {
  if (FileOpen && bytes && n > 0) fwrite(bytes, 1, static_cast<size_t>(n), MyOpenFile);
}

void VARNSys::WriteString_Sys(const std::string& text) {
  if (!FileOpen) return;
  fwrite(text.data(), 1, text.size(), MyOpenFile);
  fputc('\n', MyOpenFile);
}

void VARNSys::BulkInt_Sys(int v) {
  if (!OutBuf || OutBufTo > OutBufLimit) return;
  PutLittleEndian(v, OutBuf + OutBufTo);
  OutBufTo += 4;
}

void VARNSys::BulkWrite_Sys() {
  if (FileOpen && OutBufTo > 0) fwrite(OutBuf, 1, static_cast<size_t>(OutBufTo), MyOpenFile);
  OutBufTo = 0;
}

void VARNSys::BulkClear_Sys() { OutBufTo = 0; }

// Data files and WAV files share one integer reader.
int VARNSys::ReadInt_Sys() { return FileOpen ? readInt(MyOpenFile) : 0; }
int VARNSys::ReadIntb_Sys() { return ReadInt_Sys(); }

int VARNSys::ReadByte_Sys() {
  if (!FileOpen) return 0;
  int c = fgetc(MyOpenFile);
  return c == EOF ? -1 : c;
}

char* VARNSys::ReadString_Sys() {
  if (!FileOpen) return nullptr;
  TempstrSys[0] = 0;
  if (!fgets(TempstrSys, TempstrSysChars, MyOpenFile)) TempstrSys[0] = 0;
  size_t n = strlen(TempstrSys);
  if (n > 0 && TempstrSys[n - 1] == '\n') TempstrSys[n - 1] = 0;
  return TempstrSys;
}

int VARNSys::FilePos_Sys() { return FileOpen ? static_cast<int>(ftell(MyOpenFile)) : 0; }

void VARNSys::FileSeek_Sys(int offset) {
  if (FileOpen) fseek(MyOpenFile, offset, SEEK_SET);
}
