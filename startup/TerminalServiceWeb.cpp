/*
 * Writes the program's output lines, each with a kind, to the terminal and to the event journal.
 * EcrireTerminal gives a line to the output set by DefinirSortieTerminal; with none set, it uses a
 * standard output and then Journaliser, so an output that is set replaces both. SecretsAffichables
 * decides whether secrets may be shown, unless a value has been forced.
 */
#include "startup/TerminalServiceWeb.h"

#include <unistd.h>

#include <memory>
#include <string>

#include "app/runtime/JournalEvenements.h"
#include "platform/system/ServiceManager.h"
#include "startup/ServiceNTMorvane.h"

namespace {
TSortieTerminal GSortie;
std::optional<bool> GSecretsAffichables;

void Journaliser(TypeLigneTerminal AGenre, const Chaine& ALigne) {
  // Progress is only momentary, and secret lines must not be kept in the journal.
  if (AGenre == LT_Progression || AGenre == LT_Secrete) return;
  const Chaine priorite = AGenre == LT_Erreur          ? PrioriteErreur()
                          : AGenre == LT_Avertissement ? PrioriteWarning()
                                                       : PrioriteInfo();
  TSingletonJournalEvenements::AjoutEvenement(u"Application", priorite, u"Service web", ALigne, 1);
}

}  // namespace

const char* PrioriteJournal(TypeLigneTerminal AGenre) {
  // systemd's journal reads a leading "<n>" as the line's priority: 3 is error, 4 warning, 6
  // information.
  switch (AGenre) {
    case LT_Erreur:
      return "<3>";
    case LT_Avertissement:
      return "<4>";
    default:
      return "<6>";
  }
}

TSortieTerminal SortieTerminalFichiers(std::FILE* ASortie, std::FILE* AErreur, bool AEnPlace) {
  TypeFichiersTerminal f;
  f.Sortie = ASortie;
  f.Erreur = AErreur;
  f.EnPlace = AEnPlace;
  return SortieTerminalFichiers(f);
}

TSortieTerminal SortieTerminalFichiers(const TypeFichiersTerminal& AFichiers) {
  // A progress line is left open (no line end) until the next line.
  auto progressionOuverte = std::make_shared<bool>(false);
  // The settings are copied, while the shared pointer gives copies of this output a single
  // open-line flag.
  return [=](TypeLigneTerminal AGenre, const Chaine& ALigne) {
    if (AGenre == LT_Journal) return;
    const std::string texte = plat::ToUtf8(ALigne);
    if (AGenre == LT_Progression) {
      if (!AFichiers.EnPlace) return;
      // Back to the line's start, the text, the rest of the line cleared.
      std::fprintf(AFichiers.Sortie, "\r%s\x1b[K", texte.c_str());
      std::fflush(AFichiers.Sortie);
      *progressionOuverte = true;
      return;
    }
    if (*progressionOuverte) {
      // The open line is ended on Sortie, where it was written, even when the next line goes to
      // Erreur.
      std::fputs("\n", AFichiers.Sortie);
      std::fflush(AFichiers.Sortie);
      *progressionOuverte = false;
    }
    const bool erreur = AGenre == LT_Erreur || AGenre == LT_Avertissement;
    std::FILE* f = erreur ? AFichiers.Erreur : AFichiers.Sortie;
    const bool priorite = erreur ? AFichiers.PrioritesErreur : AFichiers.PrioritesSortie;
    std::fprintf(f, "%s%s\n", priorite ? PrioriteJournal(AGenre) : "", texte.c_str());
    std::fflush(f);
  };
}

TSortieTerminal DefinirSortieTerminal(TSortieTerminal ASortie) {
  TSortieTerminal ancienne = std::move(GSortie);
  GSortie = std::move(ASortie);
  return ancienne;
}

void EcrireTerminal(TypeLigneTerminal AGenre, const Chaine& ALigne) {
  if (GSortie) return GSortie(AGenre, ALigne);
  // Built once, on first use, so a later redirection of the streams does not change it.
  static const TSortieTerminal standard = [] {
    TypeFichiersTerminal f;
    f.EnPlace = isatty(STDOUT_FILENO) == 1;
    f.PrioritesSortie = plat::IsJournalStream(STDOUT_FILENO);
    f.PrioritesErreur = plat::IsJournalStream(STDERR_FILENO);
    return SortieTerminalFichiers(f);
  }();
  standard(AGenre, ALigne);
  Journaliser(AGenre, ALigne);
}

bool SecretsAffichables() {
  if (GSecretsAffichables) return *GSecretsAffichables;
  return isatty(STDOUT_FILENO) == 1 && !ServiceNTMorvane().EstLance();
}

void DefinirSecretsAffichables(std::optional<bool> AValeur) { GSecretsAffichables = AValeur; }
