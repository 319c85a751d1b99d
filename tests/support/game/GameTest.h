#pragma once

#include "support/ScriptTest.h"
#include "support/game/RecordingHost.h"

namespace Support {

/// The game on a device, outside debug mode: its types, a recording host, and the host object with every manager
/// registered and none initialised. The platform bridge and the start-up chain have not been started.
class GameTest : public ScriptTest {
public:
    enum class HostObject { Prepared, None };

    /// With `None` the test makes the host object itself, with the real `Main`.
    explicit GameTest(HostObject hostObject = HostObject::Prepared);

    /// The Lua manager's state. If there is none yet it is started, on a "Main.lua" that makes an empty table `Main`.
    Script::State& State() override;

    /// Writes a file in the game's data folder, and answers its path.
    std::string WriteData(const std::string& relative, std::string_view bytes) const;

    const std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();

private:
    bool hasChecks = false;
};

}  // namespace Support
