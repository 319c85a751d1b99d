#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What a road declares that the target of its download is. Where the list gives a body no digest, the body is taken
/// only when it is one of this kind: a file list parses as a list, a version text as versions, JSON as JSON, a bundle
/// and an archive open, a picture decodes. The check of every kind lives here, and every road that asks for an
/// admission, or reads a text it fetched, names its kind: none is left with a weaker check by forgetting it.
class BodyKind {
public:
    enum Of : std::uint8_t {
        FileList,  ///< Each line that is not blank a list's line: a name, "|", a digest that may be blank, more fields.
        Versions,  ///< The oldest and the newest accepted version, joined by "-".
        Json,
        Bundle,   ///< It opens as a bundle.
        Archive,  ///< It opens as a zip archive.
        Picture,  ///< It decodes as a PNG or JPEG image.
        Page,     ///< A web page, as its target is.
        Unknown,  ///< Of a name that the store does not know: anything but a web page.
    };

    enum class Empty : bool { Refused, Valid };

    // NOLINTNEXTLINE(google-explicit-constructor): a road names its kind, `BodyKind::Bundle`.
    constexpr BodyKind(Of of, Empty empty = Empty::Refused) : of(of), empty(empty) {}

    /// For a target whose name its caller chose (the scripts' downloads, the dynamic resources): the kind that the name
    /// says, by its extension or as one of the content's lists; `Unknown` when it says none.
    static BodyKind Named(std::string_view target);

    /// Whether a body that claims to be anything else is a web page: a portal's, or a server's error page. Only its
    /// beginning counts.
    static bool IsPage(std::string_view body);

    /// Whether a server's answer that is read as text (a version, a list, an address) is a page in place of that text:
    /// one by `IsPage`, or any that names a document type, which no such text holds.
    static bool IsPageAnswer(std::string_view text);

    /// Why the body is not of this kind; empty when it is. On any thread.
    std::string Refusal(std::string_view body) const;

    /// `Refusal` of a whole file, which nothing writes meanwhile. A file that cannot be read is refused.
    std::string RefusalOfFile(const std::string& file) const;

    /// `Refusal` of a small body in memory, on the main thread: one that is refused is named in a warning.
    bool Admits(std::string_view name, std::string_view body) const;

    /// The warning for a body named `name` that is refused for `why`.
    void WarnRefused(std::string_view name, std::string_view why) const;

    /// As a warning names it: "a file list".
    std::string_view Name() const;

    bool operator==(const BodyKind&) const = default;

    Of of;
    Empty empty;
};
