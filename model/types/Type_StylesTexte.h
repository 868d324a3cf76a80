// The alignment and the font styles of a text, as the web-publication
// settings store them (model/publication/HttpChaine.h), with the ordinals
// the product's other programs give them.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "foundation/object/TypeInfo.h"

enum TAlignment : uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// Bit 0 bold, 1 italic, 2 underline, 3 strike-out.
enum TFontStyle : uint8_t { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };
BOOST_DESCRIBE_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TypeEnsemble<TFontStyle>;
static_assert(sizeof(TFontStyles) == 1);
