#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Operation.h"

/// An MD5 taken on the thread pool, so that no frame hashes a whole file. It finishes at the start of a later frame.
class DigestTask : public Engine::Operation {
public:
    /// `hash` runs on the pool and answers the digest; it must touch nothing that the main thread changes meanwhile.
    static std::shared_ptr<DigestTask> Start(std::function<std::string()> hash);

    /// Once done: the digest, or empty when it could not be taken (the file had gone, say).
    const std::string& Hex() const { return hex; }

private:
    std::string hex;
};
