// The log file of a base: the file beside the base, of the base's name with
// the extension ".LOG", into which the verification service writes its
// repair reports.
//
// The file is never created here: whoever wants the reports makes it. It is
// opened for reading and writing under an exclusive advisory lock (flock,
// taken without waiting), so a second writer is refused instead of mixing
// its text into another's; programs that do not take the lock are not kept
// out. Each text goes at the end of the file, after the earlier reports,
// one 16-bit code unit per character, low byte first, as the product's
// other programs read the file.
//
// Thread contract: free functions; one open file, one thread.
#pragma once

#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "platform/text/Text.h"

// The log file's name: the base's file name with ".LOG" in place of its
// extension; for a base without file name, the program's own file name so;
// empty when neither is known.
Chaine NomFichierLog(const Chaine& ANomFichierBase);

// A formatter (UTF-8, with exceptions) that owns the open log file,
// positioned at its end: freeing it closes the file and releases the lock.
// Nil when no name can be formed. Raises EFOpenError "Impossible d'ouvrir le
// fichier "<name>"" when the file is missing or another holds its lock.
TPossede<TBinaryFormatter> OuvrirFichierLog(const Chaine& ANomFichierBase);

// Appends the text to the log file; nothing for an empty text (the file is
// not even opened). The open's error reaches the caller, nothing written.
void EcrireTexteLog(const Chaine& ATexte, const Chaine& ANomFichierBase);
