/*
 * Moves three groups of settings between memory and the stream as a plain run of Cardinals, with
 * no names or lengths in between. Reading and writing must therefore visit the values in one order
 * and agree on the version. The setters raise the modified flag when a value really changes, while
 * the Lire methods store straight into the fields and leave it alone. For a new course, memory
 * holds article numbers and the stream holds persistent idents, translated through the tables of
 * the base.
 */
#include "rules/parametres/ParametresUtilisateurTri.h"


#include "model/base/BaseXiZV.h"
#include "users/parametres/SectionsParametresUtilisateur.h"

namespace {

template <class E>
constexpr uint32_t NombreValeurs() {
  return NombreValeursColonneTri<E>();
}

uint32_t LireCardinal(IBinaryFormatter* AFormatter) {
  uint32_t v = 0;
  if (AFormatter->Read(v) < 0) ErreurLectureParametresUtilisateur();
  return v;
}

// Every threshold compares the four numbers.
bool AuMoins(const TypeVersion& A, uint32_t B1, uint32_t B2, uint32_t B3, uint32_t B4) {
  return !VersionInferieureAuxNumeros(A, B1, B2, B3, B4, 4);
}

// An ordinal beyond the column type keeps the column.
template <class E>
void LireColonne(IBinaryFormatter* AFormatter, E& AColonne) {
  // Consumed before it is checked, so a refused ordinal does not shift the columns after it.
  const uint32_t o = LireCardinal(AFormatter);
  if (o < NombreValeurs<E>()) AColonne = static_cast<E>(o);
}

}  // namespace

void TParametresUtilisateurAffichageTri::Lire(IBinaryFormatter* AFormatter, const TypeVersion& AVersion) {
#define ZV_PP_LIRE(N, T, D, Z, V1, V2, V3, V4, SAUTER) \
  if (AuMoins(AVersion, V1, V2, V3, V4))               \
    LireColonne(AFormatter, FChampsListe##N);           \
  else if (SAUTER) {                                   \
    LireCardinal(AFormatter);                          \
    FChampsListe##N = D;                               \
  }
  ZV_CHAMPS_AFFICHAGE_TRI(ZV_PP_LIRE)
#undef ZV_PP_LIRE
}

void TParametresUtilisateurAffichageTri::Ecrire(IBinaryFormatter* AFormatter, const TypeVersion& AVersion) const {
#define ZV_PP_ECRIRE(N, T, D, Z, V1, V2, V3, V4, SAUTER) \
  if (SAUTER || AuMoins(AVersion, V1, V2, V3, V4)) AFormatter->Write(static_cast<uint32_t>(FChampsListe##N));
  ZV_CHAMPS_AFFICHAGE_TRI(ZV_PP_ECRIRE)
#undef ZV_PP_ECRIRE
}

void TParametresUtilisateurSelectionTri::SetRangTri1SelectionMatiere(uint32_t AValeur) {
  if (AValeur != FRangTri1SelectionMatiere) FSontModifies = true;
  FRangTri1SelectionMatiere = AValeur;
}

void TParametresUtilisateurSelectionTri::SetRangTri2SelectionMatiere(uint32_t AValeur) {
  if (AValeur != FRangTri2SelectionMatiere) FSontModifies = true;
  FRangTri2SelectionMatiere = AValeur;
}

void TParametresUtilisateurSelectionTri::Lire(IBinaryFormatter* AFormatter, const TypeVersion&) {
  FRangTri1SelectionMatiere = LireCardinal(AFormatter);
  FRangTri2SelectionMatiere = LireCardinal(AFormatter);
}

void TParametresUtilisateurSelectionTri::Ecrire(IBinaryFormatter* AFormatter) const {
  AFormatter->Write(FRangTri1SelectionMatiere);
  AFormatter->Write(FRangTri2SelectionMatiere);
}

namespace {
uint32_t TypologieParDefaut(TBaseXiZV* ABase) {
  return ABase && ABase->XiTypologieCours() ? ABase->XiTypologieCours()->FNumeroTypologieAucun : 0;
}
uint32_t PonderationParDefaut(TBaseXiZV* ABase) {
  return ABase && ABase->XiPonderation() ? ABase->XiPonderation()->FNumeroArticleDefaut : 0;
}
// The article while it exists in its table, else the table's default.
template <class X>
uint32_t ArticleOuDefaut(X* ATable, uint32_t ANumero, uint32_t ADefaut) {
  return ATable && ATable->Existe(ANumero) ? ANumero : ADefaut;
}
}  // namespace

TParametresUtilisateurCreationCours::TParametresUtilisateurCreationCours(TBaseXiZV* ABaseXi)
    : FBaseXi(ABaseXi), FNumeroTypologie(TypologieParDefaut(ABaseXi)), FNumeroPonderation(PonderationParDefaut(ABaseXi)) {}

// Checked against the table at the time of the call, so an article deleted since yields the
// default; the field and the flag stay unchanged.
uint32_t TParametresUtilisateurCreationCours::NumeroTypologie() const {
  return ArticleOuDefaut(FBaseXi ? FBaseXi->XiTypologieCours() : nullptr, FNumeroTypologie, TypologieParDefaut(FBaseXi));
}

uint32_t TParametresUtilisateurCreationCours::NumeroPonderation() const {
  return ArticleOuDefaut(FBaseXi ? FBaseXi->XiPonderation() : nullptr, FNumeroPonderation,
                         PonderationParDefaut(FBaseXi));
}

void TParametresUtilisateurCreationCours::SetNumeroTypologie(uint32_t ANumero) {
  // Replaced by the default before the comparison: an unknown number does not raise the flag when
  // the default is already stored.
  const uint32_t v = ArticleOuDefaut(FBaseXi ? FBaseXi->XiTypologieCours() : nullptr, ANumero, TypologieParDefaut(FBaseXi));
  if (v != FNumeroTypologie) FSontModifies = true;
  FNumeroTypologie = v;
}

void TParametresUtilisateurCreationCours::SetNumeroPonderation(uint32_t ANumero) {
  const uint32_t v =
      ArticleOuDefaut(FBaseXi ? FBaseXi->XiPonderation() : nullptr, ANumero, PonderationParDefaut(FBaseXi));
  if (v != FNumeroPonderation) FSontModifies = true;
  FNumeroPonderation = v;
}

void TParametresUtilisateurCreationCours::Lire(IBinaryFormatter* AFormatter, const TypeVersion&) {
  const uint32_t typologie = LireCardinal(AFormatter);
  const uint32_t ponderation = LireCardinal(AFormatter);
  // Tested after both reads: without a base the 8 bytes are still consumed and the following data
  // stays aligned.
  if (!FBaseXi) return;
  if (uint32_t n = FBaseXi->XiTypologieCours()->IdentEnNumero(typologie)) FNumeroTypologie = n;
  if (uint32_t n = FBaseXi->XiPonderation()->IdentEnNumero(ponderation)) FNumeroPonderation = n;
}

void TParametresUtilisateurCreationCours::Ecrire(IBinaryFormatter* AFormatter) const {
  // Without a base a 0 takes the place, so the block keeps its two Cardinals.
  AFormatter->Write(FBaseXi ? FBaseXi->XiTypologieCours()->NumeroEnIdent(FNumeroTypologie) : 0u);
  AFormatter->Write(FBaseXi ? FBaseXi->XiPonderation()->NumeroEnIdent(FNumeroPonderation) : 0u);
}
