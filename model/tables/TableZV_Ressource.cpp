/*
 * Builds the sixteen indexes of the resource table, gives a new record its starting values by
 * genre, and answers questions about the genre of a numbered resource. A new record goes through
 * InitialiserRessource to InitialiserArticle, which draws its defaults from the related tables and
 * settings blocks, whose pointers may be null. The numbers in FNumeroArticleVide decide what
 * EstModifiable and EstSupprimable refuse, and Vider resets them. The genre filter DeGenres serves
 * the accessors that narrow the base class's lists.
 */
#include "model/tables/TableZV_Ressource.h"

#include <algorithm>

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeRessource);
ZV_TYPEINFO(TypeInfoNaissanceProfesseur);

TXiRessource_Base::TXiRessource_Base(TXiCalendrier* ACalendrier, TXiCivilite* ACivilite,
                                     TXiCopieUtilisateur* ACopieUtilisateur, TXiLieu* ALieu, TXiPays* APays,
                                     TXiProvince* AProvince, TXiSite* ASite, TXiStatutProfesseur* AStatutProfesseur)
    : FTableCalendrier(ACalendrier),
      FTableCivilite(ACivilite),
      FTableCopieUtilisateur(ACopieUtilisateur),
      FTableLieu(ALieu),
      FTablePays(APays),
      FTableProvince(AProvince),
      FTableSite(ASite),
      FTableStatutProfesseur(AStatutProfesseur) {
  // The first argument, false, lets several articles share a key, so two classes may have the same
  // name and code. The last one is the index's number, by which other comments refer to it.
  FIndexParGenreEtNomEtPrenomEtCode = CreerIndex(false, {u"Genre", u"Nom", u"Prenom", u"Code"}, 2);
  FIndexParGenreEtCodeEtNom = CreerIndex(false, {u"Genre", u"Code", u"Nom"}, 3);
  FIndexParGenrePrenomEtNom = CreerIndex(false, {u"Genre", u"Prenom", u"Nom"}, 4);
  FIndexParGenreEtEmail = CreerIndex(false, {u"Genre", u"Email"}, 5);
  FIndexParNom = CreerIndex(false, {u"Nom"}, 6);
  FIndexParGenreNomEtCode = CreerIndex(false, {u"Genre", u"Nom", u"Code"}, 7);
  FIndexParGenreEtIdent = CreerIndex(false, {u"Genre", u"Ident"}, 8);
  FIndexParGenreEtCode = CreerIndex(false, {u"Genre", u"Code"}, 9);
  FIndexParIdentifiant = CreerIndex(false, {u"Identifiant"}, 10);
  FIndexParIdentifiantCAS = CreerIndex(false, {u"IdentifiantCAS"}, 11);
  FIndexParGenreEtIdentifiant = CreerIndex(false, {u"Genre", u"Identifiant"}, 12);
  FIndexParGenreEtIdentifiantCAS = CreerIndex(false, {u"Genre", u"IdentifiantCAS"}, 13);
  FIndexParProprietaire = CreerIndex(false, {u"Proprietaire"}, 14);
  FIndexParGenreEtEmailResponsable = CreerIndex(false, {u"Genre", u"EmailResponsable"}, 15);
  // The dotted names reach a field inside the nested Adresse record. These texts must follow any
  // renaming of the fields.
  FIndexParVille = CreerIndex(false, {u"Adresse.Ville"}, 16);
  FIndexParPays = CreerIndex(false, {u"Adresse.NumeroPays"}, 17);
}

TXiRessource::TXiRessource(TRef<IGestionUtilisateurConnecte> AInfosUtilisateurConnecte,
                           TParametresStatutProfesseur* AParametresStatutProfesseur,
                           TParametresConfiguration* AParametresConfiguration, TXiCalendrier* ACalendrier,
                           TXiCivilite* ACivilite, TXiCopieUtilisateur* ACopieUtilisateur, TXiLieu* ALieu,
                           TXiPays* APays, TXiProvince* AProvince, TXiSite* ASite,
                           TXiStatutProfesseur* AStatutProfesseur)
    : TXiRessource_Base(ACalendrier, ACivilite, ACopieUtilisateur, ALieu, APays, AProvince, ASite, AStatutProfesseur),
      FInfosUtilisateurConnecte(std::move(AInfosUtilisateurConnecte)),
      FParametresStatutProfesseur(AParametresStatutProfesseur),
      FParametresConfiguration(AParametresConfiguration) {}

void TXiRessource::Vider() {
  TXiRessource_Base::Vider();
  // The numbers kept here belong to the articles just removed. Left in place, they would block the
  // modification or deletion of a later article that took one of those numbers.
  FNumeroArticleVide.fill(0);
}

void TXiRessource::InitialiserArticle(TypeRessource& ARecord) {
  // Copied first because the base call clears the record. The caller must therefore have set Genre
  // beforehand, since it selects the case below.
  const TypeGenreRessource genre = ARecord.Genre;
  TXiRessource_Base::InitialiserArticle(ARecord);
  ARecord.Genre = genre;
  ARecord.DomaineModifie = TypeDomaine::Intervalle(1, 52);
  ARecord.Proprietaire = FTableCopieUtilisateur ? FTableCopieUtilisateur->GetCopieUtilisateurDUtilisateurConnecte() : 0;
  ARecord.EstPublie = true;
  switch (genre) {
    case TypeGenreRessource::Professeur: {
      // The civility table has a single empty article, so its member of this name is one number,
      // not an array by genre as here.
      ARecord.NumeroCivilite = FTableCivilite ? FTableCivilite->FNumeroArticleVide : 0;
      const uint32_t defaut = FTableStatutProfesseur ? FTableStatutProfesseur->NumeroDefaut() : 0;
      // Zeroed so that, without a default status, the quotas copied below are 0 and not
      // indeterminate.
      TypeStatutProfesseur statut{};
      // A nonzero number can only have come from the table, so this test also covers a null table
      // pointer.
      if (defaut) FTableStatutProfesseur->TryGet(defaut, statut);
      // The service quota counts only in apprenticeship bases.
      if (FParametresConfiguration && FParametresConfiguration->CFAActive()) ARecord.QuotiteService = statut.Quotite;
      if (FParametresStatutProfesseur) ARecord.NombreMoisDeTravail = FParametresStatutProfesseur->NbMoisParDefaut();
      ARecord.NumeroStatut = defaut;
      ARecord.QuotiteT1 = statut.T1;
      // T2 is not copied from the status but computed from its number and T1, so T1 must be set
      // first.
      ARecord.QuotiteT2 = FTableStatutProfesseur ? FTableStatutProfesseur->ValeurT2Theorique(defaut, ARecord.QuotiteT1) : 0;
      // T3 is what remains of the service, so this line must follow the three others: a service of
      // 100 with T1 at 60 and T2 at 30 leaves 10.
      ARecord.QuotiteT3 = ARecord.QuotiteService - ARecord.QuotiteT1 - ARecord.QuotiteT2;
      ARecord.QuotiteT1MaxHebdo = statut.MaxT1ParSemaine;
      ARecord.QuotiteT1MaxCycle = statut.MaxT1ParCycle;
      // Without a configuration block the prefix stays as the clearing left it.
      if (FParametresConfiguration)
        ARecord.Telephone.Portable.Indicatif = FParametresConfiguration->IndicatifSMSDefaut();
      ARecord.AvecReceptionSMS = false;
      break;
    }
    case TypeGenreRessource::Classe:
      ARecord.NumeroCalendrier = FTableCalendrier ? FTableCalendrier->NumeroDuCalendrierParDefaut() : 0;
      ARecord.LiensSelonEleves = true;
      break;
    case TypeGenreRessource::Salle:
      // One room is a plain room; EstUnGroupeDeSalles answers true from 2 upwards.
      ARecord.NombreSalles = 1;
      ARecord.Protection = AccesLibre;
      ARecord.NumeroSite = FTableSite ? FTableSite->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeSalle) : 0;
      ARecord.AccessibleALaReservation = true;
      break;
    // These genres take just the common values set above the switch. In particular, a TD or an
    // option gets no default calendar, unlike a class.
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
      break;
  }
}

// Any other content of ARecord is lost, so callers fill in the name and other fields after this
// call.
void TXiRessource::InitialiserRessource(TypeRessource& ARecord, TypeGenreRessource AGenre) {
  ARecord.Genre = AGenre;
  InitialiserArticle(ARecord);
}

// The genre plays no part in the search: with the numbers 3, 0, 5, 6, 7 and 8 stored, 3 and 0
// answer true and 4 answers false.
bool TXiRessource::EstUnNumeroArticleVide(uint32_t ANumero) const {
  return std::find(FNumeroArticleVide.begin(), FNumeroArticleVide.end(), ANumero) != FNumeroArticleVide.end();
}

// The result alone does not tell a missing article from a room; ArticleNumeroEstDeGenre does, as
// it answers false for a missing one.
TypeGenreRessource TXiRessource::GenreRessourceNumero(uint32_t ANumeroRessource) const {
  const auto* a = GetArticle(ANumeroRessource);
  return a ? a->FContenu.Genre : TypeGenreRessource::Salle;
}

bool TXiRessource::ArticleNumeroEstDeGenre(uint32_t ANumero, const TypeListeGenreRessource& AGenres) const {
  const auto* a = GetArticle(ANumero);
  return a && AGenres.Contient(a->FContenu.Genre);
}

// Defers to the overload that takes a record, so the rule on the number of rooms is written once.
bool TXiRessource::EstUnGroupeDeSalles(uint32_t ANumero) const {
  const auto* a = GetArticle(ANumero);
  return a && EstUnGroupeDeSalles(a->FContenu);
}

bool TXiRessource::AvecContrainteInterSemaines(uint32_t ANumeroRessource) const {
  const auto* a = GetArticle(ANumeroRessource);
  return a && a->FContenu.Genre == TypeGenreRessource::Professeur && a->FContenu.JoursParAnMaximum >= 1;
}

// GetArticleEx raises where GetArticle gives null, hence no test before the dereference.
TypeRessourceEx TXiRessource::GetRessourceEx(uint32_t ANumero) const {
  return {GenreRessourceEnGenreRessourceEx(GetArticleEx(ANumero)->FContenu.Genre), ANumero};
}

// AGenre is always included: Classe with AAvecTDOpt gives classes, TDs and options together. The
// empty resources are not filtered out.
std::vector<uint32_t> TXiRessource::NumerosArticlesDeGenre(TypeGenreRessource AGenre, bool AAvecTDOpt) {
  TypeListeGenreRessource genres{AGenre};
  if (AAvecTDOpt) {
    genres.Inclure(TypeGenreRessource::TD);
    genres.Inclure(TypeGenreRessource::Option);
  }
  std::vector<uint32_t> r;
  // The creation index walks the live numbers in ascending order.
  for (TypeIter<TypeRessource> it = FIndexCreation->FromStart(); it.Suivant();)
    if (genres.Contient(it.Article().Genre)) r.push_back(it.Numero());
  return r;
}

// The list is taken by value, so it can be reduced in place without touching the caller's; the
// numbers kept stay in their order.
std::vector<uint32_t> TXiRessource::DeGenres(std::vector<uint32_t> ANumeros,
                                             const TypeListeGenreRessource& AGenres) const {
  // Every number must exist, as the article is read without a null test. The accessors of this
  // class meet this by passing numbers just listed from the same table.
  std::erase_if(ANumeros, [&](uint32_t n) { return !AGenres.Contient(GetArticle(n)->FContenu.Genre); });
  return ANumeros;
}
