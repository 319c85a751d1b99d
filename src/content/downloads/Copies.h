#pragma once

#include <optional>
#include <string>

#include "content/downloads/ListedFile.h"
#include "engine/base/Files.h"

/// Which copy of a file that the game keeps is current, and the one repair of a stored copy that fails: every road
/// that chooses between the data folder's copy and the package's asks `Current` (bundles, dynamic resources, UI
/// packages, addressable content), and every road whose stored copy does not open, cannot be read or is no file calls
/// `Forget`, and then fetches it again or takes it back. Main thread only.
namespace Copies {

enum class Source { None, Data, Package };

struct Copy {
    Source source = Source::None;
    std::string path;                           ///< Empty for none.
    std::optional<Engine::Files::Stamp> stamp;  ///< Of the data folder's copy, when it is the current one.
    bool cleared = false;  ///< What stood in the data folder's copy's place was no file, and has been removed.
    /// The data folder's copy, whose digest is not known yet: whoever uses it checks it first, on the pool
    /// (`KnownDigests::Learn`), so that no frame hashes it.
    bool unverified = false;
};

/// The data folder's copy `inData` while it is a file that has not failed in this run and, where `listed` gives a
/// digest, has that digest as far as is remembered (`KnownDigests`; one not remembered is `unverified`); a copy
/// without a listed digest is checked by opening it. Else the package's copy `shipped`, when one is given, where it
/// may stand in, and it is a file.
Copy Current(const std::string& inData, const std::string& shipped = "", const ListedFile& listed = {});

/// The data folder's copy does not open, cannot be read, or is no file: every digest remembered of it goes, `Current`
/// passes it over until another file takes its place, and what is no file is removed, so that a copy can be stored
/// there. A road that records its copies in a list forgets the record as well.
void Forget(const std::string& inData);

/// Whether a copy that did not open cannot be read for good (it is no file, or may not be read), rather than for now
/// (no file handle or memory to spare). A missing file is neither: there is nothing to repair.
bool CannotRead(const std::string& file);

/// Before a file is stored at `target`: what is there and is no file is forgotten, and so removed. Answers whether
/// there was such a thing.
bool ClearFor(const std::string& target);

}  // namespace Copies
