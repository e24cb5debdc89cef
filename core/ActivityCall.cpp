/*
 * Defines the class path that both call templates hand to the host bridge.
 */
#include "core/ActivityCall.h"

const char* const ActivityCall::ACTIVITY_CLASS = "net/tarn/rollway/MainActivity";
