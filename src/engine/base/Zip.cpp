#include "engine/base/Zip.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <unordered_map>

#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"

namespace Engine::Zip {
namespace {

/// The closing record alone: the shortest archive there is.
constexpr char emptyArchive[22] = "PK\x05\x06";

// 1980-01-01 00:00, the earliest time that the format holds.
constexpr zip_uint16_t fixedTime = 0;
constexpr zip_uint16_t fixedDate = 1 << 5 | 1;

constexpr int unixModeShift = 16;
constexpr zip_uint32_t usualLevel = 6;

using Handle = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

/// Whether libzip's error says that the archive's bytes are wrong, and not that they could not be had.
bool IsDamage(const zip_error_t& error) {
    switch (zip_error_code_zip(&error)) {
        case ZIP_ER_ZLIB: return zip_error_code_system(&error) != Z_MEM_ERROR;
        case ZIP_ER_NOZIP:
        case ZIP_ER_INCONS:
        case ZIP_ER_CRC:
        case ZIP_ER_EOF:
        case ZIP_ER_COMPRESSED_DATA:
        case ZIP_ER_MULTIDISK:
        case ZIP_ER_COMPNOTSUPP:
        case ZIP_ER_ENCRNOTSUPP:
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD: return true;
        default: return false;
    }
}

/// `Damaged` when the error says so.
[[noreturn]] void Raise(const zip_error_t& error, const std::string& message) {
    if (IsDamage(error)) throw Damaged(message);
    throw Error(message);
}

Source Own(zip_source_t* source) { return {&Require(source, "the archive"), zip_source_free}; }

Handle Open(const Source& source, int flags, std::string_view name) {
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit finish([&] { zip_error_fini(&error); });
    zip_t* opened = zip_open_from_source(source.get(), flags, &error);
    if (!opened) Raise(error, fmt::format("cannot open {}: {}", name, zip_error_strerror(&error)));
    zip_source_keep(source.get());  // The archive has taken over one reference.
    return {opened, zip_discard};
}

void CheckPacking(zip_t* zip, bool succeeded, std::string_view name) {
    if (!succeeded) throw Error("cannot pack {}: {}", name, zip_strerror(zip));
}

void Add(zip_t* zip, const Item& item) {
    Source content = Own(zip_source_buffer(zip, item.bytes.data(), item.bytes.size(), 0));
    const zip_int64_t added = zip_file_add(zip, item.name.c_str(), content.get(), ZIP_FL_ENC_GUESS);
    CheckPacking(zip, added >= 0, item.name);
    std::ignore = content.release();

    const auto index = static_cast<zip_uint64_t>(added);
    const zip_uint32_t mode = item.name.ends_with('/') ? S_IFDIR | 0755 : S_IFREG | 0644;
    zip_set_file_compression(zip, index, item.bytes.empty() ? ZIP_CM_STORE : ZIP_CM_DEFLATE, usualLevel);
    zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, mode << unixModeShift);
    zip_file_set_dostime(zip, index, fixedTime, fixedDate, 0);
}

std::string Contents(const Source& source) {
    zip_stat_t facts;
    if (zip_source_stat(source.get(), &facts) != 0 || zip_source_open(source.get()) != 0)
        throw Error("cannot read the packed archive");
    std::string bytes(facts.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

std::string ReadAt(const Source& source, std::uint64_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    if (zip_source_seek(source.get(), static_cast<zip_int64_t>(offset), SEEK_SET) != 0) return "";
    bytes.resize(
        static_cast<std::size_t>(std::max<zip_int64_t>(zip_source_read(source.get(), bytes.data(), count), 0)));
    return bytes;
}

/// The little-endian number of `size` bytes at `offset`.
std::uint32_t Field(std::string_view record, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = std::min(offset + size, record.size()); i > offset; --i)
        value = value << 8 | static_cast<unsigned char>(record[i - 1]);
    return value;
}

/// No checksum covers a name, but each is written twice: in the directory, and before its data. libzip's own check of
/// that also refuses sound archives that were written as a stream. Offsets in the 64-bit form are not followed.
bool NamesAgree(const Source& source, std::uint64_t size) {
    constexpr std::size_t longestEnd = sizeof emptyArchive + 0xFFFF, directoryHead = 46, localHead = 30;
    const std::size_t tailSize = std::min<std::uint64_t>(size, longestEnd);
    const std::string tail = ReadAt(source, size - tailSize, tailSize);
    const std::string end = tail.substr(std::min(tail.rfind(emptyArchive), tail.size()));
    const std::string directory = ReadAt(source, Field(end, 16, 4), std::min<std::uint64_t>(Field(end, 12, 4), size));

    for (std::string_view rest = directory; rest.size() >= directoryHead && rest.starts_with("PK\x01\x02");) {
        const std::string_view name = rest.substr(directoryHead, Field(rest, 28, 2));
        if (const std::uint32_t offset = Field(rest, 42, 4); offset != UINT32_MAX)
            if (ReadAt(source, std::uint64_t{offset} + localHead, name.size()) != name) return false;
        rest.remove_prefix(
            std::min(rest.size(), directoryHead + name.size() + Field(rest, 30, 2) + Field(rest, 32, 2)));
    }
    return true;
}

}  // namespace

struct Reader::Archive {
    [[noreturn]] void Fail(std::string_view entry, std::string_view fault) const { throw Error(Fault(entry, fault)); }
    [[noreturn]] void FailDamaged(std::string_view entry, std::string_view fault) const {
        throw Damaged(Fault(entry, fault));
    }
    [[noreturn]] void Fail(std::string_view entry, zip_error_t& error) const {
        Raise(error, Fault(entry, zip_error_strerror(&error)));
    }
    std::string Fault(std::string_view entry, std::string_view fault) const {
        return fmt::format("cannot unpack \"{}\" from {}: {}", entry, name, fault);
    }

    void Load(const Source& source) {
        // libzip takes no bytes at all for an empty archive; to us they are a failed download.
        zip_stat_t facts{};
        if (zip_source_stat(source.get(), &facts) == 0 && (facts.valid & ZIP_STAT_SIZE) &&
            facts.size < sizeof emptyArchive)
            throw Damaged("cannot open {}: Not a zip archive", name);

        zip = Open(source, ZIP_RDONLY, name);
        if (!NamesAgree(source, facts.size)) throw Damaged("cannot open {}: a name in it is damaged", name);
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
        for (zip_uint64_t index = 0; index < count; ++index) entries.push_back(Describe(index));
        for (const Entry& entry : entries) byName.emplace(entry.name, &entry);
    }

    Entry Describe(zip_uint64_t index) const {
        zip_stat_t facts;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_stat_index(zip.get(), index, ZIP_FL_ENC_RAW, &facts) != 0 || !facts.name ||
            zip_file_get_external_attributes(zip.get(), index, 0, &system, &attributes) != 0)
            Raise(*zip_get_error(zip.get()), fmt::format("cannot list {}: {}", name, zip_strerror(zip.get())));

        Entry entry{.name = facts.name, .size = facts.size, .index = index};
        std::replace(entry.name.begin(), entry.name.end(), '\\', '/');
        entry.isFolder = entry.name.ends_with('/');
        entry.isLink = S_ISLNK(attributes >> unixModeShift);
        return entry;
    }

    std::string name;
    std::string bytes;
    Handle zip{nullptr, zip_discard};
    std::vector<Entry> entries;
    std::unordered_map<std::string_view, const Entry*> byName;
};

Reader::Reader(std::unique_ptr<Archive> archive) : archive(std::move(archive)) {}
Reader::Reader(Reader&&) noexcept = default;
Reader& Reader::operator=(Reader&&) noexcept = default;
Reader::~Reader() = default;

Reader Reader::FromFile(const std::string& file) {
    auto archive = std::make_unique<Archive>(file);
    archive->Load(Own(zip_source_file_create(file.c_str(), 0, 0, nullptr)));
    return Reader(std::move(archive));
}

Reader Reader::FromBytes(std::string bytes) {
    auto archive = std::make_unique<Archive>("the archive", std::move(bytes));
    archive->Load(Own(zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, nullptr)));
    return Reader(std::move(archive));
}

const std::vector<Entry>& Reader::Entries() const { return archive->entries; }

const Entry* Reader::Find(std::string_view name) const {
    const auto found = archive->byName.find(name);
    return found == archive->byName.end() ? nullptr : found->second;
}

std::string Reader::Read(const Entry& entry, std::size_t limit) const {
    if (entry.size > limit) archive->FailDamaged(entry.name, "it is too large");
    std::string bytes;
    ReadInPieces(entry, [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

void Reader::ReadInPieces(const Entry& entry, FunctionRef<void(std::string_view)> receive) const {
    zip_file_t* file = zip_fopen_index(archive->zip.get(), entry.index, 0);
    if (!file) archive->Fail(entry.name, *zip_get_error(archive->zip.get()));
    const ScopeExit close([&] { zip_fclose(file); });

    for (std::uint64_t left = entry.size;;) {
        char piece[64 * 1024];
        const zip_int64_t count = zip_fread(file, piece, sizeof piece);
        if (count < 0) archive->Fail(entry.name, *zip_file_get_error(file));
        const auto size = static_cast<std::size_t>(count);
        if (size > left || (size == 0 && left > 0))
            archive->FailDamaged(entry.name, "its size is not the declared one");
        if (size == 0) return;
        left -= size;
        receive({piece, size});
    }
}

std::string Reader::PathIn(const std::string& folder, const Entry& entry) const {
    if (entry.isLink) archive->Fail(entry.name, "it is a link");
    const auto path = Files::Inside(folder, entry.name);
    if (!path) archive->Fail(entry.name, "it lies outside the folder");
    return *path;
}

void Reader::Extract(const Entry& entry, const std::string& folder) const {
    const std::string path = PathIn(folder, entry);
    if (entry.isFolder) return Files::CreateFolder(path);
    Files::Writer file(path);
    ReadInPieces(entry, [&](std::string_view piece) { file.Append(piece); });
    file.CommitUnflushed();
}

void Reader::ExtractAll(const std::string& folder, FunctionRef<void(const Entry&)> extracted) const {
    for (const Entry& entry : Entries()) PathIn(folder, entry);
    Files::CreateFolder(folder);
    // Each file waits under its temporary name, and one flush makes them all durable before any takes its own.
    std::vector<std::unique_ptr<Files::Writer>> files;
    for (const Entry& entry : Entries()) {
        const std::string path = PathIn(folder, entry);
        if (entry.isFolder) {
            Files::CreateFolder(path);
            continue;
        }
        Files::Writer& file = *files.emplace_back(std::make_unique<Files::Writer>(path));
        ReadInPieces(entry, [&](std::string_view piece) { file.Append(piece); });
        file.Close();
        extracted(entry);
    }
    if (files.empty()) return;
    Files::Flush(folder);
    for (const std::unique_ptr<Files::Writer>& file : files) file->CommitUnflushed();
}

std::string Pack(const std::vector<Item>& items) {
    if (items.empty()) return {emptyArchive, sizeof emptyArchive};

    const Source buffer = Own(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    Handle zip = Open(buffer, ZIP_TRUNCATE, "a new archive");
    for (const Item& item : items) Add(zip.get(), item);
    CheckPacking(zip.get(), zip_close(zip.get()) == 0, "the archive");
    std::ignore = zip.release();
    return Contents(buffer);
}

}  // namespace Engine::Zip
