/*
 * Passes on the data path from `Util`, so extension managers get it from their base.
 */
#include "core/framework/BaseObject.h"

#include "core/util/Util.h"

std::string BaseObject::DataPath() { return Velmor::Utility::Util::DataPath(); }
