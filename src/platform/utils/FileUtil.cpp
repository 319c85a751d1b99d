#include "platform/utils/FileUtil.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/base/Zip.h"
#include "platform/utils/Common.h"
#include "platform/utils/Debuger.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace SDK::Scripts::Utils::FileUtil {
namespace {

using Text::byteOrderMark;

/// Whether the work went well; its error is logged behind the prefix.
bool Attempt(const char* prefix, FunctionRef<void()> work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Debuger::Log(prefix + std::string(error.what()));
        return false;
    }
}

bool AreSameFile(const std::string& a, const std::string& b) {
    std::error_code absent;
    return fs::equivalent(a, b, absent);
}

}  // namespace

bool MoveTo(const std::string& source, const std::string& destination) {
    return Files::Exists(source) && Attempt("errpr ", [&] {
               Files::CreateFolder(fs::absolute(destination).parent_path());
               if (AreSameFile(source, destination)) return;

               std::error_code failure;
               fs::rename(source, destination, failure);
               if (!failure) return;
               Files::Copy(source, destination);  // Perhaps to another file system.
               Files::Remove(source);
           });
}

bool CopyTo(const std::string& source, const std::string& destination, bool overwrite) {
    if (!Files::Exists(source)) return false;
    if (Files::Exists(destination) && (!overwrite || AreSameFile(source, destination))) return true;
    return Attempt("errpr ", [&] { Files::Copy(source, destination); });
}

bool CopyToByDirectory(const std::string& sourceFolder, const std::string& destinationFolder, bool overwrite,
                       std::string_view suffixes, char separator) {
    if (!Files::FolderExists(sourceFolder)) {
        Debuger::LogError("源文件夹不存在");
        return false;
    }
    const std::vector<std::string> endings = Text::Split(suffixes, separator);
    // Listed first, because the copies may land in the same folder.
    const std::vector<fs::directory_entry> entries(fs::directory_iterator(sourceFolder), {});

    bool allCopied = true;
    for (const fs::directory_entry& entry : entries) {
        const std::string file = entry.path();
        const auto isEnding = [&](const std::string& ending) { return file.ends_with(ending); };
        if (Files::Exists(file) && std::ranges::any_of(endings, isEnding))
            allCopied &= CopyTo(file, destinationFolder + entry.path().filename().string(), overwrite);
    }
    return allCopied;
}

std::string ReadFile(const std::string& path, bool skipBom) {
    try {
        return Text::ToValidUtf8(Files::Read(path).erase(0, skipBom ? byteOrderMark.size() : 0));
    } catch (const std::exception& error) {
        throw Error("ReadFile Exception : readfile faild :{}", error.what());
    }
}

std::string FileStreamReadFile(const std::string& path) { return Files::Read(path); }

bool WriteToFileAppend(const std::string& path, std::string_view text) {
    return Files::Exists(path) &&
           Attempt("write file faild = ", [&] { Files::Write(path, Files::Read(path).append(text)); });
}

void WriteToFile(const std::string& path, std::string_view text) {
    if (!Files::Exists(path)) return;
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    Attempt("write file faild = ", [&] { WriteToFile(path, bytes); });
}

void WriteToFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    const bool existed = Files::Exists(path);
    try {
        Files::Write(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    } catch (const std::exception& error) {
        if (!existed) throw Error("writeToFile Exception {}", error.what());
        Debuger::Log(fmt::format("append file faild = {}", error.what()));
    }
}

void DeleteFile(const std::string& path) {
    Common::SafeCall([&] {
        if (Files::Exists(path)) Files::Remove(path);
    });
}

void DeleteDire(const std::string& path, bool recursive) {
    Common::SafeCall([&] {
        if (Files::FolderExists(path) && (recursive || fs::is_empty(path))) Files::Remove(path);
    });
}

bool HasBom(std::string_view bytes) { return bytes.size() > byteOrderMark.size() && bytes.starts_with(byteOrderMark); }

std::string GetUTF8String(std::string_view bytes) { return Text::ToValidUtf8(Text::WithoutByteOrderMark(bytes)); }

void UnZipFile(const std::string& archive, const std::string& destinationFolder, std::string_view filter) {
    const Zip::Reader reader = Zip::Reader::FromFile(archive);
    for (const Zip::Entry& entry : reader.Entries()) {
        const std::size_t slash = entry.name.rfind('/');
        if (slash != std::string::npos && Text::Contains(entry.name.substr(0, slash), filter))
            reader.Extract(entry, destinationFolder);
    }
    if (Files::FolderExists(destinationFolder)) Files::Flush(destinationFolder);
}

std::string GetLastDirectoryPath(std::string_view path) {
    return std::string(path.substr(path.find_last_of("/\\") + 1));
}

}  // namespace SDK::Scripts::Utils::FileUtil
