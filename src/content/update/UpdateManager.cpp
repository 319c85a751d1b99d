/*
 * Fetches texts and files from the content server and asks again after failures. RequestText and
 * DownloadFileAs hand a failed attempt to BackOff, which raises reLoadUrlCount, waits, and has
 * CheckDownloadUrlState choose the screen for that count; NoteSuccess sets it back to zero. The
 * count belongs to the manager and not to one request, so downloads that run side by side add to
 * it and clear it together. DownloadListedFile keeps out of this: it counts its own attempts and
 * gives up after the last. Bodies reach the disk through Room::Keep, which tells the outcome by
 * callbacks.
 */
#include "content/update/UpdateManager.h"

#include <algorithm>

#include "content/downloads/Room.h"
#include "content/screens/NetErrorUI.h"
#include "content/store/DataStore.h"
#include "content/update/Road.h"
#include "core/util/Util.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/net/WebRequest.h"
#include "platform/utils/Mask.h"

namespace Velmor::Manager {

using namespace Engine;
using SDK::Scripts::Plat::platActionID;
using UI::NetErrorUI;
using Utility::Util;

namespace {

// The first three limits are compared with reLoadUrlCount, which all requests with BackOff share;
// boundedAttempts is compared with the attempt number of a single download.
constexpr int failuresForFallback = 3;
constexpr int failuresForTip = 5;
constexpr int failuresForDialog = 10;
constexpr int boundedAttempts = 6;

/// Older than any package, so that the game starts with what it has.
constexpr const char* fallbackVersions = "1.01.001-1.10.001";

std::shared_ptr<WebRequest> Get(const std::string& url, int timeout) {
    const auto request = WebRequest::Get(url);
    request->SetTimeout(timeout);
    return request->Send();
}

// Refusal gives the reason against a text, so an empty one means that the text passes.
bool IsVersionRange(std::string_view text) { return BodyKind(BodyKind::Versions).Refusal(text).empty(); }

void PrepareDownload(const std::string& url, const std::string& file) {
    Log::Info("DownloadFile:>{}", url);
    // For "a/b/c.txt" the folder "a/b" is made. A bare name, or one whose only slash comes first,
    // needs no folder.
    if (const std::size_t slash = file.rfind('/'); slash != file.npos && slash > 0)
        DataStore::CreateFolder(file.substr(0, slash));
}

}  // namespace

Routine UpdateManager::GetDownloadText(std::string url, std::shared_ptr<Define::DownloadText> retText, bool checkVer,
                                       int timeout) {
    return RequestText(std::move(url), std::move(retText), checkVer, timeout, checkVer ? &IsVersionRange : nullptr);
}

Routine UpdateManager::RequestText(std::string url, std::shared_ptr<Define::DownloadText> retText, bool checkVer,
                                   int timeout, TextCheck isUsable) {
    std::string text;
    // The caller's time-out holds for the first attempt only; later ones get the short one.
    for (;; timeout = shortTimeout) {
        Road::AskHost(platActionID::actionConnectStatus);
        BeginCheckOverTime();
        const auto request = webRequest = Get(url, timeout);
        co_await request;
        Log::Info("url={}", url);
        text = request->GetText();

        // Any status will do, and the host always has one.
        if (checkVer) Road::AskHost(platActionID::actionConnectStatus);
        // The count may include failures of other requests. The loop ends as after a real answer,
        // so NoteSuccess clears the count here too.
        if (checkVer && reLoadUrlCount >= failuresForFallback) {
            Road::Report("版本文件获取超时,跳过更新");
            text = fallbackVersions;
            break;
        }
        // Kept in a variable because the call also sends a report, and the result is needed again
        // for the warning below.
        const bool isPage = Road::ReportIfPage(text);
        if (!isPage && !request->Failed() && (!isUsable || isUsable(text))) {
            Road::Report("链接内容获取成功:" + url);
            break;
        }
        Road::ReportFailure(*request);
        // Only the member lets go of the request; the local pointer keeps it alive for its error
        // text.
        webRequest = nullptr;
        const char* refusal = isPage ? "the answer is a web page" : "the answer is not what was asked for";
        co_await BackOff(request->GetError(), textRetryDelay,
                         fmt::format("{} is asked for again: {}", SDK::Scripts::Utils::Mask(url),
                                     request->Failed() ? request->GetError() : refusal));
    }
    EndCheckOverTime();
    retText->text = std::move(text);
    NoteSuccess();
}

Routine UpdateManager::DownloadFile(std::string url, std::string file, bool withProgress, int timeout) {
    // Worked out before the call, because `file` is moved there and the order in which arguments
    // are evaluated is not fixed.
    const BodyKind kind = BodyKind::Named(file);
    return DownloadFileAs(std::move(url), std::move(file), kind, withProgress, timeout);
}

Routine UpdateManager::DownloadFileAs(std::string url, std::string file, BodyKind kind, bool withProgress,
                                      int timeout) {
    for (;;) {
        PrepareDownload(url, file);
        if (withProgress) Util::UpdateLoadingProgress(0, 1, true);
        const auto request = Get(url, timeout);
        // Returns when the request is done or has failed, so the await below then has its result;
        // without progress that await is the only wait.
        if (withProgress) co_await FollowProgress(request);
        co_await request;
        std::string cause = request->GetError();
        if (!request->Failed()) {
            // For want of room it waits for room, and stores the same body then.
            const auto stored = std::make_shared<bool>(false);
            const auto why = std::make_shared<std::string>();  // Of a body that was admitted, but not written.
            const auto refused = std::make_shared<std::string>();
            co_await Room::Keep(
                request, file, {}, kind, [stored] { *stored = true; },
                [why](const std::string& error) { *why = error; },
                [refused](const std::string& refusal) { *refused = refusal; });
            if (*stored) {
                Log::Info("{} 100%", request->GetUrl());
                break;
            }
            // A body that was accepted but could not be written ends the routine with an error.
            // Only a refused body leads to another request.
            if (!why->empty()) throw Error("{}", *why);
            cause = "its body was refused: " + *refused;
        }
        // A file download's own line says no more than that it failed.
        co_await BackOff("", fileRetryDelay, fmt::format("{} is asked for again: {}", url, cause));
    }
    if (withProgress) {
        Util::UpdateLoadingProgress(1, 1, true);
        Util::SetDownnFileProgress(completeCount, updateResCount);
        // Gives the full bar a frame to be seen before the caller goes on.
        co_await NextFrame();
    }
    NoteSuccess();
}

Routine UpdateManager::FollowProgress(std::shared_ptr<WebRequest> request) {
    for (;;) {
        co_await NextFrame();
        if (request->Failed()) co_return;
        Util::UpdateLoadingProgress(request->GetProgress(), 1, true);
        if (request->IsDone()) co_return;
        // Progress above zero shows that the server answers, so the count is cleared and the check
        // below closes a tip that is still open. While nothing arrives, the count and the screen
        // stay as they are.
        if (request->GetProgress() > 0) reLoadUrlCount = 0;
        CheckDownloadUrlState();
    }
}

Routine UpdateManager::DownloadFileWithoutCheck(std::string url, std::string file, int timeout, int count,
                                                Action stored) {
    const BodyKind kind = BodyKind::Named(file);
    return DownloadListedFile(std::move(url), std::move(file), timeout, count, {}, kind, std::move(stored));
}

Routine UpdateManager::DownloadListedFile(std::string url, std::string file, int timeout, int count, ListedFile listed,
                                          BodyKind kind, Action stored) {
    for (;; ++count) {
        PrepareDownload(url, file);
        // With `count` starting at 4, attempts 4 and 5 are made and 6 ends here. Both `continue`
        // statements below pass through the increment, so a body that was not stored uses up an
        // attempt as well.
        if (count >= boundedAttempts) co_return Log::Error("DownloadFileWithoutCheck Error:{}", url);
        const auto request = Get(url, timeout);
        co_await request;
        if (request->Failed()) {
            // Silent on the last attempt, as 5 + 1 is not below 6 and no further request follows.
            if (count + 1 < boundedAttempts) Log::Warning("{} is asked for again: {}", url, request->GetError());
            continue;
        }
        const auto isStored = std::make_shared<bool>(false);
        co_await Room::Keep(request, file, listed, kind, [isStored] { *isStored = true; }, nullptr);
        if (!*isStored) continue;
        Log::Info("{} 100%", request->GetUrl());
        if (stored) stored();
        co_return;
    }
}

Routine UpdateManager::BackOff(std::string reason, float seconds, std::string cause) {
    OnUpdateFailed(reason);
    if (!cause.empty()) Log::Warning(cause);
    // Stops at the largest int, since signed overflow is undefined.
    if (reLoadUrlCount < std::numeric_limits<int>::max()) ++reLoadUrlCount;
    co_await Seconds(seconds);

    // The dialog keeps the callback long after this routine has ended.
    const auto mayRetry = std::make_shared<bool>(false);
    CheckDownloadUrlState([mayRetry] { *mayRetry = true; });
    // The check above has run the callback before returning, whichever screen it chose, so this
    // loop lasts a single frame.
    do co_await NextFrame();
    while (!*mayRetry);
}

void UpdateManager::NoteSuccess() {
    // Cleared first: the check reads the count, and only with a low one does it close the screen.
    reLoadUrlCount = 0;
    CheckDownloadUrlState();
}

bool UpdateManager::CheckDownloadUrlState(const Action& callback) {
    Log::Info("1111callback={}", callback ? "callback" : "");
    Log::Info("1111reLoadUrlCount={}", reLoadUrlCount);
    NetErrorUI& screen = NetErrorUI::Instance();
    // The dialog needs a callback for its button, so a check without one shows the tip even at ten
    // failures or more. With a callback, counts 5 to 9 give the tip and 10 the dialog.
    if (callback && reLoadUrlCount >= failuresForDialog) {
        screen.DestroyPanel();
        // The next dialog takes ten more failures, counted from here.
        reLoadUrlCount = 0;
        screen.Open(NetErrorUI::dialog, std::nullopt, callback);
    } else if (reLoadUrlCount >= failuresForTip) {
        screen.Open(NetErrorUI::tip, std::nullopt, nullptr);
    } else {
        screen.Close();
    }
    if (callback) callback();
    return false;
}

void UpdateManager::OnUpdateFailed(std::string_view file) const { Log::Warning("更新失败!>{}", file); }

// Runs anew for each attempt of RequestText, so the time is that of the present request and not of
// the whole loop.
void UpdateManager::BeginCheckOverTime() {
    bIsCheckHttp = true;
    BeginCheckTime = static_cast<float>(Clock::RealTime());
}

}  // namespace Velmor::Manager
