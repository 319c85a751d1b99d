#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"

/// Files and folders. Bytes and texts are both `std::string`. What fails raises an error that names the path.
/// Safe on any thread.
namespace Engine::Files {

bool Exists(const std::string& file);
bool FolderExists(const std::string& folder);

std::string Read(const std::string& file);

/// As `Read`, without a leading UTF-8 byte-order mark.
std::string ReadText(const std::string& file);

/// For files too large to hold.
void ReadInPieces(const std::string& file, FunctionRef<void(std::string_view)> receive);

enum class Readers { Everyone, OwnerOnly };

/// Replaces the file whole or not at all (temporary name, flush, rename), making its folder if need be.
void Write(const std::string& file, std::string_view bytes, Readers readers = Readers::Everyone);

/// Whether the file holds these very bytes.
bool Holds(const std::string& file, std::string_view bytes);

/// As `Write`, unless the file holds these very bytes already: then nothing is written, so that a full disk can still
/// record what it holds. Answers whether it wrote.
bool WriteIfChanged(const std::string& file, std::string_view bytes, Readers readers = Readers::Everyone);

/// `Write` in pieces. The file is untouched until the commit, and stays so if the writer is destroyed first.
class Writer {
public:
    explicit Writer(std::string file, Readers readers = Readers::Everyone);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    void Append(std::string_view bytes);
    void Commit();

    /// Ends the writing without committing: the file keeps its old bytes, and the writer no descriptor.
    void Close();

    /// Closes, and renames without a flush: for one of many files that a single `Flush` has made durable already.
    void CommitUnflushed();

private:
    std::string file;
    std::string temporary;  ///< Empty once committed.
    int descriptor;         ///< -1 once closed.
};

/// Puts the temporaries of every `Writer` whose file lies below `root` into `staging`, a folder of the same file
/// system, rather than beside their files; so one sweep of that folder finds each one that a killed run left.
/// Other files keep theirs beside them.
void StageBelow(const std::string& root, const std::string& staging);

/// Tells one file from another that has taken its place or its bytes since: every write here replaces the file, and
/// so changes its stamp. So does any write in place, even one whose size and time of modification are then set back:
/// the time of the inode's change can be set back by no tool. Changing the file's attributes changes it too.
struct Stamp {
    unsigned long long device = 0, node = 0, size = 0;
    long long modified = 0;  ///< In nanoseconds.
    long long changed = 0;   ///< The inode's, in nanoseconds.
    bool operator==(const Stamp&) const = default;
};

/// None when there is no such file.
std::optional<Stamp> StampOf(const std::string& file);

/// Returns once all that was written to the file system of `path` is on disk.
void Flush(const std::string& path);

/// Returns once the bytes of this one file are on disk.
void FlushFile(const std::string& file);

/// Replaces `target` as `Write` does.
void Copy(const std::string& source, const std::string& target);

/// Renames a file or folder within one file system, over an existing file.
void Move(const std::string& source, const std::string& target);

void CreateFolder(const std::string& folder);

/// Removes a file, or a folder with all in it. Links are removed, never followed. Nothing there is no error.
void Remove(const std::string& path);

/// The files below `folder`, as sorted paths relative to it. Empty when it does not exist.
std::vector<std::string> ListRecursively(const std::string& folder);

/// The path of `name` in `folder`; none when the name is empty, absolute, or climbs with ".." (by either slash).
/// Every name from outside becomes a path this way.
std::optional<std::string> Inside(std::string_view folder, std::string_view name);

}  // namespace Engine::Files
