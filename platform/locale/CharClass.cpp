#include "platform/locale/CharClass.h"

#include <unicode/uchar.h>
#include <unicode/uvernum.h>

#include "platform/system/LazyLibrary.h"

namespace plat {
namespace {

// ICU's character classes, opened on the first character beyond ASCII.
using TIsAlnum = decltype(&::u_isalnum);

TIsAlnum IcuIsAlnum() {
  static const TIsAlnum f = []() -> TIsAlnum {
    static LazyLibrary bibliotheque("libicui18n.so." U_ICU_VERSION_SHORT);
    try {
      return bibliotheque.Function<TIsAlnum>(ZV_NOM_SYMBOLE(u_isalnum));
    } catch (const LibraryError&) {
      return nullptr;
    }
  }();
  return f;
}

}  // namespace

bool IsCharAlphaNumeric(char16_t c) {
  if (c < 0x80) return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  if (c >= 0xD800 && c < 0xE000) return false;
  const TIsAlnum f = IcuIsAlnum();
  // Without ICU: the letters of Latin-1 and Latin Extended.
  if (!f) return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
  return f(static_cast<UChar32>(c)) != 0;
}

}  // namespace plat
