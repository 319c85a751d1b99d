#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/scene/Component.h"

namespace Velmor::Component {

struct UnZipInfo {
    std::string zipfile;
    std::string outPath;
    std::uint32_t fileCount = 0;  ///< As declared. It only scales the progress.
};

struct UnzipEvent {
    std::string name;
    std::uint32_t currValue = 0;  ///< The file's number in the job, from 1.
};

/// Unpacks a queue of archives on a pool thread, and reports on the main thread, a few files a frame. It serves one
/// job, and then destroys itself.
class CZip : public Engine::Component {
public:
    using Progress = Engine::Delegate<void(float current, float total)>;
    using Completion = Engine::Delegate<void(const std::exception_ptr& fault)>;

    /// The unpacker on the object "ZipObject", which is made if need be. Raises while that one is at work.
    static CZip& Create();

    /// Packs a folder's tree, empty folders too. With `fileTypes`, a pattern such as "lua|txt", only the files that
    /// have such an extension.
    static void ZipFile(const std::string& zipfile, const std::string& folder,
                        const std::optional<std::string>& fileTypes = {});

    /// The worker's part, on any thread: reports each file, and returns when all are on disk. Raises for a fault.
    static void Unpack(const std::vector<UnZipInfo>& zips, Engine::FunctionRef<void(const std::string&)> unpacked);

    void AddUnzip(std::string zipfile, std::string outPath, std::uint32_t fileCount);

    /// Starts the job. `done` runs once, in a later frame, when this unpacker is gone. Without a fault every file is on
    /// disk; a fault has been logged, and has left each file either as it was or whole.
    void DoUnzip(Progress progress, Completion done);

    void OnDispose();

private:
    struct Job;

    void OnFrame() override;
    void OnUpdateUnzipProgress(const UnzipEvent& event) const;

    static inline Engine::Ref<CZip> uZip;

    std::uint32_t zipFileCount = 0;
    std::vector<UnZipInfo> mZips;
    Progress mProgress;
    Completion completion;
    std::shared_ptr<Job> job;
};

}  // namespace Velmor::Component
