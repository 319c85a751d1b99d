#pragma once

#include <cstdio>
#include <memory>

#include "content/downloads/Admission.h"
#include "content/downloads/ListedFile.h"
#include "content/store/DataStore.h"
#include "engine/base/Delegate.h"
#include "engine/net/WebRequest.h"

/// Streams a reply into its target's partial file in staging, and moves that over the target once it is whole.
/// Only the bytes of the file itself are ever written: an error page is dropped.
class DownloadHandler : public Engine::WebReceiver {
public:
    enum class Outcome {
        Unfinished,
        Checking,  ///< The whole file has arrived, and is being admitted.
        Stored,
        Stale,  ///< The whole file was not admitted (not the one listed, or not what it claims to be), and was deleted.
    };

    explicit DownloadHandler(std::string_view path);

    void RegisteReceiveTotalLengthBack(const Engine::Delegate<void(std::int64_t)>& back);
    void RegisteProgressBack(const Engine::Delegate<void(float)>& back);
    void RegisteCompleteBack(const Engine::Delegate<void(const std::string&)>& back);

    /// Deletes the partial file when the server says that it is longer than the file.
    void checkResponseCode(int code);

    /// Closes the partial file, which stays.
    void OnDispose() { fs.reset(); }

    std::int64_t ContentLength() const { return contentLength; }
    std::int64_t DownedLength() const { return downedLength; }
    std::string FileName() const { return savePath.substr(savePath.rfind('/') + 1); }
    std::string FileNameTemp() const { return DataStore::PartialOf(savePath); }
    std::string DirectoryPath() const { return savePath.substr(0, savePath.rfind('/')); }

    /// On the main thread: what became of the file, once the check of its digest has been taken into account.
    Outcome Settle();

    /// Whether the whole file is in the partial file, so that only the end of the transfer or the check is to come.
    bool HasArrived() const {
        return outcome == Outcome::Checking || (takesBody && contentLength > 0 && downedLength >= contentLength);
    }

    /// The line of a write that failed for want of room (`Engine::NoRoom`); empty when none did. Such a transfer
    /// waits for room rather than for the server.
    const std::string& LackOfRoom() const { return lackOfRoom; }

    float outTime = 0;            ///< Seconds in error.
    float readWriteWaitTime = 0;  ///< Seconds without a new byte.
    ListedFile listed;            ///< What the list says of the file; a file is stored only as `Admission` admits it.
    BodyKind kind;  ///< What the file is, where the list gives no digest: what its name says, unless told.

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    bool OnHead(const Engine::ReplyHead& head) override;
    bool OnData(std::string_view bytes) override { return !takesBody || ReceiveData(bytes); }
    void OnComplete() override;

    void ReceiveContentLength(std::int64_t length);
    bool ReceiveData(std::string_view bytes);
    void CompleteContent();
    void Store(Admission& admission);

    void Open(const char* mode);
    void DeletePartial();
    [[noreturn]] void FailToWrite(std::string_view what);

    const std::string savePath;
    std::unique_ptr<std::FILE, Closer> fs;
    std::int64_t contentLength = 0;  ///< Of the whole file; 0 while it is unknown.
    std::int64_t downedLength = 0;
    bool takesBody = false;
    Outcome outcome = Outcome::Unfinished;
    std::shared_ptr<Admission> admission;
    std::string lackOfRoom;

    Engine::Delegate<void(std::int64_t)> eventTotalLength;
    Engine::Delegate<void(float)> eventProgress;
    Engine::Delegate<void(const std::string&)> eventComplete;
};
