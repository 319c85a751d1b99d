// A large dynamic resource requested again and again as a window requests it, with the frame paced as the player
// paces it: the first request downloads it, the others find it in the data folder.

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "content/downloads/MultiDownMgr.h"
#include "content/dynamic/AssetMgr.h"
#include "core/config/AppConst.h"
#include "engine/assets/BundleFile.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "engine/base/Md5.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "services/WebServer.h"
#include "support/Ratio.h"

using namespace Engine;

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::size_t resourceSize = std::size_t{20} << 20;
constexpr int requests = 5;
constexpr Milliseconds frameBudget{1000.0 / 60};
constexpr const char* path = "Big/Resource";

/// Bytes that do not compress, so that the bundle is as large as its content.
std::string Noise(std::size_t size) {
    std::mt19937_64 random(7);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const std::uint64_t word = random();
        std::memcpy(bytes.data() + i, &word, 8);
    }
    return bytes;
}

void Offer(const std::string& folder) {
    const std::string dynamic = folder + "/develop/Android/DynamicRes/";
    const std::string bundle = BundleFile{.name = "big@resource",
                                          .listed = {"Big/Resource.bytes"},
                                          .files = {{"Big/Resource.bytes", Noise(resourceSize)}}}
                                   .Pack();
    Files::Write(dynamic + "big@resource.kelbund", bundle);
    Files::Write(dynamic + "dynamicfiles.txt",
                 fmt::format("big@resource.kelbund|{}|{}\n", Md5::Hex(bundle), bundle.size()));
    Files::Write(Bench::Folder() + "/package/StreamingAssets/DynamicRes/dynamicfiles.txt", "");
}

/// Runs one frame with `work` at its start, and then waits out the rest of its budget, as the player does.
Milliseconds Frame(const std::function<void()>& work = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    if (work) work();
    Loop::RunFrame();
    const auto worked = std::chrono::steady_clock::now() - start;
    if (worked < frameBudget) std::this_thread::sleep_for(frameBudget - worked);
    return std::chrono::steady_clock::now() - start;
}

/// Each request is a window's: it asks whether the resource is at hand, then loads it, and lets it go once it has it.
void Report(std::string_view when) {
    std::vector<Milliseconds> frames;
    for (int i = 0; i < requests; ++i) {
        bool loaded = false;
        frames.push_back(Frame([&] {
            AssetMgr::CheckUpdateFile(path);
            AssetMgr::LoadAssetBundle(
                path, [&](AssetMgr::Job) { loaded = true; }, nullptr, {},
                [](AssetMgr::Job) { throw Error("{} did not load", path); }, false);
        }));
        while (!loaded) frames.push_back(Frame());
        frames.push_back(Frame([] { AssetMgr::RemoveLoad(path); }));
    }
    std::ranges::sort(frames);
    const double longest = frames.back().count(), median = frames[frames.size() / 2].count();
    constexpr double target = 4;
    fmt::print(
        "| The longest frame while a 20 MB dynamic resource {} is requested {} times ({:.1f} ms) | the median frame "
        "({:.1f} ms) | {:.2f} | {} | {} |\n",
        when, requests, longest, median, longest / median, target, longest / median <= target ? "met" : "**missed**");
}

}  // namespace

void Bench::Register() {
    Offer(Folder() + "/server");
    const auto server = std::make_shared<Services::WebServer>(Folder() + "/server");
    const std::string certificate = Folder() + "/root.pem";
    Files::Write(certificate, server->RootCertificate());
    WebRequest::TrustCertificates(certificate);

    SceneObject::Create("MainGame");
    AppConst::UpdateMode = true;
    AppConst::ResUrlFront = server->Url("/");
    bool listed = false;
    AssetMgr::Init(&MultiDownMgr::Instance(), [&] { listed = true; });
    while (!listed) Frame();
    Report("on the server");

    // What this start stored, as the next start finds it: the same file, in a data folder that this run knows nothing
    // of.
    Device& device = Device::Current();
    Files::Move(device.persistentDataPath, Folder() + "/later");
    device.persistentDataPath = Folder() + "/later";
    Report("stored by an earlier start");

    // Another file in its place, of which nothing is known.
    Files::Copy(Folder() + "/server/develop/Android/DynamicRes/big@resource.kelbund",
                AssetMgr::DataPath() + "big@resource.kelbund");
    Report("put in the data folder by hand");
}
