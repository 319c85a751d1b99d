#pragma once

#include <string>
#include <string_view>

/// What a file list of the content server says of one file. Every download road asks `Admits` whether a body that
/// arrived is that file, and touches the target only with one that is.
struct ListedFile {
    std::string name;  ///< As the list names it, for the warning.
    std::string md5;   ///< As the list gives it; empty or blank when it gives none.

    /// False when the list gives no digest, so that any body is admitted and nothing need be hashed.
    bool HasDigest() const;

    /// Whether a body of this MD5 is the file: any is, when the list gives no digest. One that is not is named in a
    /// warning.
    bool Admits(std::string_view found) const;
};
