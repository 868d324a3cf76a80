// One hive of the settings store: a tree of keys holding named values, kept
// in one text file.
//
// A key is a path whose parts are separated by '\' ("Software\Morvane\...");
// parts and value names are compared without regard to case and keep the
// case they were first written with. A value is a text or a 32-bit integer.
// A key exists when it, or a key below it, was created; the empty path is
// the hive's root and always exists.
//
// The file is read once and kept; each operation checks, on the open file,
// that it is still the version read (another process may have replaced it)
// and reads it again only then. A change locks the hive (a lock file beside
// it), takes the current version, and replaces the file as a whole (written
// beside it, then renamed), so a reader never sees half a file. The
// per-user hive and its folder are private to the user (modes 0600 and
// 0700); the machine-wide one is readable by every user (0644 and 0755).
// Reading n values costs O(n log n).
//
// File form, one key per section:
//     [Software\Morvane\ZENTAVIO\8.0\Session]
//     "Base 1"="/home/u/bases/lycee.zv"
//     "Port"=dword:00001f90
// Inside quotes, \\ \" \n and \r stand for those characters. A line that
// does not read (a comment, a "hex:" value, other spacing) is ignored, and
// kept byte for byte when the file is rewritten: a change rewrites only the
// line of the value changed, adds one line after the key's last value, or
// takes out the sections of a deleted key; writing a value that is already
// there changes nothing.
//
// The hive, its folder and its lock are opened as app/system/FichiersSurs.h
// says: never through a link, never blocking on a FIFO; a hive or folder that
// is not a regular file or folder, that other users may write, or that is
// owned by another user than the process's (or root), is refused and logged:
// the hive then has nothing and refuses every change. A hive that is not
// text (a NUL byte, bytes that are not UTF-8) or larger than the size cap is
// damaged: it is moved aside ("<file>.bak"), logged, and the hive starts
// empty.
//
// Thread contract: an instance is used by one thread; distinct instances on
// the same file, in this or other processes, are safe.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/text/Text.h"

struct TValeurRegistre {
  enum TypeValeur { Texte, Entier };
  TypeValeur Type = Texte;
  Chaine ValeurTexte;
  int32_t ValeurEntiere = 0;
};

class TRucheRegistre {
 public:
  // `AFichier` empty: a hive that has nothing and refuses every change.
  TRucheRegistre(Chaine AFichier, bool APrivee);

  const Chaine& Fichier() const { return FFichier; }

  bool CleExiste(const Chaine& ACle) const;
  // Creates the key (and those above it); true when it exists afterwards.
  bool CreerCle(const Chaine& ACle) const;
  // The value, or nothing when the key or the value is missing.
  std::optional<TValeurRegistre> LireValeur(const Chaine& ACle, const Chaine& ANom) const;
  // Creates the key when needed and stores the value; false when the file
  // could not be written.
  bool EcrireValeur(const Chaine& ACle, const Chaine& ANom, const TValeurRegistre& AValeur) const;
  // Deletes the key `ACle\ANom` with everything below it; true when it is
  // gone afterwards.
  bool SupprimerCle(const Chaine& ACle, const Chaine& ANom) const;

 private:
  Chaine FFichier;
  bool FPrivee;
};
