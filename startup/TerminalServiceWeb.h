// What the program tells whoever started it: the loading of the base, the
// address it serves and its WSDL's, and, when it cannot start, one line why.
//
// Where the lines go: the standard output, always, one line each, flushed
// at once, so that a script that starts the program can read its address;
// the line why a start failed goes to the standard error. The loading
// progress is one line rewritten in place, and only on a terminal: written
// to a file or a pipe it would be noise, and the line that ends the loading
// says what was read. Every line but the progress and the lines with a
// secret is also kept in the event journal (category "Application"), where
// a program started as a service leaves its traces; a line with a secret
// (the demonstration credentials) is written only to a terminal that
// someone watches (`SecretsAffichables`), and the journal keeps a line of
// its own in its place, which never holds the secret. When the service
// manager connected a stream to the system journal ($JOURNAL_STREAM), each
// line written there starts with its priority: "<3>" a failure, "<4>" a
// failure the program will try again, "<6>" information.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>

#include "platform/text/Text.h"

enum TypeLigneTerminal : uint8_t {
  LT_Information,    // a line of what the program does
  LT_Progression,    // the loading under way: replaces the previous progress
  LT_Erreur,         // why the start failed, or why the program cannot serve
  LT_Secrete,        // a line with a secret: the terminal only, never the journal
  LT_Journal,        // the journal only: what stands for a line with a secret
  LT_Avertissement,  // a failure the program will try again (standard error)
};

using TSortieTerminal = std::function<void(TypeLigneTerminal AGenre, const Chaine& ALigne)>;

// Where each file of the output goes.
struct TypeFichiersTerminal {
  std::FILE* Sortie = stdout;
  std::FILE* Erreur = stderr;
  bool EnPlace = false;           // the progress is rewritten in place (a terminal)
  bool PrioritesSortie = false;   // each line of `Sortie` starts with its journal priority
  bool PrioritesErreur = false;   // the same for `Erreur`
};

// The output over those two files; AEnPlace: the progress is rewritten in
// place (a terminal), otherwise it is left out.
TSortieTerminal SortieTerminalFichiers(std::FILE* ASortie, std::FILE* AErreur, bool AEnPlace);
TSortieTerminal SortieTerminalFichiers(const TypeFichiersTerminal& AFichiers);
// Replaces the process's output (empty: the standard output and error, the
// progress in place when the standard output is a terminal, priorities on
// the streams of the system journal, and the event journal); answers the
// previous one.
TSortieTerminal DefinirSortieTerminal(TSortieTerminal ASortie);
void EcrireTerminal(TypeLigneTerminal AGenre, const Chaine& ALigne);

// The priority a line of that kind starts with on a stream of the system
// journal: "<3>", "<4>" or "<6>".
const char* PrioriteJournal(TypeLigneTerminal AGenre);

// A secret may be shown: the standard output is a terminal and the program
// does not run as a service. `DefinirSecretsAffichables` forces the answer
// (tests); nothing puts back the rule.
bool SecretsAffichables();
void DefinirSecretsAffichables(std::optional<bool> AValeur);
