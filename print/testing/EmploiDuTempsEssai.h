// For tests of timetables: a product base with a promotion "Seconde" (S1)
// and its two placed courses of "Mathématiques" (MATH, "Mathématiques
// générales"): weeks {3, 4} on Monday 8:00 to 9:00 with the teacher M.
// Martin Jean (MAR), the room "Salle 101" and the memo "a;b,c", and week {4}
// on Tuesday 9:00; a promotion "Terminale" (T1) without course; each
// resource related to itself. The grid: 20 places a day from 8:00, 30
// minutes each, Monday to Friday, week 1 from Monday 31 August 2026.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_RelationCours.h"
#include "model/tables/TableZV_RelationRessources.h"
#include "model/testing/BaseProduitEssai.h"
#include "platform/time/DateTime.h"

namespace TestZV {

struct TEmploiDuTempsEssai {
  using G = TypeGenreRessource;
  TBaseProduitEssai E;
  TBaseXiZV* B = E.B.get();
  uint32_t Promotion = 0, Autre = 0, Prof = 0, Salle = 0, Cours1 = 0, Cours2 = 0, Matiere = 0;
  // The ranks of the two promotions' own relations.
  uint32_t RangPromotion = 0, RangAutre = 0;

  TEmploiDuTempsEssai() {
    TParametresTemps& temps = *B->ParametresTemps();
    temps.Initialiser();
    temps.SetPremiereDate(plat::EncodeDate(2026, 8, 31));
    temps.JoursOuvres().SetValeur(62);  // Monday to Friday
    B->LibelleHeure()->Initialiser();
    Promotion = E.Ressource(G::Classe, u"Seconde", u"S1");
    Autre = E.Ressource(G::Classe, u"Terminale", u"T1");
    Prof = E.Ressource(G::Professeur, u"Martin", u"MAR");
    const uint32_t civilite = NouvelArticle(*B->XiCivilite(), E.Ident, [](TypeCivilite& c) { c.Nom = u"M."; });
    TypeRessource r = B->XiRessource()->GetArticle(Prof)->FContenu;
    r.Prenom = u"Jean";
    r.NumeroCivilite = civilite;
    B->XiRessource()->ModifierCS(Prof, r);
    Salle = E.Ressource(G::Salle, u"Salle 101", u"S101");
    const uint32_t relationPromotion = RelationPropre(Promotion), relationAutre = RelationPropre(Autre);
    RelationPropre(Prof);
    RelationPropre(Salle);
    // Ranks move as relations come in: read once all are there.
    RangPromotion = B->XiRelationRessources()->FIndexParGenre1TrisNom1Genre2EtNom2->RangDuNumero(relationPromotion);
    RangAutre = B->XiRelationRessources()->FIndexParGenre1TrisNom1Genre2EtNom2->RangDuNumero(relationAutre);
    Matiere = NouvelArticle(*B->XiMatiere(), E.Ident, [](TypeMatiere& m) {
      m.Libelle = u"Mathématiques";
      m.CodeMatiere = u"MATH";
      m.NomComplet = u"Mathématiques générales";
    });
    const uint32_t memo = NouvelArticle(*B->XiMemoCours(), E.Ident, [](TypeMemoCours& m) { m.Texte = u"a;b,c"; });
    Cours1 = CoursPlace(0, {3, 4}, memo);
    Cours2 = CoursPlace(22, {4}, 0);
    for (uint32_t res : {Promotion, Prof, Salle}) Relation(Cours1, res);
    Relation(Cours2, Promotion);
  }

  // The resource's relation with itself.
  uint32_t RelationPropre(uint32_t ARessource) {
    return NouvelArticle(*B->XiRelationRessources(), E.Ident, [&](TypeRelationRessources& rel) {
      const TypeRessource& res = B->XiRessource()->GetArticle(ARessource)->FContenu;
      rel.NumeroRessource1 = rel.NumeroRessource2 = ARessource;
      rel.GenreRessource1 = rel.GenreRessource2 = res.Genre;
      rel.NomRessource1 = rel.NomRessource2 = Chaine(res.Nom);
    });
  }
  uint32_t CoursPlace(uint32_t APlace, std::initializer_list<uint32_t> ASemaines, uint32_t AMemo) {
    return E.Cours([&](TypeCours& c) {
      c.ParenteCours = CoursSimple;
      c.Etat = Pose;
      c.Place = APlace;
      c.Duree = 2;
      c.NumeroMatiere = Matiere;
      c.NumeroMemo = AMemo;
      c.DomaineCours = c.DomainePotentiel = TypeDomaine(ASemaines);
    });
  }
  void Relation(uint32_t ACours, uint32_t ARessource) {
    NouvelArticle(*B->XiRelationCours(), E.Ident, [&](TypeRelationCours& rel) {
      rel.NumeroCours = ACours;
      rel.NumeroRessource = ARessource;
      rel.Genre = B->XiRessource()->GetArticle(ARessource)->FContenu.Genre;
      rel.DomaineRelation = DomaineComplet;
    });
  }
};

// The number of times the pattern occurs in the text.
inline size_t CompterIcal(const std::string& ATexte, const std::string& AMotif) {
  size_t n = 0;
  for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1)) ++n;
  return n;
}

// The content lines of an iCalendar text, unfolded.
inline std::vector<std::string> LignesIcal(const std::string& ATexte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  for (size_t fin; (fin = ATexte.find("\r\n", debut)) != std::string::npos; debut = fin + 2) {
    const std::string ligne = ATexte.substr(debut, fin - debut);
    if (!ligne.empty() && ligne[0] == ' ' && !lignes.empty())
      lignes.back() += ligne.substr(1);
    else
      lignes.push_back(ligne);
  }
  return lignes;
}

// Every physical line of the text is at most 75 octets long.
inline bool LignesAuPlus75Octets(const std::string& ATexte) {
  for (size_t debut = 0, fin; (fin = ATexte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    if (fin - debut > 75) return false;
  return true;
}

}  // namespace TestZV
