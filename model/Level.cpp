/*
 * Nothing to prepare: Level's member initialisers already build its arrays.
 */
#include "model/Level.h"

bool Level::init() { return true; }
