/*
 * Registers the dice state and three dice components with the type system as unlisted types, and
 * exposes a single authored field, the result of a dice check.
 */
#include "engine/types/Describer.h"
#include "simulation/dice/DiceCheck.h"
#include "simulation/dice/DiceCollider.h"
#include "simulation/dice/DiceEvent.h"
#include "simulation/dice/DiceState.h"

using namespace Engine;

void DescribeDiceTypes(Types& types) {
    types.Class<DiceState, StateBehaviour>("DiceState").Unlisted();
    types.Component<DiceEvent>("DiceEvent").Unlisted();
    types.Component<DiceCollider>("DiceCollider").Unlisted();
    types.Component<DiceCheck>("DiceCheck").Unlisted().Field<&DiceCheck::result>("result", Authored);
}
