// The name of the player's account, offered as the default name for a score.
#include "VARNCore.h"
#include "VARNSys.h"

std::string VARNCore::MyName() { return ASys.SystemUsername(); }
