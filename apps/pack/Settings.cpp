/*
 * Reads the optional pack.json over the struct's defaults, and derives from the result what ships
 * and where content lies on the server.
 */
#include "pack/Settings.h"

#include <algorithm>

#include "content/update/ContentFiles.h"
#include "core/config/AppConst.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/types/Authoring.h"

namespace Pack {

using namespace Engine;

namespace {

std::string ReadVersion(const ContentNode& node) {
    const auto parts = Text::Split(node.Text(), '.');
    const auto isNumber = [](const std::string& part) { return Text::TryParse<std::uint32_t>(part).has_value(); };
    // "1.21" fails for having two parts and "1.21.x" for its last one. VersionFolder and PackPatch
    // index the three parts without checking, so they depend on this.
    if (parts.size() != 3 || !std::ranges::all_of(parts, isNumber)) node.Fail("a version like \"1.21.001\" expected");
    // The text is kept as written, so the zeros in "001" survive.
    return node.Text();
}

std::string ReadFolderName(const ContentNode& node) {
    // The name becomes part of server paths, which Job::Write appends to the output folder.
    if (!Files::Inside("", node.Text())) node.Fail("a folder's name expected");
    return node.Text();
}

}  // namespace

Settings Settings::Read(const std::string& source) {
    Settings settings;
    const std::string file = source + "/pack.json";
    if (!Files::Exists(file)) return settings;

    const ContentNode root = ContentNode::Parse(Files::ReadText(file), file);
    // The lookups below pass over what they do not find, so a misspelt member would otherwise go
    // unnoticed and leave its default in force.
    root.AllowOnly({"version", "oldestVersion", "host", "splash", "platform", "stage", "serverOnly"});
    if (const auto node = root.Find("version")) settings.version = ReadVersion(*node);
    if (const auto node = root.Find("oldestVersion")) settings.oldestVersion = ReadVersion(*node);
    if (const auto node = root.Find("host")) settings.host = node->Text();
    if (const auto node = root.Find("splash")) settings.splash = node->Text();
    if (const auto node = root.Find("platform")) settings.platform = ReadFolderName(*node);
    if (const auto node = root.Find("stage")) settings.stage = ReadFolderName(*node);
    if (const auto node = root.Find("serverOnly")) settings.serverOnly = node->As<std::vector<std::string>>();
    return settings;
}

bool Settings::Ships(const std::string& path) const {
    // Compares plain beginnings, not whole folder names: "Bundles/ui" holds back
    // "Bundles/ui2/a.png" as well. With an empty list everything ships.
    return std::ranges::none_of(serverOnly, [&](const std::string& start) { return path.starts_with(start); });
}

std::string Settings::VersionFolder() const {
    const auto parts = Text::Split(version, '.');
    const Velmor::Define::VersionInfo package{parts[0], parts[1], parts[2]};
    return AppConst::ResUrlPath.substr(1) + platform + AppConst::ServedRelease(&package) + "/";
}

// Lies within the version's folder, so it changes with the platform and the served release.
std::string Settings::PatchFolder() const { return VersionFolder() + ContentFiles::patchFolder; }

// Depends on the stage but not on the version, so packings of different versions share this
// folder.
std::string Settings::ConfigFolder() const { return AppConst::ResUrlPath.substr(1) + "ConfigCDN/" + stage + "/"; }

std::string Settings::DynamicFolder() const { return AppConst::ResUrlPath.substr(1) + stage + "/Android/DynamicRes/"; }

}  // namespace Pack
