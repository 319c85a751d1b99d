#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"

/// Zip archives. What fails raises an error that names the archive: `Damaged` when the bytes are at fault.
namespace Engine::Zip {

struct Entry {
    std::string name;  ///< With forward slashes, and unchecked: see `Reader::PathIn`.
    std::uint64_t size = 0;
    std::uint64_t index = 0;
    bool isFolder = false;
    bool isLink = false;
};

/// An open archive, for one thread at a time. Every read checks the entry's size and CRC.
class Reader {
public:
    static constexpr std::size_t defaultLimit = std::size_t{512} << 20;

    static Reader FromFile(const std::string& file);
    static Reader FromBytes(std::string bytes);

    Reader(Reader&&) noexcept;
    Reader& operator=(Reader&&) noexcept;
    ~Reader();

    /// In the archive's order.
    const std::vector<Entry>& Entries() const;

    /// Null when there is none of that name.
    const Entry* Find(std::string_view name) const;

    /// Raises for an entry of more than `limit` bytes.
    std::string Read(const Entry& entry, std::size_t limit = defaultLimit) const;

    /// A wrong CRC shows only after the last piece.
    void ReadInPieces(const Entry& entry, FunctionRef<void(std::string_view)> receive) const;

    /// Where the entry belongs in `folder`. Raises for a link, and for a name that is absolute or climbs out.
    std::string PathIn(const std::string& folder, const Entry& entry) const;

    /// Makes the entry's folder or file in `folder`. A file is replaced whole or not at all, but is not flushed: call
    /// `Files::Flush` once, after the last.
    void Extract(const Entry& entry, const std::string& folder) const;

    /// Extracts every entry, and reports each file once its bytes are written. The files are flushed together, and
    /// take their names only then; none does if any entry is refused by `PathIn` or cannot be read.
    void ExtractAll(const std::string& folder, FunctionRef<void(const Entry&)> extracted = [](const Entry&) {}) const;

private:
    struct Archive;

    explicit Reader(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> archive;
};

struct Item {
    std::string name;  ///< A closing slash makes it a folder.
    std::string bytes;
};

/// An archive of the items, in their order. The same items always give the same bytes.
std::string Pack(const std::vector<Item>& items);

}  // namespace Engine::Zip
