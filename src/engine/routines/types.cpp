/*
 * Describes the routine handle and the wait to the given Types, the handle with its controls and
 * the wait only through static functions that make one.
 */
#include "engine/routines/Routine.h"
#include "engine/types/Describer.h"

namespace Engine {

void DescribeRoutineTypes(Types& types) {
    types.Value<Routine>("Engine.Routine")
        .Property<&Routine::IsDone>("isDone")
        .Method<&Routine::Start>("Start")
        .Method<&Routine::Stop>("Stop")
        .Method<&Routine::Advance>("Advance");

    // `For` has three forms, told apart by argument: a wait comes back as it is, while a routine
    // or an operation goes through Finished.
    types.Value<Wait>("Engine.Wait")
        .Static<&Frames>("Frames")
        .Static<&Seconds>("Seconds")
        .Static<&RealSeconds>("RealSeconds")
        .Static<&FixedStep>("FixedStep")
        .Static<&EndOfFrame>("EndOfFrame")
        .Static<&Until>("Until")
        .Static<[](const Wait& wait) { return wait; }>("For")
        .Static<Pick<Wait(Routine)>(&Finished)>("For")
        .Static<Pick<Wait(std::shared_ptr<Operation>)>(&Finished)>("For");
}

}  // namespace Engine
