/*
 * Runs loading work later on the main loop and keeps its assets, or none after a fault. Start
 * posts the work directly; StartOffThread first prepares it on the thread pool. Both end in
 * Complete.
 */
#include "engine/assets/AssetRequest.h"

#include "engine/base/Error.h"
#include "engine/base/Loop.h"
#include "engine/base/ThreadPool.h"

namespace Engine {

std::shared_ptr<AssetRequest> AssetRequest::Start(Work work) {
    auto request = std::make_shared<AssetRequest>();
    request->work = std::move(work);
    // The posted function shares ownership, so the work runs even if the caller drops the request.
    Loop::Post([request] { request->Complete(); });
    return request;
}

std::shared_ptr<AssetRequest> AssetRequest::StartOffThread(std::function<Work()> prepare) {
    auto request = std::make_shared<AssetRequest>();
    ThreadPool::Queue([request, prepare = std::move(prepare)]() mutable {
        // If preparing raises, this empty work remains and the request still finishes.
        Work rest = [] { return AssetList(); };
        Guarded([&] { rest = prepare(); });
        // The request moves on, so that its last owner is never this thread.
        Loop::Post([request = std::move(request), rest = std::move(rest)]() mutable {
            request->work = std::move(rest);
            request->Complete();
        });
    });
    return request;
}

void AssetRequest::Complete() {
    // Taking the work out makes a second call do nothing, such as the posted one after a caller
    // completed the request early.
    const Work due = std::exchange(work, nullptr);
    if (!due) return;
    Guarded([&] {
        try {
            assets = due();
        } catch (const Damaged& error) {
            damaged = true;
            Log::Warning(error.what());
        }
    });
    Finish();
}

}  // namespace Engine
