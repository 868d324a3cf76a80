#include "rules/SupEleve.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/translation/Traduction.h"
#include "platform/time/DateTimeText.h"
#include "rules/BaseRegles.h"
#include "rules/SupLieu.h"
#include "rules/requetes/RequetesVisu.h"

namespace {

// The word that joins the last two classes of a student.
constexpr char16_t KSupEleve_RS_Et[] = u"et";

bool LireEleve(TBaseXiZV& ABase, uint32_t ANumero, TypeEleve& AEleve) {
  return ANumero != 0 && ABase.XiEleve()->TryGet(ANumero, AEleve);
}

template <typename F>
uint32_t PremierEleve(TBaseXiZV& ABase, F&& ACorrespond) {
  TypeEleve eleve{};
  for (uint32_t n : ABase.XiEleve()->NumerosArticles())
    if (ABase.XiEleve()->TryGet(n, eleve) && ACorrespond(eleve)) return n;
  return 0;
}

// AChamp of the current student, empty without one.
template <typename F>
Chaine DeLEleveCourant(TBaseXiZV* ABase, F&& AChamp) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return b.XiEleve()->NumeroArticleCourant() != 0 ? AChamp(b, b.XiEleve()->ArticleCourant) : Chaine();
}

Chaine DateNaissance(const TypeEleve& AEleve) {
  return AEleve.InfoNaissance.Date.Value > 0 ? plat::DateToStr(AEleve.InfoNaissance.Date) : Chaine();
}

}  // namespace

bool AccederEleveParNomPrenomEtDateNaissance(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance,
                                             TBaseXiZV* ABase) {
  TXiEleve& table = *BaseDesRegles(ABase).XiEleve();
  const uint32_t numero = table.NumeroArticleDeNomPrenomEtDateNaissance(ANom, APrenom, ADateNaissance);
  return numero != 0 && table.AccederParNumero(numero);
}

void ListeTousLesEleves(TArrayOfNumero& ANumeros, TBaseXiZV* ABase) {
  TXiEleve& table = *BaseDesRegles(ABase).XiEleve();
  std::vector<std::pair<uint32_t, uint32_t>> parIdent;
  TypeEleve eleve{};
  for (uint32_t n : table.NumerosArticles())
    if (table.TryGet(n, eleve)) parIdent.emplace_back(eleve.Ident, n);
  std::sort(parIdent.begin(), parIdent.end());
  std::vector<uint32_t> numeros;
  numeros.reserve(parIdent.size());
  for (const auto& [ident, n] : parIdent) numeros.push_back(n);
  ANumeros.SetItems(numeros);
}

void ListeElevesVisualisables(bool AEstExtrait, TCardinalDynArray& ANumeros, TBaseXiZV* ABase) {
  TXiEleve& table = *BaseDesRegles(ABase).XiEleve();
  TypeEleve masque{};
  masque.EstVisualisable = true;
  masque.EstExtrait = AEstExtrait;
  ANumeros = table.FIndexParVisualisableExtraitNomEtPrenom->TrouverNumeros_(&masque, 2);
}

uint32_t NumeroEleveDIdentifiant(const Chaine& AIdentifiant, TBaseXiZV* ABase) {
  if (AIdentifiant.empty()) return 0;
  return PremierEleve(BaseDesRegles(ABase),
                      [&](const TypeEleve& e) { return e.Identifiant.EnChaine() == AIdentifiant; });
}

uint32_t NumeroEleveDIdentifiantCAS(const Chaine& AIdentifiantCAS, TBaseXiZV* ABase) {
  if (AIdentifiantCAS.empty()) return 0;
  return PremierEleve(BaseDesRegles(ABase),
                      [&](const TypeEleve& e) { return e.IdentifiantCAS.EnChaine() == AIdentifiantCAS; });
}

uint32_t NombreEleves(uint32_t AMode, TBaseXiZV* ABase) {
  if (AMode > 2) return 0;
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t nombre = 0;
  TypeEleve eleve{};
  for (uint32_t n : b.XiEleve()->NumerosArticles())
    if (b.XiEleve()->TryGet(n, eleve))
      nombre += AMode == 0 || (eleve.EstVisualisable && (AMode == 1 || eleve.EstExtrait));
  return nombre;
}

Chaine StrIdentifiantEleve(uint32_t ANumeroEleve, TBaseXiZV* ABase) {
  TypeEleve eleve{};
  return LireEleve(BaseDesRegles(ABase), ANumeroEleve, eleve) ? eleve.Identifiant.EnChaine() : Chaine();
}

Chaine StrNomEleve(uint32_t ANumeroEleve, TBaseXiZV* ABase) {
  TypeEleve eleve{};
  return LireEleve(BaseDesRegles(ABase), ANumeroEleve, eleve) ? eleve.Nom.EnChaine() : Chaine();
}

Chaine StrDateNaissanceEleve(uint32_t ANumeroEleve, TBaseXiZV* ABase) {
  TypeEleve eleve{};
  return LireEleve(BaseDesRegles(ABase), ANumeroEleve, eleve) ? DateNaissance(eleve) : Chaine();
}

Chaine StrIdentifiantEleveCourant(TBaseXiZV* ABase) {
  return DeLEleveCourant(ABase, [](TBaseXiZV&, const TypeEleve& e) { return e.Identifiant.EnChaine(); });
}

Chaine StrNomEleveCourant(TBaseXiZV* ABase) {
  return DeLEleveCourant(ABase, [](TBaseXiZV&, const TypeEleve& e) { return e.Nom.EnChaine(); });
}

Chaine StrDateNaissanceEleveCourant(TBaseXiZV* ABase) {
  return DeLEleveCourant(ABase, [](TBaseXiZV&, const TypeEleve& e) { return DateNaissance(e); });
}

Chaine StrModaliteAdmissionEleveCourant(TBaseXiZV* ABase) {
  return DeLEleveCourant(ABase, [](TBaseXiZV& b, const TypeEleve& e) {
    return StrLibelleModaliteAdmission(e.InfoAnnee.NumeroModaliteAdmission, &b);
  });
}

Chaine StrLieuNaissanceEleveCourant(TBaseXiZV* ABase) {
  return DeLEleveCourant(ABase,
                         [](TBaseXiZV& b, const TypeEleve& e) { return StrLibelleLieu(e.InfoNaissance.NumeroLieu, &b); });
}

Chaine StrNationaliteEleveCourant(TBaseXiZV* ABase) {
  return DeLEleveCourant(
      ABase, [](TBaseXiZV& b, const TypeEleve& e) { return StrNationalitePays(e.InfoNaissance.Nationalite, &b); });
}

Chaine StrVilleEleveCourant(TBaseXiZV* ABase) {
  return DeLEleveCourant(ABase, [](TBaseXiZV& b, const TypeEleve& e) { return StrLibelleLieu(e.Adresse.Ville, &b); });
}

bool SetEstExtraitEleveCourant(bool AValeur, TBaseXiZV* ABase) {
  TXiEleve& table = *BaseDesRegles(ABase).XiEleve();
  if (table.NumeroArticleCourant() == 0) return false;
  table.ArticleCourant.EstExtrait = AValeur;
  return table.ModifierArticleCourant();
}

TRoutineParcours AjouterEleveCourant(TypeTableauIndices& AListe, TBaseXiZV* ABase) {
  TBaseXiZV* b = &BaseDesRegles(ABase);
  return [&AListe, b] {
    AjouterUnIndiceTableauIndices(b->XiEleve()->NumeroArticleCourant(), AListe);
    return false;
  };
}

Chaine StrSexeEleveCourant(bool ALong, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (b.XiEleve()->NumeroArticleCourant() == 0) return {};
  const bool feminin = b.XiEleve()->ArticleCourant.InfoNaissance.Sexe;
  if (ALong) return Traduction(feminin ? u"SupAffEleveFeminin" : u"SupAffEleveMasculin");
  return Traduction(feminin ? u"SupAffEleveF" : u"SupAffEleveM");
}

Chaine StrClassesDeLEleve(uint32_t ANumeroEleve, bool AAvecEt, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (ANumeroEleve == 0) return {};
  EnsembleCardinal classes;
  b.XiRelationRessourceEleve()->ListeClassesDeLEleve(ANumeroEleve, classes);
  auto* visu = static_cast<TRequetesVisuRessources*>(b.RequetesVisuRessources());
  Chaine texte;
  size_t rang = 0;
  for (uint32_t classe : classes) {
    if (rang > 0) texte += AAvecEt && rang + 1 == static_cast<size_t>(classes.Count()) ? Chaine(u" ") + KSupEleve_RS_Et + u" " : u", ";
    texte += visu ? visu->StrNomRessource(classe) : Chaine();
    ++rang;
  }
  return texte;
}

Chaine StrTypologieAucune() { return Traduction(u"SupConstAucun1"); }

uint32_t NumeroTypologieAucun(TBaseXiZV* ABase) {
  TBaseXiZV* b = ABase ? ABase : BaseXiZV();
  return b && b->XiTypologieCours() ? b->XiTypologieCours()->FNumeroTypologieAucun : 0;
}
