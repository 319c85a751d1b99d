#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "content/downloads/BodyKind.h"
#include "content/downloads/ListedFile.h"
#include "engine/base/Files.h"
#include "engine/base/Operation.h"

namespace Engine {
class WebRequest;
}

/// The one door through which a downloaded body reaches the data folder. A body is admitted by the digest that its
/// list gives it; where the list gives none, by being of the kind that its road declares its target to be
/// (`BodyKind`). The check, and the writing of a body held in memory, run on the thread pool, so that no frame hashes
/// or writes a whole file; the admission finishes at the start of a later frame. Only `Store`, on the main thread,
/// touches the target.
class Admission : public Engine::Operation {
public:
    /// The body of a request that is done, so that nothing changes it any more.
    static std::shared_ptr<Admission> OfReply(std::shared_ptr<const Engine::WebRequest> reply, std::string target,
                                              ListedFile listed, BodyKind kind);

    /// The body in a whole file on the target's file system, which nothing writes meanwhile. `Store` moves it.
    static std::shared_ptr<Admission> OfFile(std::string file, std::string target, ListedFile listed, BodyKind kind);

    Admission(const Admission&) = delete;
    Admission& operator=(const Admission&) = delete;
    ~Admission() override;

    /// Once done. A body that is refused has been named in a warning that says why.
    bool Admitted() const { return admitted; }

    /// Once done: why the body was refused, in a few words; empty when it was admitted.
    const std::string& WhyRefused() const { return refusal; }

    /// Replaces the target by the admitted body, whole; a target that holds those very bytes already is left as it
    /// is, so that a full disk can still take what it holds. Raises when the body was refused or could not be
    /// written (`Engine::NoRoom` for want of room), and then leaves the target as it was.
    void Store();

private:
    struct Verdict;

    Admission(std::string target, ListedFile listed, BodyKind kind);
    static std::shared_ptr<Admission> Start(std::shared_ptr<Admission> admission,
                                            std::function<Verdict(const Admission&)> check);

    const std::string target;
    ListedFile listed;
    const BodyKind kind;
    std::string body;       ///< The file that holds it: given, or written in staging.
    bool isStaged = false;  ///< `body` was written for this admission, and goes when it is not stored.
    bool admitted = false;
    std::string refusal;
    std::string md5;
    std::exception_ptr failure;                ///< Why an admitted body could not be made ready.
    std::optional<Engine::Files::Stamp> held;  ///< Of a target that held the body already.
};
