// The text formatter: every value written as readable text.
//
// `TCustomFormateurTexte` writes each typed value as one text item in the
// formatter's encoding (no byte-order mark): Booleans as "true"/"false",
// integers in decimal, floating values in the general form with 15
// significant digits and "." whatever the locale, dates as
// "yyyy-mm-ddThh:nn:ss", texts unchanged, GUIDs in the registry form. A
// header text goes in front of the first item written on a stream at
// position 0. `TFormateurTexte` puts each item on its own line (CR LF), with
// an indentation that follows the nesting of named blocks: this is how text
// files are written line by line.
//
// The format has no reader: reading one text item reads nothing, so the
// typed reads see the empty text and raise their conversion errors (texts
// read as empty, dates as 0).
//
// Thread contract: one formatter, one stream, one thread at a time.
#pragma once

#include "foundation/serial/Formatter.h"

class TCustomFormateurTexte : public TCustomFormatter {
 public:
  TCustomFormateurTexte(TEncoding AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                        const Chaine& AEntete, IInterface* AConteneur = nullptr);
  std::u16string_view ClassName() const override { return u"TCustomFormateurTexte"; }

  // Writes one text item: nothing for an empty text (0); else the header
  // first when the stream is at position 0, then the encoded text. Answers
  // the byte count; a short write answers -1, or raises the stream write
  // error in the exception mode.
  virtual int EcrireTexte(const Chaine& AText);
  // Reads nothing: AText empty, 0.
  virtual int LireTexte(Chaine& AText);

  using TCustomFormatter::Read;
  using TCustomFormatter::Write;
  ZV_OPERATIONS_TYPEES_FORMATTER

  // Enumerations as their value's name, sets as "[Nom1,Nom2]" (writing
  // only), then the kinds of every formatter.
  int PrmWrite(const void* AValeur, PTypeInfo APtrTypeInfo) override;
  int PrmRead(void* AValeur, PTypeInfo APtrTypeInfo) override;

  int WriteStartingBlock(const Chaine& ANom) override { return 0; }
  int ReadStartingBlock(const Chaine& ANom) override { return 0; }
  int WriteEndingBlock() override { return 0; }
  int ReadEndingBlock() override { return 0; }

  const Chaine& Entete() const { return FEntete; }

 private:
  // Reads a text and checks it as a signed 64-bit decimal within the bounds.
  int LireEntier(int64_t AMin, int64_t AMax, int64_t& AValeur);
  int LireReel(long double& AValeur);

  Chaine FEntete;
};

class TFormateurTexte : public TCustomFormateurTexte {
 public:
  TFormateurTexte(TEncoding AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                  const Chaine& AEntete, const Chaine& AIndentation);
  std::u16string_view ClassName() const override { return u"TFormateurTexte"; }

  // The item as a line: current indentation, text, CR LF.
  int EcrireTexte(const Chaine& AText) override;
  // The name as a line, then one level deeper.
  int WriteStartingBlock(const Chaine& ANom) override;
  int ReadStartingBlock(const Chaine& ANom) override;
  // One level up (never below none); nothing written.
  int WriteEndingBlock() override;
  int ReadEndingBlock() override;

  const Chaine& IndentationCourante() const { return FIndentationCourante; }

 private:
  Chaine FIndentation;
  Chaine FIndentationCourante;
};
