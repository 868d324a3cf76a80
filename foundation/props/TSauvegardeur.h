// The abstract saver: writes a property tree to a file form and reads one
// back. The XML saver and the tag-length-value saver derive from it.
//
// Thread contract: none; a saver is used by one thread at a time.
#pragma once

#include <cstdint>

#include "foundation/props/TProprietes.h"

class TSauvegardeur : public TObject {
 public:
  // Empties AProps and reads the file form into it; answers the number of
  // entries skipped.
  virtual int32_t Lire(TProprietes* AProps) = 0;
  virtual void Ecrire(TProprietes* AProps) = 0;
  virtual void Rewind() = 0;

  // Reads the file form into the values of an existing reference tree: the
  // reference keeps its own structure and takes the file's values for the
  // paths it already has. APropsInconnues, when given, ends holding exactly
  // the file's entries that the reference does not know. Answers what
  // `Lire` answered.
  int32_t MettreAJour(TProprietes* APropsRef, TProprietes* APropsInconnues);

  // The deepest sub-tree a reader builds: a file that nests deeper, by its
  // blocks or by the dots of its names, is refused rather than turned into
  // a tree that every recursive walk would follow to the end of the stack.
  static constexpr int32_t KProfondeurMax = 256;
  // The level at which a value stored under ANom lands, in a tree at level
  // AProfondeur (0 for the tree read): one level further per ".".
  static int32_t NiveauDuNom(int32_t AProfondeur, const Chaine& ANom);
};
