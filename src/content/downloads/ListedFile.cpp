/*
 * Compares MD5 digests as trimmed, lower-case text; `Admits` adds a warning to the verdict of
 * `Matches`.
 */
#include "content/downloads/ListedFile.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

using namespace Engine;

bool ListedFile::HasDigest() const { return !Text::Trim(md5).empty(); }

bool ListedFile::Matches(std::string_view found) const {
    // Lists are written by hand as well, so case and white space do not count.
    const std::string expected = Text::ToLower(Text::Trim(md5));
    // With " AB12 " listed, "ab12" passes and "ab13" does not; with a blank listing the first
    // operand decides, so even an empty `found` passes.
    return expected.empty() || Text::ToLower(Text::Trim(found)) == expected;
}

bool ListedFile::SameAs(std::string_view listedElsewhere) const {
    return Text::ToLower(Text::Trim(md5)) == Text::ToLower(Text::Trim(listedElsewhere));
}

bool ListedFile::Admits(std::string_view found) const {
    if (Matches(found)) return true;
    Log::Warning("{} arrived with the digest {} instead of {}, and is not kept", name, found.empty() ? "none" : found,
                 Text::ToLower(Text::Trim(md5)));
    return false;
}
