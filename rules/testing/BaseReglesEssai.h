// For tests of the query objects: the rules registered, then a product
// base made with them (model/testing/BaseProduitEssai.h), its query
// objects by class, and the articles the tests relate to each other.
#pragma once

#include <cstdint>
#include <functional>

#include "model/base/MajGlobalesTablesXiZV.h"
#include "model/testing/BaseProduitEssai.h"
#include "rules/ReglesZV.h"
#include "rules/requetes/Requetes_AdministreUtilisateur.h"
#include "rules/requetes/Requetes_Cours.h"
#include "rules/requetes/Requetes_Cursus.h"
#include "rules/requetes/Requetes_DemandeReservation.h"
#include "rules/requetes/Requetes_Ressources.h"
#include "rules/requetes/Requetes_Seance.h"
#include "rules/requetes/RequetesVisu.h"

namespace TestRegles {

using TestZV::NouvelArticle;

struct TBaseReglesEssai {
  TEnregistrementReglesZV Regles;  // before the base, which asks for the queries
  TestZV::TBaseProduitEssai E;
  TBaseXiZV& B = *E.B;

#define ZV_PP_REQUETE_ESSAI(N) \
  T##N& N() { return *static_cast<T##N*>(B.Requetes(TypeRequeteZV::N)); }
  ZV_PP_REQUETE_ESSAI(RequetesSalles)
  ZV_PP_REQUETE_ESSAI(RequetesClasses)
  ZV_PP_REQUETE_ESSAI(RequetesRessources)
  ZV_PP_REQUETE_ESSAI(RequetesCours)
  ZV_PP_REQUETE_ESSAI(RequetesSites)
  ZV_PP_REQUETE_ESSAI(RequetesEleves)
  ZV_PP_REQUETE_ESSAI(RequetesAdministreUtilisateur)
  ZV_PP_REQUETE_ESSAI(RequetesAdministre)
  ZV_PP_REQUETE_ESSAI(RequetesParametresTemps)
  ZV_PP_REQUETE_ESSAI(RequetesDemandeReservation)
  ZV_PP_REQUETE_ESSAI(RequetesSeance)
  ZV_PP_REQUETE_ESSAI(RequetesCursus)
  ZV_PP_REQUETE_ESSAI(RequetesLieu)
  ZV_PP_REQUETE_ESSAI(RequetesModelesCours)
  ZV_PP_REQUETE_ESSAI(RequetesPays)
  ZV_PP_REQUETE_ESSAI(RequetesProvince)
  ZV_PP_REQUETE_ESSAI(RequetesAbsenceEleve)
  ZV_PP_REQUETE_ESSAI(RequetesDisponibilite)
  ZV_PP_REQUETE_ESSAI(RequetesVisuRessources)
  ZV_PP_REQUETE_ESSAI(RequetesVisuMessage)
  ZV_PP_REQUETE_ESSAI(RequetesVisuResponsable)
  ZV_PP_REQUETE_ESSAI(RequetesVisuLibelleHeure)
  ZV_PP_REQUETE_ESSAI(RequetesVisuDemandeReservation)
#undef ZV_PP_REQUETE_ESSAI

  uint32_t Ressource(TypeGenreRessource AGenre, const Chaine& ANom = u"") { return E.Ressource(AGenre, ANom); }
  // A resource changed by AChanger after its creation.
  uint32_t Ressource(TypeGenreRessource AGenre, const std::function<void(TypeRessource&)>& AChanger) {
    const uint32_t n = E.Ressource(AGenre);
    TypeRessource r;
    B.XiRessource()->Get(n, r);
    AChanger(r);
    B.XiRessource()->ModifierCS(n, r);
    return n;
  }
  uint32_t Cours(const std::function<void(TypeCours&)>& AChanger = {}) { return E.Cours(AChanger); }
  // A placed course at APlace for ADuree places on those weeks.
  uint32_t CoursPlace(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                      const std::function<void(TypeCours&)>& AChanger = {}) {
    return Cours([&](TypeCours& c) {
      c.Etat = Pose;
      c.Place = APlace;
      c.Duree = ADuree;
      c.DomaineCours = c.DomainePotentiel = ASemaines;
      if (AChanger) AChanger(c);
    });
  }
  uint32_t RelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines = DomaineComplet) {
    const TypeGenreRessource genre = B.XiRessource()->GenreRessourceNumero(ARessource);
    return NouvelArticle(*B.XiRelationCours(), E.Ident, [&](TypeRelationCours& r) {
      r.NumeroCours = ACours;
      r.NumeroRessource = ARessource;
      r.Genre = genre;
      r.DomaineRelation = ASemaines;
    });
  }
  // The relation of two resources, their genres read.
  uint32_t RelationRessources(uint32_t ARessource1, uint32_t ARessource2) {
    return NouvelArticle(*B.XiRelationRessources(), E.Ident, [&](TypeRelationRessources& r) {
      r.GenreRessource1 = B.XiRessource()->GenreRessourceNumero(ARessource1);
      r.NumeroRessource1 = ARessource1;
      r.GenreRessource2 = B.XiRessource()->GenreRessourceNumero(ARessource2);
      r.NumeroRessource2 = ARessource2;
    });
  }
  // A part (TD group or option) of the class through a partition of its
  // own, related to the class.
  uint32_t Partie(TypeGenreRessource AGenre, uint32_t AClasse) {
    const uint32_t partie = E.Ressource(AGenre);
    const uint32_t partition = NouvelArticle(*B.XiPartition(), E.Ident, [&](TypePartition& p) {
      p.NumeroClasse = AClasse;
      p.Nom = u"P" + std::u16string(1, static_cast<char16_t>(u'0' + (partie % 10)));
    });
    NouvelArticle(*B.XiRelationRessourcePartition(), E.Ident, [&](TypeRelationRessourcePartition& r) {
      r.NumeroRessource = partie;
      r.NumeroPartition = partition;
    });
    RelationRessources(AClasse, partie);
    return partie;
  }
  uint32_t Parente(uint32_t APere, uint32_t AFils) {
    return NouvelArticle(*B.XiRelationParenteCours(), E.Ident, [&](TypeRelationParenteCours& r) {
      r.NumeroCoursPere = APere;
      r.NumeroCoursFils = AFils;
    });
  }
  uint32_t Eleve(const Chaine& ANom = u"Élève") { return E.Eleve(ANom); }
  uint32_t EleveDe(uint32_t AEleve, uint32_t ARessource) {
    return NouvelArticle(*B.XiRelationRessourceEleve(), E.Ident, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = B.XiRessource()->GenreRessourceNumero(ARessource);
      r.NumeroRessource = ARessource;
      r.NumeroEleve = AEleve;
    });
  }
  // A grid of 20 places a day, Monday to Friday (100 places a week).
  void Grille20PlacesLundiAVendredi() {
    B.ParametresTemps()->SetPlacesParJour(20);
    B.ParametresTemps()->JoursOuvres().SetValeur(0b111110);
  }
};

// The same base, reached as the working copy (BaseXiZV()) for its lifetime.
struct TBaseReglesGlobaleEssai : TBaseReglesEssai {
  TRef<IMajGlobalesTablesXi> Maj{::Creer<TMajGlobalesTablesXiZV>()};
  TBaseReglesGlobaleEssai() { Maj->MettreAJourGlobales(0, &B); }
  ~TBaseReglesGlobaleEssai() { Maj->MettreAJourGlobales(0, nullptr); }
};

}  // namespace TestRegles
