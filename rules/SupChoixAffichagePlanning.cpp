/*
 * Keeps, per kind of resource, which items of information a timetable shows and in what order, as
 * rows of kind, item, visibility and rank. One global table holds the rows: defaults fill it, a
 * settings block read from a stream or a formatter is stored over them, and ListeGenreAfficher
 * returns the visible items by rank. The section built at the end connects writing, reading and
 * defaults to the user's settings.
 */
#include "rules/SupChoixAffichagePlanning.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "model/types/Type_GenreRessource.h"
#include "rules/BlocsParametresUtilisateur.h"

ZV_TYPEINFO(TypeInfoAfficheePlanning);

namespace {

using namespace BlocsParametresUtilisateur;
using TIAP = TypeInfoAfficheePlanning;

// The only owner of the shared table, null until one is created. Creating again replaces the
// table, so a pointer obtained earlier from TableInfosAfficheesPlanning must be fetched again.
TPossede<TXiInfoAfficheePlanning> GTable;

// The default rows of every kind of timetable.
void RemplirParDefaut(TXiInfoAfficheePlanning& ATable);

bool SitesActifs() {
  TBaseXiZV* b = BaseXiZV();
  return b && b->ParametresSite()->SitesActifs();
}

// The kind a stored genre designates: older files hold a resource genre.
bool GenreLu(uint8_t AOrdinal, const TypeVersion& AVersion, TypeGenreRessourceEx& AGenre) {
  if (VersionInferieureAuxNumeros(AVersion, 8, 0, 4, 0, 4)) {
    if (AOrdinal > static_cast<uint8_t>(TypeGenreRessource::Salle)) return false;
    AGenre = GenreRessourceEnGenreRessourceEx(static_cast<TypeGenreRessource>(AOrdinal));
    return true;
  }
  if (AOrdinal > InvalideEx) return false;
  AGenre = static_cast<TypeGenreRessourceEx>(AOrdinal);
  return true;
}

}  // namespace

// Stocker, ListeGenreAfficher and the writer go through the two indexes set here, so a table meant
// for them has to be built by this function.
TPossede<TXiInfoAfficheePlanning> TXiInfoAfficheePlanning::CreerTableIndexee() {
  TPossede<TXiInfoAfficheePlanning> t = CreerPossede<TXiInfoAfficheePlanning>();
  t->FIndexParGenreRessourceEtGenreAffiche = t->CreerIndex(true, {u"GenreRessource", u"GenreAffiche"}, 1);
  t->FIndexParGenreRessourceEtRangAffiche = t->CreerIndex(false, {u"GenreRessource", u"RangAffiche"}, 2);
  return t;
}

TypeArrayOfGenreAAfficher TXiInfoAfficheePlanning::ListeGenreAfficher(TypeGenreRessourceEx AGenreRessourceEx) {
  // A part shows what its class shows; the defaults create no row for PartieEx.
  const TypeGenreRessourceEx genre = AGenreRessourceEx == PartieEx ? ClasseEx : AGenreRessourceEx;
  const bool sites = SitesActifs();
  TIAP masque{};
  masque.GenreRessource = genre;
  TypeArrayOfGenreAAfficher liste;
  auto it = FIndexParGenreRessourceEtRangAffiche->InitSearch(masque, 1);
  while (it.Suivant() && it.Article().GenreRessource == genre) {
    const TIAP& ligne = it.Article();
    // The site is filtered when the list is asked for, not in the stored row, so the user's choice
    // survives while sites are inactive.
    if (ligne.Visible && (ligne.GenreAffiche != AffSite || sites)) liste.push_back(ligne.GenreAffiche);
  }
  return liste;
}

bool TXiInfoAfficheePlanning::Stocker(const TIAP& ALigne) {
  TIAP masque = ALigne;
  // The kind and the item together identify a row: a pair already present, from the defaults or
  // from earlier in the block, is overwritten, so the last record read wins.
  if (const uint32_t n = FIndexParGenreRessourceEtGenreAffiche->TrouverNumero(masque, 2))
    return ModifierArticle(n, ALigne);
  return CreerArticle(ALigne) != 0;
}

bool TXiInfoAfficheePlanning::Lire(TStream* AFichier, const TypeVersion& AVersion) {
  return LireBlocBrut(
      AFichier, 8,
      [&](const uint8_t* AOctets) {
        // In the 8-byte record, byte 0 is the kind, byte 1 the item, byte 2 the visibility and
        // bytes 4 onward the rank; byte 3 is not read. Both ordinals are checked before the row is
        // stored.
        TIAP ligne{};
        if (!GenreLu(AOctets[0], AVersion, ligne.GenreRessource) || AOctets[1] > AffAutrePublic) return false;
        ligne.GenreAffiche = static_cast<TypeGenreAAfficher>(AOctets[1]);
        ligne.Visible = AOctets[2] != 0;
        ligne.RangAffiche = Cardinal(AOctets + 4);
        return Stocker(ligne);
      },
      [this] {
        // The defaults are created without looking for existing rows, so the table has to be
        // emptied first.
        Vider();
        RemplirParDefaut(*this);
      });
}

bool TXiInfoAfficheePlanning::Lire(IBinaryFormatter* AFormatter, const TypeVersion& AVersion) {
  uint32_t nombre = 0, taille = 0;
  BlocsParametresUtilisateur::Lire(AFormatter, nombre);
  BlocsParametresUtilisateur::Lire(AFormatter, taille);
  if (nombre == 0) return false;
  // The kind and the information are read as the Cardinals they are
  // written as, so a record out of their ranges is consumed like the others
  // and what follows the block reads right; such a block is not read (its
  // defaults apply). The formatter's records are not S bytes long: the
  // block is walked, never skipped by N x S.
  bool lu = true;
  for (uint32_t i = 0; i < nombre; ++i) {
    uint32_t genre = 0, affiche = 0;
    TIAP ligne{};
    BlocsParametresUtilisateur::Lire(AFormatter, genre);
    BlocsParametresUtilisateur::Lire(AFormatter, affiche);
    BlocsParametresUtilisateur::Lire(AFormatter, ligne.Visible);
    BlocsParametresUtilisateur::Lire(AFormatter, ligne.RangAffiche);
    if (!lu) continue;
    // The width is tested before the cast: a kind of 256 would otherwise become 0 and pass for a
    // valid one.
    if (genre > UINT8_MAX || affiche > AffAutrePublic ||
        !GenreLu(static_cast<uint8_t>(genre), AVersion, ligne.GenreRessource)) {
      // Rows stored before the refused record stay in this table; the section's defaults get rid
      // of them by building a new one.
      lu = false;
      continue;
    }
    ligne.GenreAffiche = static_cast<TypeGenreAAfficher>(affiche);
    if (!Stocker(ligne)) lu = false;
  }
  return lu;
}

bool TXiInfoAfficheePlanning::Ecrire(IBinaryFormatter* AFormatter) {
  AFormatter->Write(NombreArticles());
  AFormatter->Write(uint32_t{8});
  // Rows go out by kind, then rank. The four fields must keep the order in which the formatter
  // reader takes them.
  auto it = FIndexParGenreRessourceEtRangAffiche->FromStart();
  while (it.Suivant()) {
    const TIAP& ligne = it.Article();
    // The kind's ordinal, as the resource genre of the same ordinal.
    BlocsParametresUtilisateur::Ecrire(AFormatter, static_cast<TypeGenreRessource>(ligne.GenreRessource));
    BlocsParametresUtilisateur::Ecrire(AFormatter, ligne.GenreAffiche);
    BlocsParametresUtilisateur::Ecrire(AFormatter, ligne.Visible);
    BlocsParametresUtilisateur::Ecrire(AFormatter, ligne.RangAffiche);
  }
  return true;
}

TXiInfoAfficheePlanning* TableInfosAfficheesPlanning() { return GTable.get(); }

void CreerTableInfosAfficheesPlanning() {
  LibererTableInfosAfficheesPlanning();
  GTable = TXiInfoAfficheePlanning::CreerTableIndexee();
}

void LibererTableInfosAfficheesPlanning() { GTable.Remplacer(); }

void InitialiserInfosAfficheesPlanningParDefaut() {
  CreerTableInfosAfficheesPlanning();
  RemplirParDefaut(*GTable);
}

namespace {
// Expects an empty table, which both callers provide.
void RemplirParDefaut(TXiInfoAfficheePlanning& ATable) {
  for (TypeGenreRessourceEx genre : {ProfesseurEx, GroupeEx, ClasseEx, SalleEx, EleveEx}) {
    const bool classeDAbord = genre == GroupeEx || genre == ClasseEx || genre == EleveEx;
    const bool autrePublic = genre == ClasseEx || genre == EleveEx;
    uint32_t rang = 1;
    for (int a = AffMatiere; a <= AffAutrePublic; ++a) {
      const auto affiche = static_cast<TypeGenreAAfficher>(a);
      if (affiche == AffAutrePublic && !autrePublic) continue;
      TIAP ligne{};
      ligne.GenreRessource = genre;
      ligne.GenreAffiche = affiche;
      // The site takes the rank the weighting would have had.
      if (affiche == AffPond) ++rang;
      ligne.RangAffiche = affiche == AffSite ? static_cast<uint32_t>(AffPond) + 1 : rang++;
      // For groups, classes and students the class comes first and the items ranked before it move
      // down by one. Were AffClasse + 1 equal to 3, ranks 1, 2 and 3 would become 2, 3 and 1.
      if (classeDAbord && ligne.RangAffiche < AffClasse + 1) ++ligne.RangAffiche;
      if (classeDAbord && affiche == AffClasse) ligne.RangAffiche = 1;
      // A teacher's timetable does not repeat the teacher, nor a room's the room. The
      // AffAutrePublic item has a row for classes and students, but hidden until the user shows
      // it.
      ligne.Visible = !(affiche == AffAutrePublic || (genre == ProfesseurEx && affiche == AffProf) ||
                        (genre == SalleEx && affiche == AffSalle));
      ATable.CreerArticle(ligne);
    }
  }
}
}  // namespace

TSectionParametresUtilisateur SectionInfosAfficheesPlanning() {
  TSectionParametresUtilisateur s;
  s.Nom = u"InfosAfficheesPlanning";
  s.Ecrire = [](IBinaryFormatter* f) {
    if (GTable) GTable->Ecrire(f);
  };
  s.Lire = [](IBinaryFormatter* f, const TypeVersion& AVersion) {
    // With no table yet, the block is read over the defaults, so a pair it does not contain keeps
    // its default row.
    if (!GTable) InitialiserInfosAfficheesPlanningParDefaut();
    return GTable->Lire(f, AVersion);
  };
  s.Defauts = &InitialiserInfosAfficheesPlanningParDefaut;
  s.DefautsSurErreur = true;
  return s;
}
