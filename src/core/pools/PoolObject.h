#pragma once

#include "core/framework/GameBehaviour.h"

namespace Velmor::ObjectPool {

/// Says which pool its object belongs to.
class PoolObject : public GameBehaviour {
public:
    std::string poolName;
    bool isPooled = false;  ///< Set when it is first parked, and never cleared.
};

}  // namespace Velmor::ObjectPool
