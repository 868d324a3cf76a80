/*
 * Builds successive names for a copy: Initialiser stores the name, the marker and the limits and
 * resets the try counter, then each call of NomSuivant advances that counter and composes a new
 * suffix.
 */
#include "rules/SupDuplication.h"

#include "app/translation/Traduction.h"
#include "platform/text/Numbers.h"

void TNomCopie::Initialiser(const Chaine& ANomOrigine, const Chaine& ANomRepertoire, bool ASansMarque,
                            int32_t ANombreMaxEssai, int32_t ATailleMaxi, const Chaine& ANomExtension) {
  FNomOrigine = ANomOrigine;
  FNomRepertoire = ANomRepertoire;
  FNomExtension = ANomExtension;
  FNombreMaxEssai = ANombreMaxEssai;
  FTailleMaxi = ATailleMaxi;
  FEssai = 0;
  FChaineCopie = ASansMarque ? Chaine() : u" - " + Traduction(u"SupConstCopieDe") + u" ";
}

Chaine TNomCopie::NomSuivant() {
  const int32_t n = ++FEssai;
  if (FNomOrigine.empty() || FTailleMaxi < static_cast<int32_t>(FChaineCopie.size()) + 4) return Chaine();
  Chaine suite;
  if (FChaineCopie.empty())
    suite = u" (" + plat::IntToStr(n) + u")";
  else if (n == 1)
    suite = FChaineCopie;
  else
    suite = FChaineCopie + u" (" + plat::IntToStr(n) + u")";
  Chaine origine = FNomOrigine;
  const int64_t exces = static_cast<int64_t>(origine.size() + suite.size()) - FTailleMaxi;
  // The name gives way, not the suffix: with a limit of 10, "Mathematics" and " (1)" are 5
  // characters too long, so the result is "Mathem (1)".
  if (exces > 0 && exces <= static_cast<int64_t>(origine.size())) origine.resize(origine.size() - static_cast<size_t>(exces));
  Chaine nom = origine + suite;
  const size_t debut = nom.find_first_not_of(u' ');
  if (debut == Chaine::npos) return Chaine();
  return nom.substr(debut, nom.find_last_not_of(u' ') - debut + 1);
}
