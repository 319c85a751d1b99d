/*
 * Registers `PoolObject` with the engine as an unlisted component derived from `GameBehaviour`,
 * with its pool name and parked flag as authored fields.
 */
#include "core/pools/PoolObject.h"
#include "engine/types/Describer.h"

using namespace Engine;
using Velmor::ObjectPool::PoolObject;

void DescribePoolTypes(Types& types) {
    types.Component<PoolObject, GameBehaviour>("Velmor.ObjectPool.PoolObject")
        .Unlisted()
        .Field<&PoolObject::poolName>("poolName", Authored)
        .Field<&PoolObject::isPooled>("isPooled", Authored);
}
