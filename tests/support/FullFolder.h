#pragma once

#include <string>

namespace Support {

/// While it lives, a folder lies on a small file system of its own, with all that it held, and with only `freeBytes`
/// left, or with no file entry left at all. So every write there fails as on a full disk, with "No space left on
/// device", and nothing else changes. At its end the folder is put back on the disk below, with what it holds then.
///
/// It needs the right to mount, as root has it; `IsFull` says whether it could. With `Left::ReadOnly` every write
/// there fails with "Read-only file system" instead, a fault that freeing room does not mend.
class FullFolder {
public:
    enum class Left { Bytes, NoEntry, ReadOnly };

    FullFolder(std::string folder, std::size_t freeBytes, Left left = Left::Bytes);
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;
    ~FullFolder();

    bool IsFull() const { return mounted && (readOnly || left != Left::ReadOnly); }

    /// Takes away what filled it, as a player who frees room.
    void Free();

private:
    std::string folder;
    std::string filler;
    std::string options;
    Left left;
    bool mounted = false;
    bool readOnly = false;
};

}  // namespace Support
