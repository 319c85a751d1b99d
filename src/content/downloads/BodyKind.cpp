#include "content/downloads/BodyKind.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "content/update/ContentFiles.h"
#include "content/update/Version.h"
#include "core/config/AppConst.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Texture.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Zip.h"

using namespace Engine;

namespace {

/// How much of a body the page test reads.
constexpr std::size_t pageHead = 512;

/// A name or a digest of a list's line: no blank inside, and nothing of markup.
bool IsWord(std::string_view field, bool mayBeBlank) {
    const std::string word = Text::Trim(field);
    return (mayBeBlank || !word.empty()) && std::ranges::none_of(word, [](char each) {
               return std::isspace(static_cast<unsigned char>(each)) || each == '<' || each == '>';
           });
}

/// Why the text is no file list; empty when it is. The lists' readers pass over a line without "|", so such a line
/// does not make a list something else; but every line with one must be a list's line, and one at least there must
/// be. `listsNothing` tells a text without any line from one of other lines only.
std::string ListRefusal(std::string_view text, bool& listsNothing) {
    int number = 0, listed = 0;
    bool hasLines = false;
    for (const std::string& line : Text::Lines(text)) {
        ++number;
        hasLines = hasLines || !Text::Trim(line).empty();
        if (!Text::Contains(line, '|')) continue;
        const std::vector<std::string> fields = Text::Split(line, '|');
        if (!IsWord(fields[0], false) || !IsWord(fields[1], true))
            return fmt::format("line {} is no list's line", number);
        ++listed;
    }
    listsNothing = !hasLines;
    return listed > 0 || !hasLines ? "" : "no line of a list";
}

bool IsVersionRange(std::string_view text) {
    const std::vector<std::string> ends = Text::Split(text, '-');
    return ends.size() == 2 && Version::Parse(ends[0]) && Version::Parse(ends[1]);
}

/// `whole` is the body, or only its beginning for the kinds that are opened by `open` or need no more.
std::string Check(BodyKind kind, std::uint64_t size, std::string_view whole, const std::function<Zip::Reader()>& open) {
    std::string empty = kind.empty == BodyKind::Empty::Valid ? "" : "empty";
    if (size == 0) return empty;
    if (kind.of != BodyKind::Page && BodyKind::IsPage(whole)) return "a web page";
    try {
        switch (kind.of) {
            case BodyKind::FileList: {
                bool listsNothing = false;
                const std::string refusal = ListRefusal(whole, listsNothing);
                return !refusal.empty() ? refusal : listsNothing ? empty : "";
            }
            case BodyKind::Versions: return IsVersionRange(whole) ? "" : "not two versions joined by \"-\"";
            case BodyKind::Json: return nlohmann::json::accept(Text::WithoutByteOrderMark(whole)) ? "" : "no JSON";
            case BodyKind::Bundle: BundleFile::Read(open()); return "";
            case BodyKind::Archive: open(); return "";
            case BodyKind::Picture: return Texture::Decodes(whole) ? "" : "it does not decode";
            case BodyKind::Page:
            case BodyKind::Unknown: return "";
        }
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

/// The kinds that are judged by their beginning alone, or by opening.
bool NeedsOnlyHead(BodyKind kind) {
    return kind.of == BodyKind::Bundle || kind.of == BodyKind::Archive || kind.of == BodyKind::Page ||
           kind.of == BodyKind::Unknown;
}

std::string HeadOf(const std::string& file) {
    std::string head(pageHead, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error("cannot read {}", file);
    head.resize(static_cast<std::size_t>(stream.read(head.data(), std::ssize(head)).gcount()));
    return head;
}

}  // namespace

BodyKind BodyKind::Named(std::string_view target) {
    const std::string name = Text::ToLower(target.substr(target.find_last_of("/\\") + 1));
    static const std::array<std::string, 4> lists{
        Text::ToLower(ContentFiles::fileList), Text::ToLower(ContentFiles::packageFileList),
        Text::ToLower(ContentFiles::remoteFileList), Text::ToLower(ContentFiles::dynamicFileList)};
    if (std::ranges::find(lists, name) != lists.end()) return FileList;
    if (name.ends_with(AppConst::ExtName)) return Bundle;
    if (name.ends_with(".zip")) return Archive;
    if (name.ends_with(".json")) return Json;
    if (name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg")) return Picture;
    if (name.ends_with(".html") || name.ends_with(".htm")) return Page;
    return Unknown;
}

bool BodyKind::IsPage(std::string_view body) {
    // What a portal or a proxy answers begins with markup, though not always with a document type: an XML
    // declaration, a comment, or the head or body alone.
    const std::string head = Text::ToLower(Text::Trim(Text::WithoutByteOrderMark(body.substr(0, pageHead))));
    if (Text::Contains(head, "<!doctype html")) return true;
    return head.starts_with('<') &&
           (Text::Contains(head, "<html") || Text::Contains(head, "<head") || Text::Contains(head, "<body"));
}

bool BodyKind::IsPageAnswer(std::string_view text) { return Text::Contains(text, "DOCTYPE") || IsPage(text); }

std::string BodyKind::Refusal(std::string_view body) const {
    return Check(*this, body.size(), body, [&] { return Zip::Reader::FromBytes(std::string(body)); });
}

std::string BodyKind::RefusalOfFile(const std::string& file) const {
    try {
        const std::uint64_t size = std::filesystem::file_size(file);
        const std::string bytes = NeedsOnlyHead(*this) ? HeadOf(file) : Files::Read(file);
        return Check(*this, size, bytes, [&] { return Zip::Reader::FromFile(file); });
    } catch (const std::exception& error) {
        return error.what();
    }
}

bool BodyKind::Admits(std::string_view name, std::string_view body) const {
    const std::string refusal = Refusal(body);
    if (!refusal.empty()) WarnRefused(name, refusal);
    return refusal.empty();
}

void BodyKind::WarnRefused(std::string_view name, std::string_view why) const {
    Log::Warning("{} arrived, but is not {} ({}), and is not kept", name, Name(), why);
}

std::string_view BodyKind::Name() const {
    switch (of) {
        case FileList: return "a file list";
        case Versions: return "a range of versions";
        case Json: return "JSON";
        case Bundle: return "a bundle";
        case Archive: return "an archive";
        case Picture: return "a picture";
        case Page: return "a web page";
        case Unknown: break;
    }
    return "what its name says";
}
