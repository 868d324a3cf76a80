/*
 * Creates the product's blocks, tables, genre associations and queries in the steps that TBaseXi
 * declares, and holds one slot per base rank. Tables receive blocks and earlier tables as
 * arguments, genres are bound to tables, and queries come from an extension. Later steps read
 * fields filled by earlier ones, so their order matters.
 */
#include "model/base/BaseXiZV.h"

#include "foundation/object/DictionnaireExtensions.h"
#include "model/types/GenresZV.h"
#include "model/types/Type_GenreIndividuMessage.h"

namespace {
// The open product base of each rank.
TBaseXi* GBasesXiZV[16];
}  // namespace

// The cast gives nullptr for an empty slot and for a base of another class.
TBaseXiZV* BaseXiZV() { return dynamic_cast<TBaseXiZV*>(GBasesXiZV[0]); }

void AjouterGlobalesBaseXiZV(TMajGlobalesTablesXi& AMaj) { AMaj.AjouterBaseXi(GBasesXiZV); }

TBaseXiZV::TBaseXiZV(uint32_t ARangBase, TRef<IGestionUtilisateurConnecte> AInfosUtilisateurConnecte)
    : TBaseXi(ARangBase), FInfosUtilisateurConnecte(std::move(AInfosUtilisateurConnecte)) {}

// Released in the body, ahead of the other members and the TBaseXi part, because it was built from
// blocks and a query which that part owns.
TBaseXiZV::~TBaseXiZV() { FFactoryTypeSemaineEtPlace.reset(); }

void TBaseXiZV::InstancierParametresBase() {
// Arguments are evaluated as each entry runs, so LibelleHeure gets the FParametresTemps assigned
// just before; an entry placed ahead of a block it names would receive nullptr.
#define ZV_PP_CREER_PARAMETRES(N, C, ...) AjouterParametresBase(F##N = Creer<C>(__VA_ARGS__));
  ZV_PARAMETRES_BASE_ZV(ZV_PP_CREER_PARAMETRES)
#undef ZV_PP_CREER_PARAMETRES
}

void TBaseXiZV::InstancierTables() {
// An entry such as F(LettreType, ZV, FFichierExterne) creates a TXiLettreTypeZV and stores it in
// FLettreType.
#define ZV_PP_CREER_TABLE(X, S, ...) AjouterTable(F##X = Creer<TXi##X##S>(__VA_ARGS__));
  ZV_TABLES_BASE_ZV(ZV_PP_CREER_TABLE)
#undef ZV_PP_CREER_TABLE
}

void TBaseXiZV::InstancierInfoParGenre() {
  TBaseXi::InstancierInfoParGenre();
  TAssocParGenreValeurEtTable& g = *InfoParGenre();
  g.Declarer(ddrProfesseur, FRessource);
  g.Declarer(ddrUtilisateur, FCopieUtilisateur);
  g.Declarer(TypeGenreApport::ApportCursus, FCursus);
  g.Declarer(TypeGenreApport::ApportModule, FModule);
  for (auto [genre, table] : {std::pair<TypeGenreFamilles, TXiClientServeur_*>{GF_Matieres, FMatiere},
                              {GF_Professeurs, FRessource},
                              {GF_Classes, FRessource},
                              {GF_Eleves, FEleve},
                              {GF_Salles, FRessource},
                              {GF_Cursus, FCursus},
                              {GF_Modules, FModule}})
    g.Declarer(genre, table);
  g.Declarer(TypeGenreAdministre::User, FCopieUtilisateur);
  g.Declarer(TypeGenreAdministre::Grp, FCopieGroupeUtilisateur);
  for (int r = static_cast<int>(TypeGenreRessource::Professeur); r <= static_cast<int>(TypeGenreRessource::Salle); ++r)
    g.Declarer(static_cast<TypeGenreRessource>(r), FRessource);
  g.Declarer(GIM_Enseignant, FRessource);
  g.Declarer(GIM_Etudiant, FEleve);
  g.Declarer(GIM_Parent, FResponsable);
}

void TBaseXiZV::CreerRequetes(TypeRequeteZV ADebut, TypeRequeteZV AFin) {
  for (int i = static_cast<int>(ADebut); i <= static_cast<int>(AFin); ++i) {
    const auto slot = static_cast<TypeRequeteZV>(i);
    TRequetesXi* r = FFabriqueRequetes ? FFabriqueRequetes->CreerRequetes(slot, *this) : nullptr;
    // Without a factory, or when it gives none, the slot holds nullptr and nothing joins the query
    // list.
    if (r) AjouterRequete(r);
    FRequetes[static_cast<size_t>(i)] = r;
    if (slot != TypeRequeteZV::RequetesDemandeReservation) continue;
    // The week-and-place factory comes after the request queries, which it
    // does not need, and before the session queries, which take it.
    TRequetesXi* temps = RequetesParametresTemps();
    // Stays empty when there is no query factory or no time query; the week-and-place factory is
    // still made.
    TFonctionPlaceEnJourZV placeEnJour;
    if (FFabriqueRequetes && temps) placeEnJour = FFabriqueRequetes->PlaceDansLaGrilleEnJourZV(temps);
    FFactoryTypeSemaineEtPlace =
        std::make_unique<TFactoryTypeSemaineEtPlace>(FParametresTemps, temps, FLibelleHeure, std::move(placeEnJour));
  }
}

void TBaseXiZV::InstancierRequetes() {
  // Fetched before the first CreerRequetes and kept, since InstancierRequetesVisu relies on it
  // without fetching it again.
  FFabriqueRequetes = GetExtension<IFabriqueRequetesZV>();
  CreerRequetes(TypeRequeteZV::RequetesSalles, TypeRequeteZV::RequetesDisponibilite);
}

void TBaseXiZV::InstancierRequetesVisu() {
  CreerRequetes(KPremiereRequeteVisuZV, TypeRequeteZV::RequetesVisuDemandeReservation);
}
