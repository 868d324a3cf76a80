// The tag-length-value form of a property tree: the binary file form of the
// per-user settings, the user parameter files, the print definitions and the
// column settings.
//
// A tree is one block: the six ASCII bytes "TLVtlv", a signed 32-bit count
// of direct entries, then the entries in the tree's order. An entry is its
// name (signed 32-bit byte length, at least 1, then UTF-8), a tag byte (the
// value kind's ordinal), a signed 32-bit size of the value and the value;
// a sub-tree (tag 6) has no size field, its value is a nested block. All
// integers are little-endian:
//   0 Integer 4 | 1 Cardinal 4 | 2 Int64 8 | 3 Extended 10 (x87) |
//   4 String UTF-8, any length | 5 Boolean 1 | 6 sub-tree | 7 Set 32 |
//   8 Blob, any length | 9 TDateTime 8 (double)
// Reading skips a fixed-size value stored with another size, and skips and
// counts an entry of an unknown tag (10..255). Every size read is checked
// against the bytes the stream still holds before anything is allocated.
//
// The stream belongs to the caller (a file or a memory block); the saver
// reads and writes from its current position. Errors of the form are
// EExceptionSauvegardeurTLV; a stream that ends in the middle of a field, or
// a size beyond what the stream still holds, raises the stream's EReadError;
// a failed read leaves the tree with the entries read before the failure.
//
// Thread contract: none; a saver and its stream are used by one thread.
#pragma once

#include <cstdint>

#include "foundation/props/TSauvegardeur.h"
#include "foundation/serial/Streams.h"

class TSauvegardeurTLV : public TSauvegardeur {
 public:
  explicit TSauvegardeurTLV(TStream* AStream) : FSTream(AStream) {}

  // Empties AProps and reads one tree block into it; answers the number of
  // entries skipped for an unknown tag, nested blocks included.
  int32_t Lire(TProprietes* AProps) override;
  // Writes AProps as one tree block; nothing for nil.
  void Ecrire(TProprietes* AProps) override;
  // Puts the stream's position back to 0.
  void Rewind() override;

  static void EcrireTLV(TProprietes* AProps, TStream* AStream);
  static int32_t LireTLV(TProprietes* AProps, TStream* AStream);
  static int32_t MettreAJourTLV(TProprietes* APropsRef, TStream* AStream, TProprietes* APropsInconnues);

 private:
  TStream* FSTream;
};
