#include "core/PlatformDelegate.h"

PlatformDelegate::~PlatformDelegate() = default;

void PlatformDelegate::showSpotAD() {}
