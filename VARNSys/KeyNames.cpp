#include "VARNSys.h"

std::string KeyName[KeyNames];

void VARNSys::FillKeyNames() {
  for (int i = 0; i < KeyNames; i++) KeyName[i] = "???";
}
