#pragma once

#include "services/Backend.h"
#include "support/EngineTest.h"

namespace Support {

/// The real services for one test, as a member of its fixture: `LocalServices services{*this};`. They offer the
/// test's folder "server", the engine trusts them, and the test's "deployment.json" describes them.
class LocalServices : public Services::Backend {
public:
    explicit LocalServices(const EngineTest& test);
};

}  // namespace Support
