// The one file that sees FreeType's and fontconfig's headers.
#include "platform/canvas/FreeTypeFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/system/LazyLibrary.h"

namespace plat {

namespace {

// The entry points of both libraries as pointers, typed from the headers by decltype, which names
// a function without linking to it. One list of names makes both the fields and the lookups, so a
// function added to a list gets both.
struct Fonctions {
#define ZV_FT_FONCTIONS(X)                                                                                   \
  X(FT_Init_FreeType) X(FT_Library_Version) X(FT_New_Face) X(FT_Set_Pixel_Sizes) X(FT_Load_Char) X(FT_Done_Face) \
  X(FT_Done_FreeType)
#define ZV_FC_FONCTIONS(X)                                                                                  \
  X(FcPatternCreate) X(FcPatternAddString) X(FcPatternAddInteger) X(FcConfigSubstitute) X(FcDefaultSubstitute) \
  X(FcFontMatch) X(FcPatternGetString) X(FcPatternGetInteger) X(FcPatternDestroy) X(FcInitLoadConfigAndFonts) X(FcConfigDestroy)
#define ZV_CHAMP(f) decltype(&::f) f = nullptr;
  ZV_FT_FONCTIONS(ZV_CHAMP)
  ZV_FC_FONCTIONS(ZV_CHAMP)
#undef ZV_CHAMP
  bool Ouvert = false;
};

// The initialiser of a function-local static runs once, so the libraries are tried, and a failure
// printed, once in the process. A LibraryError at any lookup resets the whole table, so Ouvert is
// true only when every pointer has been looked up.
const Fonctions& Bibliotheques() {
  static const Fonctions f = [] {
    static LazyLibrary freetype("libfreetype.so.6");
    static LazyLibrary fontconfig("libfontconfig.so.1");
    Fonctions r;
    try {
#define ZV_RESOUDRE_FT(f) r.f = freetype.Function<decltype(&::f)>(ZV_NOM_SYMBOLE(f));
#define ZV_RESOUDRE_FC(f) r.f = fontconfig.Function<decltype(&::f)>(ZV_NOM_SYMBOLE(f));
      ZV_FT_FONCTIONS(ZV_RESOUDRE_FT)
      ZV_FC_FONCTIONS(ZV_RESOUDRE_FC)
#undef ZV_RESOUDRE_FT
#undef ZV_RESOUDRE_FC
      r.Ouvert = true;
    } catch (const LibraryError& e) {
      std::fprintf(stderr, "%s: texts are measured with fixed metrics and not drawn\n", e.what());
      r = Fonctions{};
    }
    return r;
  }();
  return f;
}

}  // namespace

struct FreeTypeFont::Impl {
  struct Face {
    FT_Face Handle = nullptr;
    std::string File;
    int32_t Pixels = 0;  // the size set last
    std::unordered_map<uint64_t, int32_t> Advances;  // by pixel size and code point
  };
  const Fonctions* Fn = nullptr;
  FT_Library Library = nullptr;
  FcConfig* Config = nullptr;  // the engine's own, freed with it
  bool Failed = false;
  std::map<std::pair<Chaine, uint8_t>, Face> Faces;

  // Faces go before the library, because FT_Done_FreeType destroys the faces still open and their
  // handles would then dangle. A null Fn means nothing was opened.
  ~Impl() {
    if (!Fn) return;
    for (auto& [cle, face] : Faces)
      if (face.Handle) Fn->FT_Done_Face(face.Handle);
    if (Library) Fn->FT_Done_FreeType(Library);
    if (Config) Fn->FcConfigDestroy(Config);
  }

  bool Start() {
    if (Library) return true;
    if (Failed) return false;
    // Set before the attempt and cleared only at the end, so an early return below leaves this
    // engine failed for good and later calls neither retry nor print again.
    Failed = true;
    const Fonctions& f = Bibliotheques();
    if (!f.Ouvert) return false;
    Fn = &f;
    if (f.FT_Init_FreeType(&Library) != 0) {
      Library = nullptr;
      std::fprintf(stderr, "FreeType does not start: texts are measured with fixed metrics and not drawn\n");
      return false;
    }
    // A null result does not stop the start: fontconfig takes a null configuration as its current
    // one.
    Config = f.FcInitLoadConfigAndFonts();
    Failed = false;
    return true;
  }

  std::string Match(const Font& font) {
    FcPattern* p = Fn->FcPatternCreate();
    if (!p) return {};
    const std::string family = ToUtf8(Family(font.Name));
    Fn->FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    Fn->FcPatternAddInteger(p, FC_WEIGHT, (font.Style & kBold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    Fn->FcPatternAddInteger(p, FC_SLANT, (font.Style & kItalic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // fontconfig wants both substitutions done before FcFontMatch, which returns the nearest font,
    // not an exact one: an absent family normally still yields a file.
    Fn->FcConfigSubstitute(Config, p, FcMatchPattern);
    Fn->FcDefaultSubstitute(p);
    FcResult result = FcResultNoMatch;
    FcPattern* m = Fn->FcFontMatch(Config, p, &result);
    Fn->FcPatternDestroy(p);
    if (!m) return {};
    FcChar8* file = nullptr;
    std::string out;
    // The string belongs to m, so it is copied out before m is destroyed.
    if (Fn->FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch && file) out = reinterpret_cast<const char*>(file);
    Fn->FcPatternDestroy(m);
    return out;
  }

  // The face of the font at its pixel size; nullptr when there is none.
  Face* Sized(const Font& font, int32_t ppi) {
    if (!Start()) return nullptr;
    const uint8_t style = font.Style & (kBold | kItalic);
    // The entry is made before the file is looked for, so a font that fails leaves a null Handle
    // and is neither matched nor reported again. Size is not in the key: one face serves all
    // sizes.
    auto [it, nouveau] = Faces.try_emplace({font.Name, style});
    Face& face = it->second;
    if (nouveau) {
      face.File = Match(font);
      if (face.File.empty() || Fn->FT_New_Face(Library, face.File.c_str(), 0, &face.Handle) != 0) {
        std::fprintf(stderr, "no font file for \"%s\": its texts are measured with fixed metrics and not drawn\n",
                     ToUtf8(font.Name).c_str());
        face.Handle = nullptr;
      }
    }
    if (!face.Handle) return nullptr;
    const int32_t px = PixelHeight(font, ppi);
    // Sizes may alternate on one face, so callers go through Sized before they use Handle. If a
    // size is refused, Pixels keeps its old value and the font falls back for that call.
    if (face.Pixels != px) {
      if (Fn->FT_Set_Pixel_Sizes(face.Handle, 0, static_cast<FT_UInt>(px)) != 0) return nullptr;
      face.Pixels = px;
    }
    return &face;
  }
};

FreeTypeFont::FreeTypeFont() : impl_(std::make_unique<Impl>()) {}
FreeTypeFont::~FreeTypeFont() = default;

FreeTypeFont& FreeTypeFont::Shared() {
  static FreeTypeFont engine;
  return engine;
}

Chaine FreeTypeFont::Family(const Chaine& name) {
  if (name == u"Arial") return u"Liberation Sans";
  if (name == u"System") return u"DejaVu Sans";
  return name;
}

std::string FreeTypeFont::FontFile(const Font& font) {
  Impl::Face* face = impl_->Sized(font, 96);
  return face ? face->File : std::string();
}

std::string FreeTypeFont::Version() {
  if (!impl_->Start()) return {};
  FT_Int major = 0, minor = 0, patch = 0;
  impl_->Fn->FT_Library_Version(impl_->Library, &major, &minor, &patch);
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

FontMetrics FreeTypeFont::Metrics(const Font& font, int32_t ppi) {
  Impl::Face* face = impl_->Sized(font, ppi);
  if (!face) return FixedMetricsFont::Measuring().Metrics(font, ppi);
  const FT_Size_Metrics& m = face->Handle->size->metrics;
  // FreeType gives 64ths of a pixel, the descender negative below the baseline. Both round up: 650
  // / 64 becomes 11, and -150 / 64 a descent of 3.
  const auto ascent = static_cast<int32_t>((m.ascender + 63) >> 6), descent = static_cast<int32_t>((-m.descender + 63) >> 6);
  return {ascent + descent, ascent, descent};
}

int32_t FreeTypeFont::Advance(const Font& font, int32_t ppi, char32_t c) {
  Impl::Face* face = impl_->Sized(font, ppi);
  if (!face) return FixedMetricsFont::Measuring().Advance(font, ppi, c);
  const uint64_t key = static_cast<uint64_t>(face->Pixels) << 32 | c;
  if (auto it = face->Advances.find(key); it != face->Advances.end()) return it->second;
  // A glyph that does not load is cached as 0 wide. Otherwise the advance rounds to nearest: 416 /
  // 64 = 6.5 gives 7.
  int32_t advance = 0;
  if (impl_->Fn->FT_Load_Char(face->Handle, c, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) == 0)
    advance = static_cast<int32_t>((face->Handle->glyph->advance.x + 32) >> 6);
  face->Advances.emplace(key, advance);
  return advance;
}

void FreeTypeFont::Draw(const Font& font, int32_t ppi, int32_t x, int32_t y, std::u16string_view text,
                        const Plot& plot) {
  Impl::Face* face = impl_->Sized(font, ppi);
  if (!face) return;
  const int32_t ascent = Metrics(font, ppi).Ascent;
  ForEachCodePoint(text, [&](char32_t c) {
    // Must come before the load below: a face has one glyph slot, and an advance not yet cached
    // loads into it, which would replace the rendered bitmap.
    const int32_t advance = Advance(font, ppi, c);
    if (impl_->Fn->FT_Load_Char(face->Handle, c, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
      const FT_GlyphSlot g = face->Handle->glyph;
      const FT_Bitmap& b = g->bitmap;
      // The loops read one byte a pixel, which fits grey bitmaps; a glyph in another mode draws
      // nothing but still moves the pen. bitmap_top counts up from the baseline: y = 3, ascent 10
      // and top 8 put the first row at 5.
      if (b.pixel_mode == FT_PIXEL_MODE_GRAY)
        for (unsigned row = 0; row < b.rows; ++row)
          for (unsigned col = 0; col < b.width; ++col)
            if (const uint8_t v = b.buffer[static_cast<ptrdiff_t>(row) * b.pitch + col]; v != 0)
              plot(x + g->bitmap_left + static_cast<int32_t>(col), y + ascent - g->bitmap_top + static_cast<int32_t>(row), v);
    }
    x += advance;
  });
}

}  // namespace plat
