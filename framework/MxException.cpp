#include "framework/MxException.h"

#include "framework/MxMessages.h"

void ThrowFrameworkError(int n) { throw MxException(FrameworkMessages[n], -500 - n); }

void ThrowCommonError(int n) { throw MxException(CommonMessages[n], -n); }
