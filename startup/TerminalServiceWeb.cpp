#include "startup/TerminalServiceWeb.h"

#include <unistd.h>

#include <memory>
#include <string>

#include "app/runtime/JournalEvenements.h"

namespace {
TSortieTerminal GSortie;

void Journaliser(TypeLigneTerminal AGenre, const Chaine& ALigne) {
  if (AGenre == LT_Progression || AGenre == LT_Secrete) return;
  TSingletonJournalEvenements::AjoutEvenement(u"Application", AGenre == LT_Erreur ? PrioriteErreur() : PrioriteInfo(),
                                              u"Service web", ALigne, 1);
}
}  // namespace

TSortieTerminal SortieTerminalFichiers(std::FILE* ASortie, std::FILE* AErreur, bool AEnPlace) {
  // A progress line is left open (no line end) until the next line.
  auto progressionOuverte = std::make_shared<bool>(false);
  return [=](TypeLigneTerminal AGenre, const Chaine& ALigne) {
    if (AGenre == LT_Journal) return;
    const std::string texte = plat::ToUtf8(ALigne);
    if (AGenre == LT_Progression) {
      if (!AEnPlace) return;
      // Back to the line's start, the text, the rest of the line cleared.
      std::fprintf(ASortie, "\r%s\x1b[K", texte.c_str());
      std::fflush(ASortie);
      *progressionOuverte = true;
      return;
    }
    if (*progressionOuverte) {
      std::fputs("\n", ASortie);
      std::fflush(ASortie);
      *progressionOuverte = false;
    }
    std::FILE* f = AGenre == LT_Erreur ? AErreur : ASortie;
    std::fprintf(f, "%s\n", texte.c_str());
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
  static const TSortieTerminal standard = SortieTerminalFichiers(stdout, stderr, isatty(STDOUT_FILENO) == 1);
  standard(AGenre, ALigne);
  Journaliser(AGenre, ALigne);
}
