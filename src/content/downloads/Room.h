#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/downloads/BodyKind.h"
#include "content/downloads/ListedFile.h"
#include "engine/base/Delegate.h"
#include "engine/routines/Routine.h"

namespace Engine {
class WebRequest;
}

/// How every road meets a write that the data folder has no room for (`Engine::NoRoom`): it waits (`Await`), and then
/// makes the same write again, for as long as it takes. A road neither opens a dialog nor stops the start-up for it:
/// whoever listens (`Listen`) is told once that room is lacking, and again once a write has found room since.
namespace Room {

using LackListener = Engine::Delegate<void(const std::string& lack)>;

/// While it lives, `lacking` runs with the line of the write that lacked room when a road begins to wait for room,
/// and `back` once a write has been stored since. It is told of the lack once, and again after `TryAgain` or `back`.
class Listening {
public:
    Listening(LackListener lacking, Engine::Action back);
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening();

    const LackListener lacking;
    const Engine::Action back;
};

/// Ends once room may be back: when the data folder's file system has more free blocks or free file entries than it
/// had when the wait began, after `longestWait` seconds at the latest (for a quota that was raised), or in the frame
/// after `TryAgain`. The first road to wait tells the listeners.
Engine::Routine Await(std::string lack);

/// Every road that waits for room tries again now: the player has asked to.
void TryAgain();

/// A write has found room: the listeners hear that room is back, if they had heard that it was lacking.
void Found();

/// Runs `write` until it succeeds, waiting for room (`Await`) whenever it lacks it. Any other error goes on to the
/// caller.
Engine::Routine Written(std::function<void()> write);

/// Admits the reply's body as the data folder's `target`, which is a `kind`, and stores it; while there is no room for
/// it, it waits for room and admits it again. Then exactly one of the two runs: `stored` once the target holds the
/// body, `failed` when the body was refused (the warning said why) or could not be written, with the error's line then.
/// Given `refused` runs in place of `failed` for a body that was refused, with why in a few words.
Engine::Routine Keep(std::shared_ptr<const Engine::WebRequest> reply, std::string target, ListedFile listed,
                     BodyKind kind, Engine::Action stored, Engine::Delegate<void(const std::string& why)> failed,
                     Engine::Delegate<void(const std::string& why)> refused = nullptr);

inline constexpr float pollInterval = 1, longestWait = 30;

}  // namespace Room
