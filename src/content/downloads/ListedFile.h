#pragma once

#include <string>
#include <string_view>

/// What a file list of the content server says of one file. A downloaded body reaches the data folder only through
/// `Admission`, which asks `Admits`; a local copy is taken for the file by `Matches`, the same rule. What two lists say
/// of a file is compared by `SameAs`.
struct ListedFile {
    std::string name;  ///< As the list names it, for the warning.
    std::string md5;   ///< As the list gives it; empty or blank when it gives none.

    /// False when the list gives no digest, so that any body is admitted and nothing need be hashed.
    bool HasDigest() const;

    /// Whether a file of this MD5 is the one listed: any is, when the list gives no digest.
    bool Matches(std::string_view found) const;

    /// `Matches`, for a body that arrived: one that is not the file is named in a warning.
    bool Admits(std::string_view found) const;

    /// Whether another list gives the file the same digest, as `Matches` compares them; but a blank digest is the same
    /// only as another blank one. A list that gives no digest says nothing of the bytes, and so cannot say that a copy
    /// recorded with a digest is the file it lists: that one is fetched, and recorded as the list gives it.
    bool SameAs(std::string_view listedElsewhere) const;
};
