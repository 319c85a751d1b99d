#include "content/downloads/Admission.h"

#include <fstream>

#include "content/downloads/Copies.h"
#include "content/downloads/KnownDigests.h"
#include "content/downloads/Room.h"
#include "content/store/DataStore.h"
#include "core/config/AppConst.h"
#include "engine/assets/BundleFile.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Loop.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"
#include "engine/base/ThreadPool.h"
#include "engine/base/Zip.h"
#include "engine/net/WebRequest.h"

using namespace Engine;

namespace {

constexpr std::size_t pageHead = 512;

/// Whether a body that claims to be anything but a page is one: a portal's, or a server's error page.
bool IsPage(std::string_view body) {
    const std::string head = Text::ToLower(Text::Trim(body.substr(0, pageHead)));
    return head.starts_with("<!doctype html") || head.starts_with("<html");
}

bool ClaimsPage(std::string_view target) {
    const std::string name = Text::ToLower(target);
    return name.ends_with(".html") || name.ends_with(".htm");
}

/// Why the body is not what the target's name says it is; empty when it is. `open` reads it as an archive.
std::string Refusal(const std::string& target, std::string_view head, const std::function<Zip::Reader()>& open) {
    try {
        if (target.ends_with(AppConst::ExtName)) {
            BundleFile::Read(open());
        } else if (target.ends_with(".zip")) {
            open();
        } else if (!ClaimsPage(target) && IsPage(head)) {
            return "a web page";
        }
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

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
    std::string refusal;         ///< Why the body is not what its name says; empty when it is.
    std::exception_ptr failure;  ///< Why an admitted body could not be written beside the target.
    std::optional<Files::Stamp> held;
    bool staged = false;
};

Admission::Admission(std::string target, ListedFile listed) : target(std::move(target)), listed(std::move(listed)) {
    if (this->listed.name.empty()) this->listed.name = Named(this->target);
}

Admission::~Admission() {
    if (isStaged) Guarded([&] { DataStore::Remove(body); });
}

std::shared_ptr<Admission> Admission::OfReply(std::shared_ptr<const WebRequest> reply, std::string target,
                                              ListedFile listed) {
    std::shared_ptr<Admission> admission(new Admission(std::move(target), std::move(listed)));
    try {
        admission->body = DataStore::Stage(admission->target, "admitted");
    } catch (const std::exception&) {
        admission->failure = std::current_exception();  // The store cannot stage: storing fails with why.
    }
    return Start(admission, [reply = std::move(reply)](const Admission& self) {
        const std::string& bytes = reply->GetBody();
        Verdict verdict{.md5 = Md5::Hex(bytes)};
        if (!self.listed.HasDigest())
            verdict.refusal = Refusal(self.target, bytes, [&] { return Zip::Reader::FromBytes(bytes); });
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

std::shared_ptr<Admission> Admission::OfFile(std::string file, std::string target, ListedFile listed) {
    std::shared_ptr<Admission> admission(new Admission(std::move(target), std::move(listed)));
    admission->body = std::move(file);
    return Start(admission, [](const Admission& self) {
        DataStore::MakeDurable(self.body);  // Here, so that storing it waits for no disk.
        Verdict verdict{.md5 = Md5::HexOfFile(self.body)};
        if (!self.listed.HasDigest()) {
            std::string head(pageHead, '\0');
            std::ifstream file(self.body, std::ios::binary);
            head.resize(static_cast<std::size_t>(file.read(head.data(), std::ssize(head)).gcount()));
            verdict.refusal = Refusal(self.target, head, [&] { return Zip::Reader::FromFile(self.body); });
        }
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
                Log::Warning("{} arrived, but is not what its name says ({}), and is not kept", self.listed.name,
                             verdict.refusal);
            else
                self.admitted = self.listed.Admits(verdict.md5);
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
