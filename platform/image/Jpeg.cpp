// The one file that sees libjpeg's header. libjpeg reports errors by
// calling error_exit, which must not return: ours jumps back to the call
// (setjmp), whose state lives in a structure the jump does not disturb.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/image/Image.h"
#include "platform/canvas/LittleEndian.h"
#include "platform/image/Bibliotheque.h"

namespace plat {

namespace {

// The libjpeg calls of both directions go through these pointers. They are null when Erreur is
// set, so a caller must test Erreur before using one.
struct Fonctions {
// One list produces both the fields and their lookup, so a function added here is declared and
// resolved together.
#define ZV_JPEG_FONCTIONS(X)                                                                                  \
  X(jpeg_std_error) X(jpeg_CreateDecompress) X(jpeg_mem_src) X(jpeg_read_header) X(jpeg_start_decompress)     \
  X(jpeg_read_scanlines) X(jpeg_finish_decompress) X(jpeg_destroy_decompress) X(jpeg_CreateCompress)          \
  X(jpeg_mem_dest) X(jpeg_set_defaults) X(jpeg_set_quality) X(jpeg_start_compress) X(jpeg_write_scanlines)    \
  X(jpeg_finish_compress) X(jpeg_destroy_compress)
// The pointer type comes from the header's own declaration, so a call with wrong arguments does
// not compile.
#define ZV_CHAMP(f) decltype(&::f) f = nullptr;
  ZV_JPEG_FONCTIONS(ZV_CHAMP)
#undef ZV_CHAMP
  std::string Erreur;
};

const Fonctions& Jpeg() {
  // Both statics are set up once, on the first call, even with several threads. A failure to open
  // is kept as well: later calls return the same Erreur without another try.
  static LazyLibrary bibliotheque("libjpeg.so.62");
  static const Fonctions f = OpenFunctions<Fonctions>(bibliotheque, [](LazyLibrary& b, Fonctions& r) {
#define ZV_RESOUDRE(f) r.f = b.Function<decltype(&::f)>(ZV_NOM_SYMBOLE(f));
    ZV_JPEG_FONCTIONS(ZV_RESOUDRE)
#undef ZV_RESOUDRE
  });
  return f;
}

// Gestion must stay the first member: libjpeg hands back only a pointer to it, and the two
// handlers cast that pointer to the whole structure.
struct Erreurs {
  jpeg_error_mgr Gestion;
  std::jmp_buf Retour;
  char Message[JMSG_LENGTH_MAX];
};

void Sortir(j_common_ptr c) {
  auto* e = reinterpret_cast<Erreurs*>(c->err);
  // The text is formatted before the jump, while the library's state still describes the error.
  e->Gestion.format_message(c, e->Message);
  std::longjmp(e->Retour, 1);
}

// A warning (a file cut short, a damaged segment) is kept: such a picture
// is refused.
void Noter(j_common_ptr c) {
  auto* e = reinterpret_cast<Erreurs*>(c->err);
  e->Gestion.format_message(c, e->Message);
}

// Everything a read keeps across the jump.
struct Lecture {
  // Zeroed at the start, so destroying it is harmless even when creation itself fails.
  jpeg_decompress_struct Info{};
  Erreurs Err{};
  std::vector<uint8_t> Ligne;
  Bitmap Pixels;
  std::string Refus;
};

using le::Refuse;

// Reads into l; false with l->Refus. No object with a destructor lives in
// this frame: the jump back may come from any libjpeg call.
bool Decoder(const Fonctions& f, Lecture* l, std::string_view bytes, size_t maxPixels) {
  // jpeg_std_error fills in the default handlers, so ours must be set after it. The error manager
  // must also be in place before jpeg_CreateDecompress, which can already report an error.
  l->Info.err = f.jpeg_std_error(&l->Err.Gestion);
  l->Err.Gestion.error_exit = Sortir;
  l->Err.Gestion.output_message = Noter;
  // Zero on the first pass; a later error comes back here with 1. Setting it before the first call
  // that can fail gives Sortir a valid place to jump to.
  if (setjmp(l->Err.Retour)) {
    l->Refus = std::string("damaged JPEG file: ") + l->Err.Message;
    f.jpeg_destroy_decompress(&l->Info);
    return false;
  }
  f.jpeg_CreateDecompress(&l->Info, JPEG_LIB_VERSION, sizeof(jpeg_decompress_struct));
  // Only possible after creation, which makes the memory manager. The ceiling of 256 MiB is for
  // libjpeg's own working memory, not for the Bitmap.
  l->Info.mem->max_memory_to_use = 256L << 20;
  f.jpeg_mem_src(&l->Info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  f.jpeg_read_header(&l->Info, TRUE);
  // The header alone gives the size, so an oversized picture is refused before decompression
  // starts and before the Bitmap is allocated.
  const uint64_t w = l->Info.image_width, h = l->Info.image_height;
  if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide || w * h > maxPixels) {
    l->Refus = "JPEG picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels: larger than allowed";
    f.jpeg_destroy_decompress(&l->Info);
    return false;
  }
  // Must stand between the two calls: reading the header chooses a default colour space, and
  // starting fixes it. Grey pictures thus also arrive as three bytes a pixel.
  l->Info.out_color_space = JCS_RGB;
  f.jpeg_start_decompress(&l->Info);
  l->Pixels = Bitmap(static_cast<int32_t>(w), static_cast<int32_t>(h));
  l->Ligne.resize(static_cast<size_t>(l->Info.output_width) * 3);
  while (l->Info.output_scanline < l->Info.output_height) {
    JSAMPROW ligne = l->Ligne.data();
    const auto y = static_cast<int32_t>(l->Info.output_scanline);
    // Leaving on a row not delivered avoids an endless loop; jpeg_finish_decompress then reports
    // the missing rows as an error, which ends in the refusal above.
    if (f.jpeg_read_scanlines(&l->Info, &ligne, 1) != 1) break;
    for (uint32_t x = 0; x < l->Info.output_width; ++x) {
      const uint8_t* p = &l->Ligne[3 * x];
      l->Pixels.SetPixel(static_cast<int32_t>(x), y, Color{p[0]} | Color{p[1]} << 8 | Color{p[2]} << 16);
    }
  }
  f.jpeg_finish_decompress(&l->Info);
  f.jpeg_destroy_decompress(&l->Info);
  // libjpeg fills in missing data and carries on after a warning, so only this count tells a
  // truncated picture from a whole one. Message holds the text kept by Noter.
  if (l->Err.Gestion.num_warnings > 0) {
    l->Refus = std::string("damaged JPEG file: ") + l->Err.Message;
    return false;
  }
  return true;
}

struct Ecriture {
  jpeg_compress_struct Info{};
  Erreurs Err{};
  // Null with size 0 makes jpeg_mem_dest allocate the buffer itself. Its release is left to the
  // caller, here WriteJpeg.
  unsigned char* Tampon = nullptr;
  unsigned long Taille = 0;
  std::vector<uint8_t> Ligne;
};

bool Encoder(const Fonctions& f, Ecriture* e, const Bitmap& b, int quality) {
  e->Info.err = f.jpeg_std_error(&e->Err.Gestion);
  e->Err.Gestion.error_exit = Sortir;
  e->Err.Gestion.output_message = Noter;
  if (setjmp(e->Err.Retour)) {
    f.jpeg_destroy_compress(&e->Info);
    return false;
  }
  f.jpeg_CreateCompress(&e->Info, JPEG_LIB_VERSION, sizeof(jpeg_compress_struct));
  f.jpeg_mem_dest(&e->Info, &e->Tampon, &e->Taille);
  // Size, components and colour space must be known before jpeg_set_defaults, which derives the
  // other settings from them; the quality then replaces the default tables.
  e->Info.image_width = static_cast<JDIMENSION>(b.Width());
  e->Info.image_height = static_cast<JDIMENSION>(b.Height());
  e->Info.input_components = 3;
  e->Info.in_color_space = JCS_RGB;
  f.jpeg_set_defaults(&e->Info);
  f.jpeg_set_quality(&e->Info, quality, TRUE);
  f.jpeg_start_compress(&e->Info, TRUE);
  e->Ligne.resize(static_cast<size_t>(b.Width()) * 3);
  // next_scanline is advanced by jpeg_write_scanlines, so the loop has no counter of its own.
  while (e->Info.next_scanline < e->Info.image_height) {
    const auto y = static_cast<int32_t>(e->Info.next_scanline);
    for (int32_t x = 0; x < b.Width(); ++x) {
      const Color c = b.Pixel(x, y);
      // Red is the low byte of Color and comes first in the row: 0x3080C0 is written as C0, 80,
      // 30.
      e->Ligne[3 * static_cast<size_t>(x)] = static_cast<uint8_t>(c);
      e->Ligne[3 * static_cast<size_t>(x) + 1] = static_cast<uint8_t>(c >> 8);
      e->Ligne[3 * static_cast<size_t>(x) + 2] = static_cast<uint8_t>(c >> 16);
    }
    JSAMPROW ligne = e->Ligne.data();
    f.jpeg_write_scanlines(&e->Info, &ligne, 1);
  }
  f.jpeg_finish_compress(&e->Info);
  f.jpeg_destroy_compress(&e->Info);
  return true;
}

}  // namespace

bool ReadJpeg(std::string_view bytes, Bitmap& out, size_t maxPixels, std::string* error) {
  const Fonctions& f = Jpeg();
  if (!f.Erreur.empty()) return Refuse(error, f.Erreur);
  // The start marker and the first byte of the next one; other formats, and empty input, are
  // turned away before libjpeg sees them.
  if (bytes.size() < 3 || bytes.substr(0, 3) != "\xFF\xD8\xFF") return Refuse(error, "not a JPEG file");
  // Held in this frame, which the jump does not leave, so the row, the picture and the reason are
  // released normally after an error.
  auto l = std::make_unique<Lecture>();
  if (!Decoder(f, l.get(), bytes, maxPixels)) return Refuse(error, l->Refus);
  // Reached only after a complete decode, so a refusal leaves out untouched.
  out = std::move(l->Pixels);
  return true;
}

std::string WriteJpeg(const Bitmap& picture, int quality) {
  const Fonctions& f = Jpeg();
  // An empty string is the only sign of failure: a missing library, an empty picture and an
  // encoding error look the same to the caller.
  if (!f.Erreur.empty() || picture.Empty()) return {};
  auto e = std::make_unique<Ecriture>();
  const bool ok = Encoder(f, e.get(), picture, quality);
  std::string out;
  // The buffer's final address and size are set by jpeg_finish_compress, so they are used only
  // when Encoder succeeded.
  if (ok && e->Tampon) out.assign(reinterpret_cast<const char*>(e->Tampon), e->Taille);
  std::free(e->Tampon);
  return out;
}

}  // namespace plat
