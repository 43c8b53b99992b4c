// Appending to the command list. The list has room for 16,666 commands an
// update; anything past that is dropped, and said so once per update.
#include "VARNCore.h"
#include "VARNSys.h"

static int DroppedThisUpdate = 0;

void Getdef(int base) {
  double* rec = &ASys.DrawList[base];
  const float* set = ASys.DrawSet;
  for (int i = 0; i < 8; i++) rec[RecColour1 + i] = set[DsColour1 + i];
  rec[RecRot] = set[DsRot];
  rec[RecThick] = set[DsThick];
  rec[RecSpare] = set[DsSpare];
  rec[RecDepth1] = set[DsDepth1];
  rec[RecDepth2] = set[DsDepth2];
  for (int i = 0; i < 3; i++) rec[RecSpare3 + i] = set[DsSpare3 + i];
}

double* VARNCore::NewCommand(int kind) {
  if (ASys.DrawCount < 0) ASys.DrawCount = 0;
  if (ASys.DrawCount >= DrawListRecords) {
    if (!DroppedThisUpdate) ASys.Debuglog("Draw List Full");
    DroppedThisUpdate = 1;
    return nullptr;
  }
  double* rec = &ASys.DrawList[ASys.DrawCount * DrawRecordSize];
  rec[RecKind] = kind;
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
