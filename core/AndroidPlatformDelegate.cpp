/*
 * Forwards the request to a host method without arguments or result, ignoring whether it was
 * skipped.
 */
#include "core/AndroidPlatformDelegate.h"

#include "core/ActivityCall.h"

void AndroidPlatformDelegate::showSpotAD() { ActivityCall::callVoid("showSpotAd", "()V"); }
