#pragma once

#include "core/framework/BaseObject.h"
#include "engine/base/Lasting.h"

/// Holds the configuration tables.
class TableManager : public BaseObject {
public:
    static TableManager* Create() { return &Engine::Lasting<TableManager>(); }
};
