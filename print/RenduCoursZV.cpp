/*
 * Turns the display choices made for a course into the texts of its subject and resources. Mettre
 * keeps the choices as one bit per element in the entry of each kind, and the two text methods
 * read them back through GenreActif and EltActif. TexteRessource first finds the kind from the
 * resource's genre. Elements not chosen are passed on as empty strings, which JoindreTextesRendu
 * drops, so no separator is left dangling.
 */
#include "print/RenduCoursZV.h"

#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_Civilite.h"
#include "platform/text/Text.h"
#include "rules/parametres/LibellesAffichage.h"

Chaine JoindreTextesRendu(const std::vector<Chaine>& AParties, std::u16string_view ASeparateur) {
  Chaine texte;
  for (const Chaine& p : AParties) {
    if (p.empty()) continue;
    // The separator waits for a text before it: "A", "" and "B" joined by " - " give "A - B", and
    // a leading empty part adds nothing.
    if (!texte.empty()) texte += ASeparateur;
    texte += p;
  }
  return texte;
}

void TRenduCoursZV::Mettre(TypeGenreRenduZV AGenre, uint8_t AElt, bool AActif) {
  TypeGenre& g = FGenres[Rang(AGenre)];
  if (AActif) {
    // Element n is bit n, so impAffLibelle (1) sets the value 2. The set is eight bits wide and
    // the teacher's elements already use bits 0 to 6; an element numbered 8 or more would be lost
    // in the cast.
    g.Elements = static_cast<uint8_t>(g.Elements | (1u << AElt));
    g.Actif = true;
  } else {
    g.Elements = static_cast<uint8_t>(g.Elements & ~(1u << AElt));
  }
}

// On false AGenreRendu is left unwritten, so a caller must test the result before reading it.
bool TRenduCoursZV::GenreDeRessource(TypeGenreRessource AGenre, TypeGenreRenduZV& AGenreRendu) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur: AGenreRendu = TypeGenreRenduZV::Prof; return true;
    case TypeGenreRessource::Groupe: AGenreRendu = TypeGenreRenduZV::Groupe; return true;
    case TypeGenreRessource::Classe: AGenreRendu = TypeGenreRenduZV::Diplome; return true;
    case TypeGenreRessource::TD: AGenreRendu = TypeGenreRenduZV::TD; return true;
    case TypeGenreRessource::Option: AGenreRendu = TypeGenreRenduZV::Option; return true;
    case TypeGenreRessource::Salle: AGenreRendu = TypeGenreRenduZV::Salle; return true;
  }
  return false;
}

Chaine TRenduCoursZV::TexteMatiere(const TypeMatiere& AMatiere) const {
  constexpr TypeGenreRenduZV g = TypeGenreRenduZV::Matiere;
  if (!GenreActif(g)) return {};
  return JoindreTextesRendu({EltActif(g, impAffLibelle) ? Chaine(AMatiere.Libelle) : Chaine(),
                  EltActif(g, impAffCode) ? Chaine(AMatiere.CodeMatiere) : Chaine(),
                  EltActif(g, impAffLibLong) ? Chaine(AMatiere.NomComplet) : Chaine()},
                 u" - ");
}

Chaine TRenduCoursZV::TexteRessource(uint32_t ANumero, const TypeRessource& ARessource, TBaseXiZV& ABase) const {
  TypeGenreRenduZV g;
  // The order of the tests matters: g has no value until GenreDeRessource returns true, and the
  // short circuit keeps GenreActif from reading it before.
  if (!GenreDeRessource(ARessource.Genre, g) || !GenreActif(g)) return {};
  if (g != TypeGenreRenduZV::Prof) {
    // Only these three kinds have a class label; for a room or a grouping impAffLibLong adds
    // nothing.
    const bool avecClasse = g == TypeGenreRenduZV::Diplome || g == TypeGenreRenduZV::TD || g == TypeGenreRenduZV::Option;
    return JoindreTextesRendu({EltActif(g, impAffLibelle) ? Chaine(ARessource.Nom) : Chaine(),
                    EltActif(g, impAffCode) ? Chaine(ARessource.Code) : Chaine(),
                    EltActif(g, impAffLibLong) && avecClasse ? StrLibelleClasseRessource(ANumero) : Chaine()},
                   u" - ");
  }
  Chaine civilite;
  // Without the title table, or without the article the teacher refers to, the title stays empty
  // and the other parts are still shown.
  if (EltActif(g, impAffProfCivilite) && ABase.XiCivilite()) {
    if (const auto* a = ABase.XiCivilite()->GetArticle(ARessource.NumeroCivilite)) civilite = a->FContenu.Nom.EnChaine();
  }
  // Capitals win when both name elements are on; likewise the initials win over the whole first
  // name below.
  Chaine nom;
  if (EltActif(g, impAffProfNomMajuscule))
    nom = plat::ToUpper(Chaine(ARessource.Nom));
  else if (EltActif(g, impAffProfNom))
    nom = ARessource.Nom;
  Chaine prenom;
  if (EltActif(g, impAffProfInitialePrenom))
    prenom = InitialesDuPrenom(ARessource.Prenom);
  else if (EltActif(g, impAffProfPrenom) || EltActif(g, impAffProfPrenomComplet))
    prenom = ARessource.Prenom;
  const Chaine code = EltActif(g, impAffProfCode) ? Chaine(ARessource.Code) : Chaine();
  // The brackets are added only around a code that exists, otherwise "()" would be shown. With
  // title, name, first name and code the result reads "M. Martin Jean (MAR)".
  return JoindreTextesRendu({civilite, nom, prenom, code.empty() ? Chaine() : u"(" + code + u")"}, u" ");
}
