/*
 * Reads the families of older bases into the current article, turning records without ident or
 * unique name into ones that have both. ConvertirAncien looks each name up among the families
 * already held and asks NomCopieSuivant for another while it is taken, so the result depends on
 * reading order.
 */
#include "nettables/NetTableZV_FamilleAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetFamilleAvant8_0_0);
ZV_TYPEINFO(TypeNetFamilleAvant7_0_0);

constinit const TClasseAbstraite<> TNetFamilleAvant8_0_0::Classe{u"TNetFamilleAvant8_0_0", &TNetFamille::Classe};
constinit const TClasseAbstraite<> TNetFamilleAvant7_0_0::Classe{u"TNetFamilleAvant7_0_0", &TNetFamille::Classe};

namespace {
constexpr int32_t KTailleNomFamille = 30;
constexpr int32_t KEssaisNomFamille = 100;

Chaine SansBlancsAutour(const Chaine& ATexte) {
  size_t debut = 0, fin = ATexte.size();
  while (debut < fin && ATexte[debut] == u' ') ++debut;
  while (fin > debut && ATexte[fin - 1] == u' ') --fin;
  return ATexte.substr(debut, fin - debut);
}
}  // namespace

Chaine NomCopieSuivant(const Chaine& AOrigine, int32_t AEssai, int32_t ATailleMaxi) {
  if (AOrigine.empty() || ATailleMaxi < 4) return {};
  const std::string n = std::to_string(AEssai);
  const Chaine compteur = u" (" + Chaine(n.begin(), n.end()) + u")";
  Chaine origine = AOrigine;
  const size_t taille = origine.size() + compteur.size();
  if (taille > static_cast<size_t>(ATailleMaxi)) {
    const size_t exces = taille - static_cast<size_t>(ATailleMaxi);
    // A counter longer than the room leaves the origin whole, since the subtraction would wrap:
    // "AB", 100, 4 has an excess of 4 for 2 characters and gives "AB (100)".
    if (exces <= origine.size()) origine.resize(origine.size() - exces);
  }
  return SansBlancsAutour(origine + compteur);
}

void TNetFamilleAvant7_0_0::ConvertirAncien(const TypeNetFamilleAvant7_0_0& AAncien, TypeNetFamille& ACourant,
                                            TRef<IErreur>&) {
  auto* familles = static_cast<TXiFamille*>(FXi);
  ACourant.Ident = FXi->GetIdentValide();
  ACourant.Genres = TypeGenresFamilles{AAncien.Genre};
  const Chaine nom = AAncien.Nom.EnChaine();
  Chaine candidat = nom;
  // Each candidate is rebuilt from the old name, so counters never pile up as "Maths (1) (2)".
  for (int32_t essai = 1; essai <= KEssaisNomFamille && familles->NumeroArticleDeNom(candidat) != 0; ++essai)
    candidat = NomCopieSuivant(nom, essai, KTailleNomFamille);
  ACourant.Nom = candidat;
}
