// Bundles arriving over loopback HTTPS, with the frame rate uncapped, beside the curl program fetching the same files.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>

#include "content/downloads/MultiDownMgr.h"
#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "engine/base/Md5.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "services/WebServer.h"
#include "support/Ratio.h"

using namespace Engine;

namespace {

constexpr int fileCount = 20;
constexpr std::size_t megabyte = 1 << 20, fileSize = 10 * megabyte;

using Server = std::shared_ptr<Services::WebServer>;

std::string Target() { return Bench::Folder() + "/arrived"; }

const std::string& Offer(const std::string& file, std::size_t size) {
    Files::Writer writer(Bench::Folder() + "/server/" + file);
    for (std::size_t written = 0; written < size; written += megabyte) writer.Append(std::string(megabyte, 'b'));
    writer.CommitUnflushed();
    return file;
}

/// As the server's list gives it, worked out before anything is timed.
const std::string& DigestOf(const std::string& file) {
    static std::map<std::string, std::string> digests;
    const auto [known, added] = digests.try_emplace(file);
    if (added) known->second = Md5::HexOfFile(Bench::Folder() + "/server/" + file);
    return known->second;
}

/// Of this thread, in milliseconds. Unlike the wall clock, it does not count the time that other programs take.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Answers the most processor time that one frame took while they arrived, in milliseconds.
double Download(const Server& server, const std::vector<std::string>& files) {
    static int round = 0;  // The downloader fetches an address only once.
    std::vector<std::string> urls, paths;
    for (const std::string& file : files) {
        urls.push_back(server->Url(fmt::format("/{}?round={}", file, ++round)));
        paths.push_back(Target() + "/" + file);
        MultiDownMgr::Instance().ExpectDigest(paths.back(), {file, DigestOf(file)}, BodyKind::Unknown);
    }
    bool arrived = false;
    MultiDownMgr::Instance().CsSomeRequest(urls, paths, DownLevel::High, [&] { arrived = true; });
    double busiest = 0;
    while (!arrived) {
        const double start = CpuMilliseconds();
        Loop::RunFrame();
        busiest = std::max(busiest, CpuMilliseconds() - start);
    }
    return busiest;
}

Bench::Body Timed(std::function<void()> fetch) {
    return [=](benchmark::State& run) {
        Files::Remove(Target());
        for (auto _ : run) fetch();
    };
}

/// The most that the process has held, in megabytes, while `work` ran.
double PeakMemory(const std::function<void()>& work) {
    std::ofstream("/proc/self/clear_refs") << 5;
    work();
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:") status >> kilobytes;
    return kilobytes / 1024;
}

void ReportMemory(const Server& server) {
    DigestOf(Offer("large", fileCount * fileSize));
    const double small = PeakMemory([&] { Download(server, {"0"}); });
    const double large = PeakMemory([&] { Download(server, {"large"}); });
    constexpr double target = 1.2;
    fmt::print("| Peak memory for a file of 200 MB ({:.0f} MB) | of 10 MB ({:.0f} MB) | {:.2f} | {} | {} |\n", large,
               small, large / small, target, large / small <= target ? "met" : "**missed**");
}

/// Whether a frame waits while a digest is taken: its processor time beside that of hashing one file here.
void ReportBusiestFrame(const Server& server, const std::vector<std::string>& files) {
    Files::Remove(Target());
    const double busiest = Download(server, files);
    const double start = CpuMilliseconds();
    benchmark::DoNotOptimize(Md5::HexOfFile(Bench::Folder() + "/server/" + files.front()));
    const double hashing = CpuMilliseconds() - start;
    constexpr double target = 0.5;
    fmt::print(
        "| The busiest frame while 200 MB of bundles arrive ({:.1f} ms) | hashing one of them ({:.1f} ms) | "
        "{:.2f} | {} | {} |\n",
        busiest, hashing, busiest / hashing, target, busiest / hashing <= target ? "met" : "**missed**");
}

}  // namespace

void Bench::Register() {
    std::vector<std::string> files;
    for (int i = 0; i < fileCount; ++i) DigestOf(Offer(files.emplace_back(std::to_string(i)), fileSize));
    const auto server = std::make_shared<Services::WebServer>(Folder() + "/server");
    const std::string certificate = Folder() + "/root.pem";
    Files::Write(certificate, server->RootCertificate());
    WebRequest::TrustCertificates(certificate);
    SceneObject::Create("MainGame");
    ReportMemory(server);
    ReportBusiestFrame(server, files);

    const std::string curl = fmt::format(
        "curl --parallel --parallel-immediate --parallel-max {} --fail --no-progress-meter --noproxy '*' --create-dirs "
        "--cacert '{}' --output '{}/#1' '{}'",
        MultiDownMgr::connectLimit, certificate, Target(), server->Url(fmt::format("/[0-{}]", fileCount - 1)));
    const auto runCurl = [curl] {
        if (std::system(curl.c_str()) != 0) throw Error("curl failed");
    };
    Compare({"200 MB of bundles", Timed([=] { Download(server, files); }), 1}, {"curl --parallel", Timed(runCurl), 1},
            1.5);
}
