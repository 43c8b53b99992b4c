// Appending to the command list. The list has room for 16,666 commands an
// update; anything past that is dropped, and said so once per update.
#include "VARNCore.h"
#include "VARNSys.h"

static int DroppedThisUpdate = 0;

void Getdef(int base) {
  double* rec = &ASys.DrawList[base];
  const float* set = ASys.DrawSet;
  for (int i = 0; i < 8; i++) rec[10 + i] = set[i];
  rec[18] = set[8];
  rec[19] = set[9];
  rec[20] = set[10];
  rec[21] = set[31];
  rec[22] = set[32];
  for (int i = 0; i < 3; i++) rec[23 + i] = set[13 + i];
}

double* VARNCore::NewCommand(int kind) {
  if (ASys.DrawCount < 0) ASys.DrawCount = 0;
  if (ASys.DrawCount >= DrawListRecords) {
    if (!DroppedThisUpdate) ASys.Debuglog("Draw List Full");
    DroppedThisUpdate = 1;
    return nullptr;
  }
  double* rec = &ASys.DrawList[ASys.DrawCount * DrawRecordSize];
  rec[0] = kind;
  return rec;
}

void VARNCore::CommitCommand(bool stamp) {
  if (stamp) Getdef(ASys.DrawCount * DrawRecordSize);
  ASys.DrawCount++;
}

void VARNCore::NewUpdateList() {
  ASys.DrawCount = 0;
  ASys.CurBlend = 1;
  DroppedThisUpdate = 0;
}
