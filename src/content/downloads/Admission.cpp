#include "content/downloads/Admission.h"

#include "content/downloads/Copies.h"
#include "content/downloads/KnownDigests.h"
#include "content/downloads/Room.h"
#include "content/store/DataStore.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Loop.h"
#include "engine/base/Md5.h"
#include "engine/base/ThreadPool.h"
#include "engine/net/WebRequest.h"

using namespace Engine;

namespace {

/// Reading the target only spares a write: one that cannot be read is replaced, never a reason to refuse the body.
bool TargetHolds(const std::string& target, std::string_view bytes) {
    try {
        return Files::Holds(target, bytes);
    } catch (const std::exception&) {
        return false;
    }
}

std::string Named(const std::string& target) { return target.substr(target.rfind('/') + 1); }

}  // namespace

struct Admission::Verdict {
    std::string md5;
    std::string refusal;         ///< Why the body is not what its road says; empty when it is.
    std::exception_ptr failure;  ///< Why an admitted body could not be written beside the target.
    std::optional<Files::Stamp> held;
    bool staged = false;
};

Admission::Admission(std::string target, ListedFile listed, BodyKind kind)
    : target(std::move(target)), listed(std::move(listed)), kind(kind) {
    if (this->listed.name.empty()) this->listed.name = Named(this->target);
}

Admission::~Admission() {
    if (isStaged) Guarded([&] { DataStore::Remove(body); });
}

std::shared_ptr<Admission> Admission::OfReply(std::shared_ptr<const WebRequest> reply, std::string target,
                                              ListedFile listed, BodyKind kind) {
    std::shared_ptr<Admission> admission(new Admission(std::move(target), std::move(listed), kind));
    try {
        admission->body = DataStore::Stage(admission->target, "admitted");
    } catch (const std::exception&) {
        admission->failure = std::current_exception();  // The store cannot stage: storing fails with why.
    }
    return Start(admission, [reply = std::move(reply)](const Admission& self) {
        const std::string& bytes = reply->GetBody();
        Verdict verdict{.md5 = Md5::Hex(bytes)};
        if (!self.listed.HasDigest()) verdict.refusal = self.kind.Refusal(bytes);
        if (!self.listed.Matches(verdict.md5) || !verdict.refusal.empty()) return verdict;
        if (TargetHolds(self.target, bytes)) {
            verdict.held = Files::StampOf(self.target);
            return verdict;
        }
        if (self.failure) return verdict;
        try {
            DataStore::Write(self.body, bytes);
            verdict.staged = true;
        } catch (const std::exception&) {
            verdict.failure = std::current_exception();
        }
        return verdict;
    });
}

std::shared_ptr<Admission> Admission::OfFile(std::string file, std::string target, ListedFile listed, BodyKind kind) {
    std::shared_ptr<Admission> admission(new Admission(std::move(target), std::move(listed), kind));
    admission->body = std::move(file);
    return Start(admission, [](const Admission& self) {
        DataStore::MakeDurable(self.body);  // Here, so that storing it waits for no disk.
        Verdict verdict{.md5 = Md5::HexOfFile(self.body)};
        if (!self.listed.HasDigest()) verdict.refusal = self.kind.RefusalOfFile(self.body);
        return verdict;
    });
}

std::shared_ptr<Admission> Admission::Start(std::shared_ptr<Admission> admission,
                                            std::function<Verdict(const Admission&)> check) {
    ThreadPool::Queue([admission, check = std::move(check)]() mutable {
        Verdict verdict;
        try {
            verdict = check(*admission);
        } catch (const std::exception& error) {
            verdict.refusal = error.what();  // It could not even be read.
        }
        // What the check holds moves on, so that its last owner is never this thread.
        Loop::Post([admission = std::move(admission), check = std::move(check), verdict = std::move(verdict)] {
            Admission& self = *admission;
            self.md5 = verdict.md5;
            if (verdict.failure) self.failure = verdict.failure;
            self.held = verdict.held;
            self.isStaged = verdict.staged;
            if (!verdict.refusal.empty())
                self.kind.WarnRefused(self.listed.name, verdict.refusal);
            else
                self.admitted = self.listed.Admits(verdict.md5);
            if (!self.admitted)
                self.refusal =
                    verdict.refusal.empty() ? "its digest is not the one that its list gives" : verdict.refusal;
            self.Finish();
        });
    });
    return admission;
}

void Admission::Store() {
    if (!admitted) throw Error("{} was not admitted, and is not stored", listed.name);
    if (held) {
        if (Files::StampOf(target) != held) throw Error("{} was replaced while it was admitted", listed.name);
        KnownDigests::Remember(target, md5);
        return;
    }
    if (failure) std::rethrow_exception(failure);
    Copies::ClearFor(target);
    DataStore::Move(body, target);
    isStaged = false;
    KnownDigests::Remember(target, md5);
    Room::Found();  // The body was written, so a disk that was full has room again.
}
