/*
 * Describes the stored web-publication settings and brings a base's settings tree to the default
 * one. The table's constructor attaches the manager, whose work enters through
 * GererArticlesPreExistants and takes one of two paths. The full path walks the default tree,
 * handing each section's ident down to its children, then deletes what the walk did not keep.
 * FNumerosAConserver carries the kept numbers from GererArticle to SupprimerObsoletes, so the walk
 * must come first. The other path only makes section positions distinct. Articles are read
 * straight from the table, whereas changes go through the publication service.
 */
#include "nettables/NetTableZV_PublicationSurInternet.h"

#include <algorithm>
#include <array>
#include <exception>

#include "app/runtime/JournalEvenements.h"
#include "app/translation/Traduction.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "model/publication/HttpChaine.h"
#include "model/publication/ServicePublicationSurInternet.h"
#include "model/publication/SupPublicationSurInternet.h"
#include "nettables/ArbrePublicationSurInternet.h"
#include "nettables/ReglesReseauZV.h"
#include "platform/text/Format.h"

ZV_TYPEINFO(TypeNetPublicationSurInternet);

constinit const TClasseAbstraite<> TNetPublicationSurInternet::Classe{u"TNetPublicationSurInternet",
                                                                       &TNetXiZV::Classe};

namespace {
// Positions start at 1, so the occupancy array has one cell more than this and its cell 0 stays
// unused.
constexpr uint32_t KNombrePositions = 20;

// Success is the absence of an error, so a service that returns a null result has succeeded.
bool Reussi(const TRef<IResultat>& AResultat) { return !EstUneErreur(AResultat); }
}  // namespace

TNetPublicationSurInternet::TNetPublicationSurInternet(TObjetInterfacable* ANetBase, Chaine ANomTable,
                                                       TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV)
    : TNetXiZVType(ANetBase, std::move(ANomTable), AXi, ABaseXiZV) {
  // The version is handed over once, here: the manager keeps its own copy.
  SetGestionnaireArticlesInitiaux(TRef<IGestionnaireArticlesInitiaux>(
      ::Creer<TGestionnaireArticlesInitiauxPublicationSurInternet>(ABaseXiZV, VersionLue())));
}

// The parent's ident has no foreign key.
ZV_STRUCTURE_NET_ZV(TNetPublicationSurInternet, u"ZTV_PUBLICATIONSURINTERNET",
                    ColonneNet<&TypeNetPublicationSurInternet::Ident>(u"IDENT"),
                    EnReferenceSansFK(ColonneNet<&TypeNetPublicationSurInternet::IdentPere>(u"IDENTPERE")),
                    ColonneNet<&TypeNetPublicationSurInternet::Nom>(u"NOM", 30).NonNulle(),
                    ColonneNet<&TypeNetPublicationSurInternet::Indice>(u"INDICE").NonNulle(),
                    ColonneNet<&TypeNetPublicationSurInternet::Valeur>(u"VALEUR", 255),
                    ColonneNet<&TypeNetPublicationSurInternet::ValeurParDefaut>(u"VALEURPARDEFAUT", 255),
                    ColonneNet<&TypeNetPublicationSurInternet::TypeVariable>(u"TYPEVARIABLE", 50),
                    ColonneNet<&TypeNetPublicationSurInternet::Publie>(u"PUBLIE"),
                    ColonneNet<&TypeNetPublicationSurInternet::Modifie>(u"MODIFIE"))

bool TNetPublicationSurInternet::GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) {
  if (!TNetXiZVType::GetInfosStructure(AStructures, AInfos)) return false;
  // These three columns are also the key by which GererArticle looks an entry up.
  AjouterIndexUniqueNetZV(AInfos, u"IX_ZTV_PUBLICATIONSURINTERNET", {u"NOM", u"IDENTPERE", u"INDICE"});
  return true;
}

// --- Manager ---

TGestionnaireArticlesInitiauxPublicationSurInternet::TGestionnaireArticlesInitiauxPublicationSurInternet(
    TBaseXiZV* ABaseXiZV, const TypeVersion& AVersionLue)
    : TGestionnaireArticlesInitiauxZV(ABaseXiZV), FVersionLue(AVersionLue) {}

namespace {
TXiPublicationSurInternet* Table(TBaseXiZV* ABase) { return ABase ? ABase->XiPublicationSurInternet() : nullptr; }
}  // namespace

// Numbers and idents must not be mixed: the service and the keep set work with numbers, while
// parents and children are linked by ident. The result is an ident, and 0 makes the walk leave out
// everything below the entry.
uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::GererArticle(uint32_t AIdentPere, const Chaine& ANom,
                                                                            uint32_t AIndice, const Chaine& AValeur,
                                                                            TypeHttpVariable ATypeVariable,
                                                                            bool APublie, bool AModifie) {
  TXiPublicationSurInternet* table = Table(BaseXiZV());
  if (!table) return 0;
  TRef<IServicePublicationSurInternet> service = AccederServiceZV<IServicePublicationSurInternet>(BaseXiZV());
  // With an empty name and index 0 there is no key to search by, and AIdentPere is then read as
  // the ident of the article itself.
  const bool parCle = !ANom.empty() || AIndice != 0;
  const uint32_t numero = parCle ? table->NumeroArticleDIdentPereNomEtIndice(AIdentPere, ANom, AIndice)
                                 : table->IdentEnNumero(AIdentPere);
  TypePublicationSurInternet article{};
  if (numero && table->TryGet(numero, article)) {
    if (article.TypeVariable == ATypeVariable) {
      // Kept before the refresh is tried, so a refused write cannot make SupprimerObsoletes delete
      // an article that the tree holds.
      FNumerosAConserver.insert(numero);
      // An article set by a user is left alone. One found by its key is also left alone when the
      // entry is of the kind created as modified, such as the password length.
      const bool aRafraichir = !article.Modifie && (!parCle || !AModifie);
      if (aRafraichir && service) {
        try {
          // The value is written only once the publication flag has gone through. Passing false
          // keeps the article a default, so the next bring-up may refresh it again.
          if (Reussi(service->ModifierPublie(numero, APublie, false))) service->ModifierValeur(numero, AValeur, false);
        } catch (const std::exception&) {
          // Left as it is: the next bring-up tries again.
        }
      }
      return article.Ident;
    }
    // Of another kind: recreated with the new one, its key freed first.
    if (!service || !SupprimerSousArbre(numero)) return 0;
  }
  // An article already in place is kept even without the service; only creating one needs it.
  if (!service) return 0;
  uint32_t cree = 0;
  try {
    if (!Reussi(service->Creer(AIdentPere, ANom, AIndice, AValeur, ATypeVariable, cree, APublie, AModifie))) return 0;
  } catch (const std::exception&) {
    return 0;
  }
  // A successful result is not enough: the new number must be in the table, since its ident is
  // read there and the children will name it.
  if (!cree || !table->Existe(cree)) return 0;
  FNumerosAConserver.insert(cree);
  return table->NumeroEnIdent(cree);
}

// Works depth first and gives up at the first child that stays, so the parent is not removed above
// it. Children already deleted are not brought back.
bool TGestionnaireArticlesInitiauxPublicationSurInternet::SupprimerSousArbre(uint32_t ANumero) {
  TXiPublicationSurInternet* table = Table(BaseXiZV());
  TRef<IServicePublicationSurInternet> service = AccederServiceZV<IServicePublicationSurInternet>(BaseXiZV());
  if (!table || !service) return false;
  for (uint32_t enfant : table->NumerosArticlesDePereNumero(ANumero))
    if (!SupprimerSousArbre(enfant)) return false;
  // Taken out of the keep set before the attempt: if the deletion fails, SupprimerObsoletes finds
  // the article among the obsolete ones and tries again.
  FNumerosAConserver.erase(ANumero);
  try {
    return Reussi(service->Supprimer(ANumero)) && !table->Existe(ANumero);
  } catch (const std::exception&) {
    return false;
  }
}

namespace {
// The value of an entry at this bring-up.
Chaine ValeurEntree(const TypeEntreeArbrePublication& AEntree, TBaseXiZV* ABase, const TypeVersion& AVersionLue) {
  switch (AEntree.Source) {
    case TypeSourceValeurPublication::Texte:
      return AEntree.Valeur;
    case TypeSourceValeurPublication::Traduction:
      // Translated at the time of the bring-up, so the stored default follows the language then
      // loaded.
      return Traduction(AEntree.Valeur);
    case TypeSourceValeurPublication::NomEtablissement: {
      TypeEtablissement e{};
      TXiEtablissement* t = ABase ? ABase->XiEtablissement() : nullptr;
      // The default name serves when there is no base, no main establishment or no article under
      // its number.
      if (t && t->FNumeroEtablissementPrincipal && t->TryGet(t->FNumeroEtablissementPrincipal, e)) return e.Nom;
      return TXiEtablissement::NomEtablissementParDefaut();
    }
    case TypeSourceValeurPublication::LongueurMotDePasse:
      // A base read in 6.0.98 gets "0", one read in 8.0.6 gets "12".
      return VersionInferieureAuxNumeros(AVersionLue, 6, 0, 99, 0, 3) ? u"0" : u"12";
  }
  return {};
}
}  // namespace

void TGestionnaireArticlesInitiauxPublicationSurInternet::MiseANiveauComplete() {
  // The set belongs to one run: a number left by an earlier run could shield an article that this
  // walk did not meet.
  FNumerosAConserver.clear();
  struct TParcours {
    TGestionnaireArticlesInitiauxPublicationSurInternet& G;
    void Gerer(const std::vector<TypeEntreeArbrePublication>& AEntrees, uint32_t AIdentPere) {
      for (const TypeEntreeArbrePublication& e : AEntrees) {
        // The password length alone is created as if a user had set it, so later bring-ups do not
        // reset it.
        const bool modifie = e.Source == TypeSourceValeurPublication::LongueurMotDePasse;
        const uint32_t ident =
            G.GererArticle(AIdentPere, e.Nom, e.Indice, ValeurEntree(e, G.BaseXiZV(), G.FVersionLue), e.Type, e.Publie,
                           modifie);
        // A section that could not be made: nothing is put under the root
        // in its place.
        if (ident && !e.Enfants.empty()) Gerer(e.Enfants, ident);
      }
    }
  };
  TParcours{*this}.Gerer(ArbrePublicationSurInternet(), 0);
  SupprimerObsoletes();
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::SupprimerObsoletes() {
  TXiPublicationSurInternet* table = Table(BaseXiZV());
  TRef<IServicePublicationSurInternet> service = AccederServiceZV<IServicePublicationSurInternet>(BaseXiZV());
  if (!table || !service) return;
  std::vector<uint32_t> collectes;
  for (uint32_t n : table->NumerosArticles())
    if (!FNumerosAConserver.count(n)) collectes.push_back(n);
  while (!collectes.empty()) {
    // The parents that an article still names.
    std::set<uint32_t> peres;
    // Rebuilt in each pass, because the last deletions may have freed some parents. For an
    // obsolete section with one obsolete child, the first pass deletes the child and puts the
    // section off; the second finds nothing naming the section and deletes it.
    for (uint32_t n : table->NumerosArticles()) {
      TypePublicationSurInternet a{};
      if (table->TryGet(n, a) && a.IdentPere) peres.insert(a.IdentPere);
    }
    std::vector<uint32_t> restants;
    bool supprime = false;
    for (uint32_t n : collectes) {
      // An article that has gone in the meantime leaves the list without counting as progress.
      if (!table->Existe(n)) continue;
      if (peres.count(table->NumeroEnIdent(n))) {
        restants.push_back(n);
        continue;
      }
      bool ok = false;
      try {
        ok = Reussi(service->Supprimer(n)) && !table->Existe(n);
      } catch (const std::exception&) {
      }
      if (ok)
        supprime = true;
      else
        restants.push_back(n);
    }
    collectes = std::move(restants);
    // Without this stop, articles that cannot be deleted would keep the loop running forever; as
    // it is, another pass needs at least one deletion in this one.
    if (!supprime) break;
  }
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::RenumeroterPositions(uint32_t AIdentSection,
                                                                               const Chaine& ANom) {
  TXiPublicationSurInternet* table = Table(BaseXiZV());
  if (!table || !AIdentSection) return;
  // The children of that name in index order (name, then index).
  std::vector<std::pair<uint32_t, uint32_t>> enfants;  // (index, ident)
  // The search by parent wants a number, hence the conversion. The kind is tested too, so a plain
  // setting of the same name is not taken for a section.
  for (uint32_t n : table->NumerosArticlesDePereNumero(table->IdentEnNumero(AIdentSection))) {
    TypePublicationSurInternet a{};
    if (table->TryGet(n, a) && a.Nom == ANom && a.TypeVariable == TypeHttpCategorie) enfants.push_back({a.Indice, a.Ident});
  }
  // Pairs compare by index, then by ident, which gives a fixed order even to sections sharing an
  // index.
  std::sort(enfants.begin(), enfants.end());
  // In index order, each section against the earlier ones only: a position
  // held by an earlier section moves to the first one after it that none
  // holds (wrapping to 1 after 20), as the walk that restarts after each
  // change would leave it; 0 and positions above 20 move to the first free
  // one from 1. The positions are kept here, not read back after a write.
  std::array<bool, KNombrePositions + 1> occupe{};
  for (const auto& [indice, ident] : enfants) {
    const uint32_t position = LireCardinalVariable(ident, u"Position");
    const bool dansLesCases = position >= 1 && position <= KNombrePositions;
    if (dansLesCases && !occupe[position]) {
      occupe[position] = true;
      continue;
    }
    uint32_t nouvelle = 0;
    for (uint32_t i = 0; i < KNombrePositions && !nouvelle; ++i) {
      // For a held position 3 the search starts at (3 + 0) % 20 + 1 = 4; from 20 it starts at 1,
      // as it does for an invalid position, which counts as 0. Twenty steps visit each position
      // once.
      const uint32_t p = ((dansLesCases ? position : 0) + i) % KNombrePositions + 1;
      if (!occupe[p]) nouvelle = p;
    }
    if (!nouvelle) return;  // more sections than positions: left as they are
    occupe[nouvelle] = true;
    // The position comes before the ident here, whereas the reading call takes the ident first;
    // both are uint32_t, so the compiler would not notice a swap. After a failure the positions
    // already written stay, and the sections left were to be placed as if this write had
    // succeeded.
    if (!EcrireCardinalVariable(nouvelle, ident, u"Position")) {
      TSingletonJournalEvenements::AjoutEvenement(
          u"Base", u"Anomalie", u"Renumérotation des genres de publication interrompue",
          plat::Format(u"La position de la section %u n'a pas pu être écrite.", {ident}), 1);
      return;
    }
  }
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::GererArticlesPreExistants(bool AChercherSeulement) {
  if (!AChercherSeulement) {
    MiseANiveauComplete();
    return;
  }
  // Resources 0 to 5 each have displays 0 to 3, so at most 24 sections are renumbered; a missing
  // one has ident 0 and is skipped.
  for (uint32_t r = 0; r <= 5; ++r) {
    const uint32_t ressource = IdentCategorie(0, u"Ressource", r);
    if (!ressource) continue;
    for (uint32_t d = 0; d <= 3; ++d)
      if (const uint32_t affichage = IdentCategorie(ressource, u"Affichage", d))
        RenumeroterPositions(affichage, u"Genre");
  }
}
