/*
 * Keeps one process-wide table of deployment values as texts, filled by Load and read by Get, with
 * a mutex around each access to the table.
 */
#include "core/config/Deployment.h"

#include <map>
#include <mutex>

#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/net/WebRequest.h"
#include "engine/types/ContentNode.h"

namespace Deployment {
namespace {

using namespace Engine;

struct Settings {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace

void Load(const std::string& file) {
    const ContentNode root = ContentNode::Parse(Files::ReadText(file), file);
    for (const auto& [key, node] : root.Members()) {
        std::string value = node.IsNumber() ? std::to_string(node.Integer(0, INT32_MAX)) : node.Text();
        // Locked for one entry at a time, so a Get on another thread during Load may see only part
        // of the file.
        const std::lock_guard lock(Lasting<Settings>().mutex);
        Lasting<Settings>().values[key] = std::move(value);
    }
    if (const auto authority = root.Find("caCertificate")) {
        if (!Files::Exists(authority->Text())) authority->Fail("no such file");
        WebRequest::TrustCertificates(authority->Text());
    }
}

std::string Get(std::string_view key) {
    Settings& settings = Lasting<Settings>();
    const std::lock_guard lock(settings.mutex);
    const auto found = settings.values.find(key);
    // The copy is made while the lock is held, so the caller's text does not depend on later
    // changes to the table.
    return found == settings.values.end() ? "" : found->second;
}

}  // namespace Deployment
