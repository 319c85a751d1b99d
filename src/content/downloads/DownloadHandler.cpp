/*
 * Appends a reply to the partial file that an earlier attempt may have left, then has the whole
 * file admitted and moved over its target. The constructor opens the partial file, `OnHead`
 * decides whether the reply continues it, restarts it or is dropped, and `OnData` appends.
 * `OnComplete` only starts the admission; the owner has to poll `Settle`, which stores or deletes
 * the file once the check is done. `downedLength` follows the partial file's size throughout, and
 * resuming depends on it.
 */
#include "content/downloads/DownloadHandler.h"

#include <cerrno>
#include <cstring>

#include "content/store/DataStore.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

using namespace Engine;

namespace {

constexpr int wholeFile = 200, partOfFile = 206, rangeNotSatisfiable = 416;

}  // namespace

DownloadHandler::DownloadHandler(std::string_view path)
    : kind(BodyKind::Named(path)), savePath(Text::Replace(path, "\\", "/")) {
    // A disk that fails is an error of the transfer, and so is tried again.
    Guarded([&] {
        // When this fails, `fs` stays null and `OnHead` turns the reply down.
        DataStore::CreateFolder(DirectoryPath());
        Open("abe");
    });
}

void DownloadHandler::RegisteReceiveTotalLengthBack(const Delegate<void(std::int64_t)>& back) {
    if (back) eventTotalLength = back;
}

void DownloadHandler::RegisteProgressBack(const Delegate<void(float)>& back) {
    if (back) eventProgress = back;
}

void DownloadHandler::RegisteCompleteBack(const Delegate<void(const std::string&)>& back) {
    if (back) eventComplete = back;
}

void DownloadHandler::Open(const char* mode) {
    fs.reset(DataStore::OpenStaged(FileNameTemp(), mode));
    if (!fs) FailToWrite("open");
    std::setvbuf(fs.get(), nullptr, _IONBF, 0);  // The request hands over all that arrived in a frame at once.
    // The end of the file tells how many bytes an earlier attempt left.
    std::fseek(fs.get(), 0, SEEK_END);
    downedLength = std::ftell(fs.get());
}

void DownloadHandler::FailToWrite(std::string_view what) {
    // Taken first, because formatting the line may change `errno`.
    const int code = errno;
    const std::string line = fmt::format("cannot {} {}: {}", what, FileNameTemp(), std::strerror(code));
    if (code != ENOSPC && code != EDQUOT) throw Error("{}", line);
    lackOfRoom = line;
    throw NoRoom("{}", line);
}

void DownloadHandler::DeletePartial() {
    fs.reset();
    Guarded([&] { DataStore::Remove(FileNameTemp()); });
}

void DownloadHandler::checkResponseCode(int code) {
    if (code == rangeNotSatisfiable) DeletePartial();
}

bool DownloadHandler::OnHead(const ReplyHead& head) {
    if (!fs) return false;
    // Appending a range that starts elsewhere would corrupt the file: with 300 bytes held, only a
    // range from 300 fits.
    if (head.status == partOfFile && head.rangeStart != downedLength) {
        DeletePartial();  // This server cannot resume it.
        return false;
    }
    // The server sends the file from its start, so the partial file is truncated. This precedes
    // `ReceiveContentLength`, which adds `downedLength`, now 0.
    if (head.status == wholeFile && downedLength > 0) Open("wbe");
    // With any other status the transfer goes on, but `OnData` discards its bytes.
    takesBody = head.status == wholeFile || head.status == partOfFile;
    if (takesBody && head.contentLength) ReceiveContentLength(*head.contentLength);
    return true;
}

void DownloadHandler::ReceiveContentLength(std::int64_t length) {
    // The reply's length covers only what it sends: 300 bytes held and 700 to come make 1000.
    if (__builtin_add_overflow(length, downedLength, &contentLength)) throw Error("{} is too long", FileName());
    if (eventTotalLength) eventTotalLength(contentLength);
}

bool DownloadHandler::ReceiveData(std::string_view bytes) {
    if (bytes.empty()) {
        Log::Info("没有获取到数据缓存！");
        return false;
    }
    if (!fs) throw Error("cannot write {}", FileNameTemp());
    if (std::fwrite(bytes.data(), 1, bytes.size(), fs.get()) != bytes.size()) FailToWrite("write");
    downedLength += std::ssize(bytes);
    if (eventProgress && contentLength > 0)
        eventProgress(static_cast<float>(downedLength) / static_cast<float>(contentLength));
    return true;
}

void DownloadHandler::OnComplete() {
    // An unknown length (0) accepts any body that is not empty. With 700 of 1000 bytes the outcome
    // stays `Unfinished` and the partial file remains.
    if (takesBody && downedLength > 0 && (contentLength == 0 || contentLength == downedLength)) CompleteContent();
}

void DownloadHandler::CompleteContent() {
    if (!Files::Exists(FileNameTemp())) return Log::Info("生成文件失败=>下载的文件不存在！");
    // Every byte is in the file already, and nothing writes to it until the check is over.
    outcome = Outcome::Checking;
    admission = Admission::OfFile(FileNameTemp(), savePath, listed, kind);
}

DownloadHandler::Outcome DownloadHandler::Settle() {
    if (outcome != Outcome::Checking || !admission->IsDone()) return outcome;
    const auto admitted = std::exchange(admission, nullptr);
    if (admitted->Admitted()) {
        // A disk that fails is an error of the transfer, and so is tried again.
        if (!Guarded([&] { Store(*admitted); })) outcome = Outcome::Unfinished;
    } else {
        outcome = Outcome::Stale;
        DeletePartial();
    }
    return outcome;
}

void DownloadHandler::Store(Admission& admitted) {
    fs.reset();  // Its bytes were flushed as it was admitted.
    try {
        admitted.Store();
    } catch (const NoRoom& error) {
        // Kept for `LackOfRoom`, then raised again so that `Settle` answers `Unfinished`.
        lackOfRoom = error.what();
        throw;
    }
    outcome = Outcome::Stored;
    if (eventComplete) eventComplete(savePath);
}
