#include "content/downloads/DigestTask.h"

#include "engine/base/Loop.h"
#include "engine/base/ThreadPool.h"

using namespace Engine;

std::shared_ptr<DigestTask> DigestTask::Start(std::function<std::string()> hash) {
    auto task = std::make_shared<DigestTask>();
    ThreadPool::Queue([task, hash = std::move(hash)]() mutable {
        std::string hex;
        try {
            hex = hash();
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): empty says so, and the asker decides.
        }
        // The task and what the hash holds move on, so that their last owner is never this thread.
        Loop::Post([task = std::move(task), hash = std::move(hash), hex = std::move(hex)]() mutable {
            task->hex = std::move(hex);
            task->Finish();
        });
    });
    return task;
}
