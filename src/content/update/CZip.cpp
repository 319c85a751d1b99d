/*
 * Packs folders into archives and unpacks queued archives without holding up the frame. `AddUnzip`
 * fills the queue, `DoUnzip` hands a copy of it to a worker, and `OnFrame` carries the worker's
 * news to the callbacks. The two threads meet only in `Job`, under its mutex, and each holds its
 * own share of it.
 */
#include "content/update/CZip.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <mutex>
#include <regex>
#include <utility>

#include "content/store/DataStore.h"
#include "core/config/AppConst.h"
#include "core/tasks/CTask.h"
#include "engine/base/Files.h"
#include "engine/base/Zip.h"
#include "engine/scene/SceneObject.h"

namespace Velmor::Component {

using namespace Engine;

/// What the worker and the main thread share.
struct CZip::Job {
    struct News {
        std::vector<UnzipEvent> events;
        std::optional<std::exception_ptr> outcome;  ///< Once the worker has finished, and no event is left.
    };

    /// On the worker.
    void Run(const std::vector<UnZipInfo>& zips) {
        std::exception_ptr fault;
        try {
            Unpack(zips, [&](const std::string& name) { ProcessFileMethod(name); });
        } catch (const std::exception& error) {
            Log::Exception(error);
            fault = std::current_exception();
        }
        const std::lock_guard lock(mZiplock);
        outcome = fault;
    }

    // Runs on the worker for each unpacked file. The number goes on from archive to archive: after
    // one of three files, the next archive starts at 4.
    void ProcessFileMethod(const std::string& name) {
        const std::lock_guard lock(mZiplock);
        zipEvents.push_back({name, ++zipFileIndex});
    }

    News Take() {
        const std::lock_guard lock(mZiplock);
        News news;
        for (; !zipEvents.empty() && news.events.size() < AppConst::BatchProcCount; zipEvents.pop_front())
            news.events.push_back(std::move(zipEvents.front()));
        // The outcome waits until the last event has been taken, so that completion cannot
        // overtake progress. With a batch of 5, twelve waiting events leave as 5, 5 and 2, and the
        // outcome comes with the 2.
        if (zipEvents.empty()) news.outcome = outcome;
        return news;
    }

    std::mutex mZiplock;
    std::deque<UnzipEvent> zipEvents;
    std::uint32_t zipFileIndex = 0;
    // Empty while the worker runs; holding a null pointer, it means finished without a fault.
    std::optional<std::exception_ptr> outcome;
};

CZip& CZip::Create() {
    constexpr const char* objectName = "ZipObject";
    SceneObject* object = SceneObject::Find(objectName);
    if (!object) {
        object = &SceneObject::Create(objectName);
        object->KeepAcrossScenes();
    }
    uZip = object->GetOrAddComponent<CZip>();
    if (uZip->job) throw Error("the unpacker is at work");
    return *uZip;
}

void CZip::ZipFile(const std::string& zipfile, const std::string& folder, const std::optional<std::string>& fileTypes) {
    // "lua|txt" becomes `.*\.(lua|txt)$`, matched against the whole relative path.
    const std::regex wanted(fileTypes ? R"(.*\.()" + *fileTypes + ")$" : ".*");
    std::vector<Zip::Item> items;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        // The closing slash marks a folder entry, which is how an empty folder survives packing.
        if (entry.is_directory())
            items.push_back({name + "/"});
        else if (entry.is_regular_file() && std::regex_match(name, wanted))
            items.push_back({name, Files::Read(entry.path())});
    }
    // Directory iteration has no promised order; sorting gives one, and puts "a/" ahead of "a/b".
    std::ranges::sort(items, {}, &Zip::Item::name);
    DataStore::Write(zipfile, Zip::Pack(items));
}

void CZip::Unpack(const std::vector<UnZipInfo>& zips, FunctionRef<void(const std::string&)> unpacked) {
    for (const UnZipInfo& zip : zips)
        DataStore::Unpack(Zip::Reader::FromFile(zip.zipfile), zip.outPath,
                          [&](const Zip::Entry& entry) { unpacked(entry.name); });
}

void CZip::AddUnzip(std::string zipfile, std::string outPath, std::uint32_t fileCount) {
    mZips.push_back({std::move(zipfile), std::move(outPath), fileCount});
}

void CZip::DoUnzip(Progress progress, Completion done) {
    mProgress = std::move(progress);
    completion = std::move(done);
    zipFileCount = 0;
    Log::Info("mZips数量:{}", mZips.size());
    for (const UnZipInfo& zip : mZips) {
        Log::Info("zip.zipfile:{}", zip.zipfile);
        Log::Info("zip.fileCount:{}", zip.fileCount);
        zipFileCount += zip.fileCount;
    }
    job = std::make_shared<Job>();
    // The worker gets copies, so nothing it uses goes away when the component is disposed of.
    CTask::Queue([job = job, zips = mZips] { job->Run(zips); });
}

void CZip::OnFrame() {
    if (!job) return;
    const Job::News news = job->Take();
    for (const UnzipEvent& event : news.events) OnUpdateUnzipProgress(event);
    if (!news.outcome) return;

    // The completion may start the next job.
    const Completion done = std::exchange(completion, nullptr);
    // Clears `uZip` and `job` before the callback runs; `news` and `done` are locals, and so
    // outlast this.
    OnDispose();
    if (done) done(*news.outcome);
}

void CZip::OnUpdateUnzipProgress(const UnzipEvent& event) const {
    // The declared total may be too low: with 10 declared and 12 unpacked, files 11 and 12 both
    // report 10 of 10.
    if (mProgress)
        mProgress(static_cast<float>(std::min(event.currValue, zipFileCount)), static_cast<float>(zipFileCount));
}

void CZip::OnDispose() {
    mZips.clear();
    job.reset();
    uZip = nullptr;
    Destroy(&GetObject());
}

}  // namespace Velmor::Component
