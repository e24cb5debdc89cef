/*
 * Makes lines as autoreleased objects; PathBgManager keeps them through a Ptr.
 */
#include "model/PathBackGround.h"

PathBackGround* PathBackGround::create() { return engine::makeAutoreleased<PathBackGround>(); }
