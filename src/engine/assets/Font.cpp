/*
 * Measures characters and draws them into a texture that grows on demand, using FreeType. A Face
 * holds the typeface and its cached advances, while an Atlas holds the texture and the places of
 * the glyphs in it. GetGlyph looks in the atlas first, and on a miss renders through the face that
 * FaceFor picks and packs the result. Measuring goes to the face alone. One generation counter
 * serves all fonts and rises when an atlas is emptied, so that stored texture coordinates can be
 * checked against it.
 */
#include "engine/assets/Font.h"

#include <algorithm>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftsynth.h>

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr const char* systemFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::uint32_t atlasGeneration = 0;

struct Library {
    Library() { FT_Init_FreeType(&handle); }
    FT_Library handle = nullptr;
};

}  // namespace

struct Font::Face {
    ~Face() { FT_Done_Face(handle); }

    static Face* System() {
        // Worked out once, failure included, so a missing font is logged a single time.
        static Face* const system = [] {
            Face& face = Lasting<Face>();
            if (FT_New_Face(Lasting<Library>().handle, systemFontPath, 0, &face.handle) == 0) return &face;
            Log::Error("the system font {} cannot be read", systemFontPath);
            return static_cast<Face*>(nullptr);
        }();
        return system;
    }

    float ToEms(long units) const { return static_cast<float>(units) / handle->units_per_EM; }

    float AdvanceOf(char32_t character) {
        // Cached in ems, so one entry serves all sizes: 1024 units of 2048 to the em give 0.5,
        // which GetAdvance turns into 10 pixels at size 20. A failed lookup stays at 0.
        const auto [entry, isNew] = advances.try_emplace(character, 0.0f);
        FT_Fixed units = 0;
        if (isNew && FT_Get_Advance(handle, FT_Get_Char_Index(handle, character), FT_LOAD_NO_SCALE, &units) == 0)
            entry->second = ToEms(units);
        return entry->second;
    }

    /// Good until the next call. Null for a damaged glyph.
    FT_GlyphSlot Render(char32_t character, int size, bool bold) const {
        // Set on each call, because the handle keeps one size and is shared by different sizes and
        // by cloned fonts.
        if (FT_Set_Pixel_Sizes(handle, 0, static_cast<FT_UInt>(size)) != 0 ||
            FT_Load_Char(handle, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
            return nullptr;
        if (bold) FT_GlyphSlot_Embolden(handle->glyph);
        return FT_Render_Glyph(handle->glyph, FT_RENDER_MODE_NORMAL) == 0 ? handle->glyph : nullptr;
    }

    FT_Face handle = nullptr;
    std::string bytes;  ///< The handle reads from them for as long as it lives.
    std::unordered_map<char32_t, float> advances;
};

/// Packs glyphs in rows. When full it doubles, and at its largest it starts afresh.
struct Font::Atlas {
    static constexpr int firstSide = 512, largestSide = 4096, gap = 2;
    static constexpr ByteColor blank{255, 255, 255, 0};

    Atlas() : texture(Create<Texture>()) { Reset(firstSide); }

    void Reset(int side) {
        texture->Resize(side, side);
        std::ranges::fill(texture->EditPixels(), blank);
        glyphs.clear();
        x = y = gap;
        rowHeight = 0;
    }

    void MakeRoom(int width, int height) {
        // With a side of 512 and x at 480, a glyph 40 wide needs 522, so it starts a new row. If
        // the height is then too much, the texture is emptied, doubled if it can be, and tried
        // again. This ends because Add lets through at most half of largestSide: 2 + 2048 + 2 fits
        // in 4096.
        for (;;) {
            const int side = texture->GetWidth();
            if (x + width + gap > side) {
                x = gap;
                y += std::exchange(rowHeight, 0) + gap;
            }
            if (x + width + gap <= side && y + height + gap <= side) return;
            Reset(std::min(side * 2, largestSide));
            ++atlasGeneration;
        }
    }

    Glyph Add(const FT_GlyphSlotRec& slot) {
        const int width = static_cast<int>(slot.bitmap.width), height = static_cast<int>(slot.bitmap.rows);
        if (width == 0 || height == 0 || std::max(width, height) > largestSide / 2) return {};
        MakeRoom(width, height);

        const auto pixels = texture->EditPixels();
        for (int row = 0; row < height; ++row) {
            const unsigned char* from = slot.bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot.bitmap.pitch;
            // The bitmap starts with its top row, the texture with its bottom one, so rows are
            // written in reverse.
            ByteColor* to = &pixels[static_cast<std::size_t>(y + height - 1 - row) * texture->GetWidth() + x];
            for (int column = 0; column < width; ++column) to[column].a = from[column];
        }
        const auto rectAt = [&](int left, int bottom) {
            return Rect{static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(width),
                        static_cast<float>(height)};
        };
        rowHeight = std::max(rowHeight, height);
        // A bitmap_top of 20 and a height of 25 put the bottom at -5, below the baseline. The
        // exchange uses the old x and moves it past the glyph and its gap.
        return {rectAt(slot.bitmap_left, slot.bitmap_top - height), rectAt(std::exchange(x, x + width + gap), y)};
    }

    Ref<Texture> texture;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    int x = 0, y = 0, rowHeight = 0;
};

Font::Font() = default;
Font::~Font() = default;

Font& Font::BuiltIn() {
    static Ref<Font> font;
    // Made again if something has destroyed it.
    if (!font) {
        font = Create<Font>();
        font->SetName("font");
    }
    return *font;
}

bool Font::Load(std::string bytes) {
    auto loaded = std::make_shared<Face>();
    // Stored before the face is opened, because FreeType reads from this memory later. Until the
    // checks pass, the font's own face is untouched.
    loaded->bytes = std::move(bytes);
    if (FT_New_Memory_Face(Lasting<Library>().handle, reinterpret_cast<const FT_Byte*>(loaded->bytes.data()),
                           static_cast<FT_Long>(loaded->bytes.size()), 0, &loaded->handle) != 0 ||
        !FT_IS_SCALABLE(loaded->handle) || loaded->handle->units_per_EM == 0)
        return false;
    face = std::move(loaded);
    // The glyphs drawn so far came from the old typeface.
    Dismantle();
    return true;
}

Font::Face* Font::FaceFor(char32_t character) const {
    // Index 0 is FreeType's answer for a character the face lacks.
    return face && FT_Get_Char_Index(face->handle, character) != 0 ? face.get() : Face::System();
}

float Font::GetAdvance(char32_t character, float size) const {
    Face* source = character < U' ' ? nullptr : FaceFor(character);
    return source ? source->AdvanceOf(character) * size : 0;
}

float Font::GetAscent(float size) const {
    const Face* source = face ? face.get() : Face::System();
    return source ? source->ToEms(source->handle->ascender) * size : size;
}

float Font::GetLineHeight(float size) const {
    const Face* source = face ? face.get() : Face::System();
    return source ? source->ToEms(source->handle->height) * size : size;
}

Glyph Font::GetGlyph(char32_t character, int size, bool bold) {
    GetTexture();
    size = Clamp(size, 1, largestGlyph);
    // The character fills the upper 32 bits, the size starts at bit 1 and bold is bit 0: at size
    // 20, bold gives 41 in the lower half and plain gives 40.
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint64_t>(size) << 1 | (bold ? 1 : 0);
    if (const auto found = atlas->glyphs.find(key); found != atlas->glyphs.end()) return found->second;

    const Face* source = character < U' ' ? nullptr : FaceFor(character);
    const FT_GlyphSlotRec* slot = source ? source->Render(character, size, bold) : nullptr;
    const Glyph glyph = slot ? atlas->Add(*slot) : Glyph{};
    // Stored after Add, which may empty the map to make room. Blanks and failures are stored too,
    // so they are not rendered again.
    return atlas->glyphs[key] = glyph;
}

Texture& Font::GetTexture() {
    // Others can reach the texture, and may have destroyed it or dropped its pixels.
    if (atlas && (!atlas->texture || atlas->texture->Pixels().empty())) Dismantle();
    if (!atlas) atlas = std::make_unique<Atlas>();
    return *atlas->texture;
}

std::uint32_t Font::GetAtlasGeneration() { return atlasGeneration; }

Object& Font::Clone() const {
    Font& copy = Create<Font>();
    copy.SetName(GetName() + "(Clone)");
    // The typeface and its cached advances are shared, while the copy draws into an atlas of its
    // own.
    copy.face = face;
    return copy;
}

void Font::Dismantle() {
    if (!atlas) return;
    Destroy(atlas->texture);
    atlas.reset();
    ++atlasGeneration;
}

}  // namespace Engine
