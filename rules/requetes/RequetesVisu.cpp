/*
 * Turns article numbers into display texts and sorted number arrays. A lookup goes through
 * Contenu, which gives a pointer to the article's contents or nullptr, and a null pointer becomes
 * an empty text. Texts of several parts are built by nested JoindreParBlanc calls, whose trimming
 * swallows the blank left by an empty part. The sorted arrays are made by giving each resource a
 * list of texts as its key and handing the keys to TrierRessources, or by ordering label numbers
 * through a table index. The methods are const and keep no result between calls.
 */
#include "rules/requetes/RequetesVisu.h"

#include <algorithm>
#include <vector>

#include "foundation/object/Ressources.h"
#include "model/SupJour.h"
#include "model/types/TypesMessage.h"
#include "rules/requetes/Requetes_Ressources.h"
#include "rules/requetes/Requetes_Seance.h"
#include "rules/requetes/Type_TriRessource.h"

ZV_RESSOURCE(RequetesVisuCP_Message_RS_ModeleSupprime, u"Supprimé");

namespace {
using G = TypeGenreRessource;

// The contents of article ANumero of ATable; nullptr when missing.
template <class X>
auto Contenu(X* ATable, uint32_t ANumero) {
  // The result points into the article itself, not to a copy; callers read it at once and return a
  // text of their own.
  const auto* a = ATable->GetArticle(ANumero);
  return a ? &a->FContenu : nullptr;
}

// Trim(A + " " + B), the composition of every two-part text.
Chaine JoindreParBlanc(const Chaine& A, const Chaine& B) { return RognerChaine(A + u" " + B); }

Chaine TexteCivilite(TXiCivilite* ATable, uint32_t ANumero) {
  const TypeCivilite* c = Contenu(ATable, ANumero);
  return c ? c->Nom.EnChaine() : Chaine();
}

// Parts use the class label table for their long label, have their own sort criterion and do not
// count as deployed themselves.
bool EstUnePartie(G AGenre) { return AGenre == G::TD || AGenre == G::Option; }
}  // namespace

Chaine RognerChaine(const Chaine& ATexte) {
  // [debut, fin) is the range kept: " 1A " gives debut 1 and fin 3, so "1A". In a text of blanks
  // alone the first loop reaches fin, the second stops at once and the result is empty. The test
  // <= u' ' covers codes 0 to 32, tabs and line breaks included, but not the no-break space.
  size_t debut = 0, fin = ATexte.size();
  while (debut < fin && ATexte[debut] <= u' ') ++debut;
  while (fin > debut && ATexte[fin - 1] <= u' ') --fin;
  return ATexte.substr(debut, fin - debut);
}

// --- Resources ---

Chaine TRequetesVisuRessources::StrNomRessource(uint32_t ANumeroRessource) const {
  const TypeRessource* r = Contenu(FXiRessource, ANumeroRessource);
  return r ? r->Nom.EnChaine() : Chaine();
}

Chaine TRequetesVisuRessources::LibelleClasse(uint32_t ANumero) const {
  // Two steps: the class number gives the number of its label article, which gives the contents. A
  // class without label ends in nullptr, hence the empty text.
  const TypeLibelleClasse* l = Contenu(FXiLibelleClasse, FXiLibelleClasse->NumeroArticleDeClasseNumero(ANumero));
  return l ? l->NomComplet.EnChaine() : Chaine();
}

Chaine TRequetesVisuRessources::StrLibelleLongRessourceNumero(uint32_t ANumero) const {
  // The genre chooses the label table; a genre other than class, part or room has no long label
  // here.
  const G genre = FXiRessource->GenreRessourceNumero(ANumero);
  if (genre == G::Classe || EstUnePartie(genre)) return LibelleClasse(ANumero);
  if (genre != G::Salle) return Chaine();
  const TypeLibelleSalle* l = Contenu(FXiLibelleSalle, FXiLibelleSalle->NumeroArticleDeSalleNumero(ANumero));
  return l ? l->NomComplet.EnChaine() : Chaine();
}

Chaine TRequetesVisuRessources::StrSiteRessourceNumero(uint32_t ANumero) const {
  const TypeRessource* r = Contenu(FXiRessource, ANumero);
  // The genre is tested before NumeroSite is read, so a resource that is not a room answers the
  // empty text whatever its site number.
  if (!r || r->Genre != G::Salle) return Chaine();
  const TypeSite* s = Contenu(FXiSite, r->NumeroSite);
  return s ? s->Nom.EnChaine() : Chaine();
}

bool TRequetesVisuRessources::LaRessourceNumeroEstDeployee(uint32_t ANumero, bool AAvecPartitions) const {
  const TypeRessource* r = Contenu(FXiRessource, ANumero);
  if (!r || EstUnePartie(r->Genre)) return false;
  // A class asked with its partitions is decided by them alone: without an extracted one the
  // answer is false, and the relations below are not looked at.
  if (r->Genre == G::Classe && AAvecPartitions) {
    for (uint32_t p : FXiPartition->NumerosArticlesDeClasseNumero(ANumero)) {
      const TypePartition* partition = Contenu(FXiPartition, p);
      if (partition && partition->EstExtrait) return true;
    }
    return false;
  }
  for (uint32_t partie : FRequetesRessources->ListePartiesDeRessourceNumero(ANumero, false)) {
    // The relation is looked up with the resource first and the part second, each with its genre;
    // swapping the two pairs would ask for another key.
    const uint32_t relation = FXiRelationRessources->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
        r->Genre, ANumero, FXiRessource->GenreRessourceNumero(partie), partie);
    const TypeRelationRessources* rel = Contenu(FXiRelationRessources, relation);
    if (rel && rel->EstExtrait) return true;
  }
  return false;
}

TCardinalDynArray TRequetesVisuRessources::GetTableauSallesTrieesParLibelleLong(
    const TCardinalDynArray& ATableauSalles) const {
  // The index sorts label numbers, not rooms, so each label number is kept with its room to find
  // the way back after the sort.
  std::vector<uint32_t> libelles;
  std::vector<std::pair<uint32_t, uint32_t>> salleDuLibelle;  // (label, room)
  for (uint32_t salle : ATableauSalles) {
    const uint32_t l = FXiLibelleSalle->NumeroArticleDeSalleNumero(salle);
    // Number 0 means that the room has no label; the room is left out of the result.
    if (l == 0) continue;
    libelles.push_back(l);
    salleDuLibelle.emplace_back(l, salle);
  }
  // Needed by the lower_bound below, which searches pairs ordered by label, then room.
  std::sort(salleDuLibelle.begin(), salleDuLibelle.end());
  TCardinalDynArray salles;
  // TrierNumeros settles the final order; the pairs serve just to translate each label back. The
  // search starts from {l, 0}, the smallest pair label l can have, so it lands on the first room
  // of that label.
  for (uint32_t l : FXiLibelleSalle->FIndexParLibelle->TrierNumeros(libelles)) {
    // A room has one label: each label found gives its room.
    auto it = std::lower_bound(salleDuLibelle.begin(), salleDuLibelle.end(), std::pair<uint32_t, uint32_t>{l, 0});
    for (; it != salleDuLibelle.end() && it->first == l; ++it) salles.push_back(it->second);
  }
  return salles;
}

TCardinalDynArray TRequetesVisuRessources::GetTableauSallesTrieesParSite(const TCardinalDynArray& ATableauSalles) const {
  std::vector<TypeTriRessource> tri;
  tri.reserve(ATableauSalles.size());
  for (uint32_t salle : ATableauSalles) {
    const TypeRessource* r = Contenu(FXiRessource, salle);
    if (!r) continue;
    // The entry is added after the test for a missing article, so an unknown number leaves no
    // empty key. The reference is used within this turn only, as a later emplace_back may move the
    // elements.
    TypeTriRessource& e = tri.emplace_back();
    e.Numero = salle;
    // Without a site the key is one text shorter and starts with the room name, which is then
    // compared with the site names of the others: "Parloir" falls between "Nord" and "Sud".
    if (const TypeSite* s = Contenu(FXiSite, r->NumeroSite)) e.ValeurTri.Ajouter(s->Nom.EnChaine());
    e.ValeurTri.Ajouter(r->Nom.EnChaine());
    e.ValeurTri.Ajouter(r->Code.EnChaine());
  }
  return TrierRessources(tri);
}

TCardinalDynArray TRequetesVisuRessources::GetTableauPromotionsTrieesSelonParams(
    const TCardinalDynArray& ATableauNumeros, TypeParamsChampTri AParamsTri) const {
  // These defaults hold when AParamsTri has no criterion of the kind: name first for classes and
  // for parts.
  TypeParamChampTri critereClasse = CT_Nom, criterePartie = CT_NomTDOpt;
  // The order of this list settles conflicts, not the order in which the caller gave the criteria:
  // a later one overwrites an earlier one, so {CT_Code, CT_Nom} sorts classes by name.
  for (TypeParamChampTri e : {CT_Couleur, CT_Code, CT_LibelleLong, CT_Nom, CT_CodeTDOpt, CT_NomTDOpt,
                              CT_LibelleLongTDOpt, CT_Site}) {
    if (!AParamsTri.Contient(e)) continue;
    // CT_Couleur and CT_Site also go to the part criterion. Having no branch of their own below,
    // they sort the parts by long label.
    if (e == CT_Code || e == CT_LibelleLong || e == CT_Nom)
      critereClasse = e;
    else
      criterePartie = e;
  }
  std::vector<TypeTriRessource> tri;
  tri.reserve(ATableauNumeros.size());
  for (uint32_t n : ATableauNumeros) {
    const TypeRessource* r = Contenu(FXiRessource, n);
    if (!r) continue;
    const bool classe = r->Genre == G::Classe, partie = EstUnePartie(r->Genre);
    TypeTriRessource& e = tri.emplace_back();
    e.Numero = n;
    // Classes and parts are sorted together in one array, each with the key of its own criterion.
    // The remaining texts follow as tie-breakers: by name, "a" with code "1" comes before "A" with
    // code "2".
    if ((classe && critereClasse == CT_Nom) || (partie && criterePartie == CT_NomTDOpt)) {
      e.ValeurTri.AjouterTableau({r->Nom.EnChaine(), r->Code.EnChaine()});
    } else if ((classe && critereClasse == CT_Code) || (partie && criterePartie == CT_CodeTDOpt)) {
      e.ValeurTri.AjouterTableau({r->Code.EnChaine(), r->Nom.EnChaine()});
    } else {
      // Also taken by resources that are neither class nor part. A missing label gives an empty
      // first text, which sorts before the labelled ones.
      e.ValeurTri.AjouterTableau({LibelleClasse(n), r->Nom.EnChaine(), r->Code.EnChaine()});
    }
  }
  return TrierRessources(tri);
}

// --- Messages ---

Chaine TRequetesVisuMessageCP::NomFichierFichierExterneNumero(uint32_t ANumero) const {
  return FTableFichierExterne->NomFichier(ANumero);
}

Chaine TRequetesVisuMessageCP::LibelleLettreTypeNumero(uint32_t ANumero, bool AAvecTexteSiVide) const {
  const TypeLettreType* l = Contenu(FTableLettreType, ANumero);
  Chaine texte = l ? l->Libelle.EnChaine() : Chaine();
  // A missing model and a model with an empty label are treated alike, since both leave texte
  // empty.
  if (AAvecTexteSiVide && texte.empty()) texte = LoadResString(RequetesVisuCP_Message_RS_ModeleSupprime);
  return texte;
}

Chaine TRequetesVisuMessageCP::NomFichierLettreTypeNumero(uint32_t ANumero) const {
  const TypeLettreType* l = Contenu(FTableLettreType, ANumero);
  // The model holds just the number of its external file; the name comes from the file table.
  return l ? FTableFichierExterne->NomFichier(l->NumeroFichierExterne) : Chaine();
}

Chaine TRequetesVisuMessageCP::LibelleSMSTypeNumero(uint32_t ANumero) const {
  const TypeSMSType* s = Contenu(FTableSMSType, ANumero);
  return s ? s->Libelle.EnChaine() : Chaine();
}

Chaine TRequetesVisuMessageCP::PNSMIDSMSEnvoyeNumero(uint32_t ANumero) const {
  const TypeSMSEnvoye* s = Contenu(FTableSMSEnvoye, ANumero);
  return s ? s->PNSMID.EnChaine() : Chaine();
}

Chaine TRequetesVisuMessageCP::TelephoneSMSEnvoyeNumero(uint32_t ANumero) const {
  const TypeSMSEnvoye* s = Contenu(FTableSMSEnvoye, ANumero);
  return s ? s->TelDestinataire.EnChaine() : Chaine();
}

Chaine TRequetesVisuMessage::CategorieLettreTypeNumero(uint32_t ANumero) const {
  const TypeLettreType* l = Contenu(FTableLettreType, ANumero);
  // The category is worked out from the contents by the table class, then put into words; the null
  // test must come before the dereference.
  return l ? CategorieMessageToStr(TXiLettreTypeZV::Categorie(*l)) : Chaine();
}

Chaine TRequetesVisuMessage::CategorieLettreEnvoyeeNumero(uint32_t ANumero) const {
  const TypeLettreEnvoyee* l = Contenu(FTableLettreEnvoyee, ANumero);
  return l ? CategorieMessageToStr(TXiLettreEnvoyeeZV::Categorie(*l)) : Chaine();
}

Chaine TRequetesVisuMessage::CategorieSMSTypeNumero(uint32_t ANumero) const {
  const TypeSMSType* s = Contenu(FTableSMSType, ANumero);
  return s ? CategorieMessageToStr(TXiSMSTypeZV::Categorie(*s)) : Chaine();
}

Chaine TRequetesVisuMessage::NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                      TypeGenreIndividuMessage AGenreDestinataire, bool AAvecPrenom,
                                                      bool AAvecCivilite) const {
  // These stay empty when the person is missing or the genre matches no case, and the joins below
  // then give an empty text.
  Chaine nom, prenom;
  uint32_t civilite = 0;
  // The first name is passed as a member pointer because the field is Prenom in two of the types
  // and Prenoms in TypeResponsable.
  auto lire = [&](const auto* AContenu, auto APrenom) {
    if (!AContenu) return;
    nom = AContenu->Nom.EnChaine();
    prenom = (AContenu->*APrenom).EnChaine();
    civilite = AContenu->NumeroCivilite;
  };
  switch (AGenreDestinataire) {
    case GIM_Enseignant: lire(Contenu(FTableRessource, ANumeroDestinataire), &TypeRessource::Prenom); break;
    case GIM_Etudiant: lire(Contenu(FTableEleve, ANumeroDestinataire), &TypeEleve::Prenom); break;
    case GIM_Parent: lire(Contenu(FTableResponsable, ANumeroDestinataire), &TypeResponsable::Prenoms); break;
  }
  // The surname alone is returned as stored; trimming happens in the joins. The civility is joined
  // last so that it stands in front: "Durand", "Durand Claire", "Mme Durand Claire".
  Chaine resultat = nom;
  if (AAvecPrenom) resultat = JoindreParBlanc(resultat, prenom);
  if (AAvecCivilite) resultat = JoindreParBlanc(TexteCivilite(FTableCivilite, civilite), resultat);
  return resultat;
}

// --- Guardians ---

const TypeResponsable* TRequetesVisuResponsable::Responsable(uint32_t ANumeroResponsable) const {
  return Contenu(FTableResponsable, ANumeroResponsable);
}

// C names both the method and the field of Adresse that it reads, so the two must keep the same
// name.
#define ZV_PP_CHAMP_ADRESSE_RESPONSABLE(C)                                          \
  Chaine TRequetesVisuResponsable::C(uint32_t ANumeroResponsable) const {           \
    const TypeResponsable* r = Responsable(ANumeroResponsable);                     \
    return r ? RognerChaine(r->Adresse.C.EnChaine()) : Chaine();                    \
  }
ZV_PP_CHAMP_ADRESSE_RESPONSABLE(Adresse1)
ZV_PP_CHAMP_ADRESSE_RESPONSABLE(Adresse2)
ZV_PP_CHAMP_ADRESSE_RESPONSABLE(Adresse3)
ZV_PP_CHAMP_ADRESSE_RESPONSABLE(Adresse4)
ZV_PP_CHAMP_ADRESSE_RESPONSABLE(CodePostal)
#undef ZV_PP_CHAMP_ADRESSE_RESPONSABLE

Chaine TRequetesVisuResponsable::Adresses(uint32_t ANumeroResponsable) const {
  const TypeResponsable* r = Responsable(ANumeroResponsable);
  if (!r) return Chaine();
  const TypeAdresse& a = r->Adresse;
  // Trimming after each join keeps empty lines from leaving blanks: "  12 rue ", "", "B", "" gives
  // "12 rue", "12 rue", "12 rue B", "12 rue B".
  return JoindreParBlanc(JoindreParBlanc(JoindreParBlanc(a.Adresse1, a.Adresse2), a.Adresse3), a.Adresse4);
}

Chaine TRequetesVisuResponsable::Civilite(uint32_t ANumeroResponsable) const {
  const TypeResponsable* r = Responsable(ANumeroResponsable);
  return r ? TexteCivilite(FTableCivilite, r->NumeroCivilite) : Chaine();
}

Chaine TRequetesVisuResponsable::CiviliteNom(uint32_t ANumeroResponsable) const {
  const TypeResponsable* r = Responsable(ANumeroResponsable);
  return r ? JoindreParBlanc(TexteCivilite(FTableCivilite, r->NumeroCivilite), r->Nom) : Chaine();
}

Chaine TRequetesVisuResponsable::CivilitePrenomsNom(uint32_t ANumeroResponsable) const {
  const TypeResponsable* r = Responsable(ANumeroResponsable);
  // The inner join puts civility and first names together, so a guardian with neither yields the
  // bare surname.
  return r ? JoindreParBlanc(JoindreParBlanc(TexteCivilite(FTableCivilite, r->NumeroCivilite), r->Prenoms), r->Nom) : Chaine();
}

Chaine TRequetesVisuResponsable::NomPrenoms(uint32_t ANumeroResponsable) const {
  const TypeResponsable* r = Responsable(ANumeroResponsable);
  return r ? JoindreParBlanc(r->Nom, r->Prenoms) : Chaine();
}

Chaine TRequetesVisuResponsable::Ville(uint32_t ANumeroResponsable) const {
  const TypeResponsable* r = Responsable(ANumeroResponsable);
  // Adresse.Ville holds the number of an article of the place table, not a text. A missing
  // guardian passes on as a null place.
  const TypeLieu* l = r ? Contenu(FTableLieu, r->Adresse.Ville) : nullptr;
  return l ? l->Libelle.EnChaine() : Chaine();
}

Chaine TRequetesVisuResponsable::Pays(uint32_t ANumeroResponsable) const {
  const TypeResponsable* r = Responsable(ANumeroResponsable);
  const TypePays* p = r ? Contenu(FTablePays, r->Adresse.NumeroPays) : nullptr;
  return p ? p->Nom.EnChaine() : Chaine();
}

Chaine TRequetesVisuResponsable::ListeEtudiants(uint32_t ANumeroResponsable, bool AAvecPromotion) const {
  std::vector<uint32_t> eleves = FTableRelationEleveResponsable->NumerosElevesDeResponsableNumero(ANumeroResponsable);
  // std::unique removes equal neighbours only, so the numbers are sorted first. A student linked
  // twice to the guardian is then listed once; the display order comes from TrierNumeros below.
  std::sort(eleves.begin(), eleves.end());
  eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
  Chaine resultat;
  EnsembleCardinal classes;
  for (uint32_t n : FTableEleve->FIndexParNomPrenomEtDateNaissance->TrierNumeros(eleves)) {
    const TypeEleve* e = Contenu(FTableEleve, n);
    if (!e) continue;
    Chaine texteClasses;
    if (AAvecPromotion) {
      FTableRelationRessourceEleve->ListeClassesDeLEleve(n, classes);
      for (uint32_t c : classes.VersTableau()) {
        const TypeRessource* r = Contenu(FTableRessource, c);
        if (!r) continue;
        // The separator depends on the text built so far, not on the position, so a skipped class
        // leaves no stray comma.
        if (!texteClasses.empty()) texteClasses += u", ";
        texteClasses += RognerChaine(r->Nom.EnChaine());
      }
    }
    // The bracket text brings its own leading blank and the join adds another, hence two blanks in
    // "Paul Durand  (1A, 1B)". Without classes the added blank is trimmed away.
    const Chaine entree =
        JoindreParBlanc(JoindreParBlanc(e->Prenom, e->Nom), texteClasses.empty() ? Chaine() : u" (" + texteClasses + u")");
    if (!resultat.empty()) resultat += u", ";
    resultat += entree;
  }
  return resultat;
}

// --- Places ---

Chaine TRequetesVisuLibelleHeure::StrPlace(uint32_t APlace, uint32_t ADuree) const {
  // At least 1, because the value is the divisor of the modulos below.
  const uint32_t placesParJour = std::max<uint32_t>(FParametresTemps->PlacesParJour(), 1);
  Chaine texte = TJourZV::JourToStr(FRequetesParametresTemps->PlaceDansLaGrilleEnJourZV(APlace), false, false, false) +
                 u" " + FTableLibelleHeure->GetStrLibelleHeures(H_Debut, APlace % placesParJour);
  // The end label belongs to the last place covered, hence the - 1: with 8 places a day, place 9
  // and duration 2 give (9 + 2 - 1) % 8 = 2. The day is not repeated.
  if (ADuree != 0) texte += u"-" + FTableLibelleHeure->GetStrLibelleHeures(H_Fin, (APlace + ADuree - 1) % placesParJour);
  return texte;
}
