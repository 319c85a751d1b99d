/*
 * Hands the base class its folder, has it write the deployment description, then registers the
 * certificate from the same test folder.
 */
#include "support/LocalServices.h"

#include "engine/net/WebRequest.h"

namespace Support {

LocalServices::LocalServices(const EngineTest& test) : Backend(test.Path("server")) {
    WriteDeployment(test.Path("deployment.json"));
    Engine::WebRequest::TrustCertificates(test.Path("deployment.pem"));
}

}  // namespace Support
