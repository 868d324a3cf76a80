/*
 * Maintains programmes and the relation rows that tie them to resources and a subject. Creating
 * and modifying write to the programme table alone; associating writes one relation row per
 * member, and dissociating destroys the rows found by programme or by association identifier.
 * Deleting a programme removes its relations, hands its contents to the content service, then
 * destroys the record. Single operations return null on success, and a failed check leaves them as
 * an exception.
 */
#include "services/ImplServiceZV_Programme.h"

#include "data/xi/TXi.h"
#include "model/services/ServiceZV_ProgrammeContenu.h"

// EnleverLeServiceAssocieI has no entry here because its argument is an association identifier,
// not the number of a record.
void TServiceProgramme::DefinirProxies() {
  TXiProgramme* p = Table();
  TXiRessource* r = BaseXiZV()->XiRessource();
  DeclarerProxyService<IServiceProgramme>({
      Numeros(u"Creer", u"ANumeroRessource", r),
      Numeros(u"Creer", u"ANumeroCree", p),
      Numeros(u"ModifierNom", u"ANumeroProgramme", p),
      Numeros(u"ModifierDeploiement", u"ANumeroProgramme", p),
      Numeros(u"SupprimerTableau", u"ATableauProgrammes.Elements", p),
      Numeros(u"AssocierUnService", u"ANumeroProgramme", p),
      Numeros(u"AssocierUnService", u"ATableauRessource.Elements", r),
      Numeros(u"AssocierUnService", u"ATableauProf.Elements", r),
      Numeros(u"AssocierUnService", u"ANumeroMatiere", BaseXiZV()->XiMatiere()),
      Numeros(u"EnleverLeServiceAssocie", u"ANumeroProgramme", p),
  });
}

TRef<IResultat> TServiceProgramme::Creer(uint32_t ANumeroRessource, const Chaine& ANom, uint32_t& ANumeroCree) {
  TXi::VerifierReference(BaseXiZV()->XiRessource(), ANumeroRessource, false);
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeProgramme& p) {
    p.NoRessource = ANumeroRessource;
    p.Nom = ANom;
    // A new programme starts deployed; ModifierDeploiement changes that afterwards.
    p.EstDeploye = true;
  });
  return nullptr;
}

TRef<IResultat> TServiceProgramme::ModifierNom(uint32_t ANumeroProgramme, const Chaine& ANomProgramme) {
  ModifierArticleSansVerification(Table(), ANumeroProgramme, [&](TypeProgramme& p) { p.Nom = ANomProgramme; });
  return nullptr;
}

TRef<IResultat> TServiceProgramme::ModifierDeploiement(uint32_t ANumeroProgramme, bool AEstDeploye) {
  ModifierArticleSansVerification(Table(), ANumeroProgramme, [&](TypeProgramme& p) { p.EstDeploye = AEstDeploye; });
  return nullptr;
}

TRef<IResultat> TServiceProgramme::SupprimerTableau(const TCardinalDynArray& ATableauProgrammes,
                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Table(), ATableauProgrammes, AOption, [&](uint32_t p) -> TRef<IResultat> {
        // Checking first makes a missing number fail its item before anything is destroyed.
        TXi::VerifierReference(Table(), p, false);
        EnleverLeServiceAssocie(p);
        const TCardinalDynArray contenus = BaseXiZV()->XiProgrammeContenu()->NumerosArticlesDeProgrammeNumero(p);
        // With no contents the service is not even looked up. Otherwise the contents are deleted
        // with OOT_AnnulerSiErreur, whatever AOption the caller chose for the programmes.
        if (!contenus.empty())
          AccederServiceProgrammeContenu(ListeProxies())->SupprimerTableau(contenus, OOT_AnnulerSiErreur);
        Table()->DetruireCS(p);
        return nullptr;
      });
}

TCardinalDynArray TServiceProgramme::RelationsDeLIdentifiant(uint32_t AIdentRPR) const {
  TypeRelationProgrammeRessource masque{};
  masque.IdentRPR = AIdentRPR;
  return Relations()->FIndexParIdent->TrouverNumeros(masque, 1);
}

TRef<IResultat> TServiceProgramme::AssocierUnService(uint32_t ANumeroProgramme,
                                                     const TCardinalDynArray& ATableauRessource,
                                                     const TCardinalDynArray& ATableauProf, uint32_t ANumeroMatiere) {
  // Candidates are tried upwards from 1: with 1 and 3 in use, the loop stops at 2. If both arrays
  // are empty no row is written, so the identifier stays free.
  uint32_t ident = 1;
  while (!RelationsDeLIdentifiant(ident).empty()) ++ident;
  // Members of both arrays are stored alike in NumeroRessource; the fields set here do not record
  // which array a member came from.
  for (const TCardinalDynArray* membres : {&ATableauRessource, &ATableauProf})
    for (uint32_t n : *membres)
      CreerArticle(Relations(), 0, [&](TypeRelationProgrammeRessource& r) {
        r.NumeroProgramme = ANumeroProgramme;
        r.NumeroMatiere = ANumeroMatiere;
        r.NumeroRessource = n;
        r.IdentRPR = ident;
      });
  return nullptr;
}

TRef<IResultat> TServiceProgramme::EnleverLeServiceAssocie(uint32_t ANumeroProgramme) {
  return DansTransaction([&]() -> TRef<IResultat> {
    TXi::VerifierReference(Table(), ANumeroProgramme, false);
    for (uint32_t n : Relations()->NumerosArticlesDeProgrammeNumero(ANumeroProgramme)) Relations()->DetruireCS(n);
    return nullptr;
  });
}

TRef<IResultat> TServiceProgramme::EnleverLeServiceAssocieI(uint32_t ANumeroProgramme) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // An identifier that no relation carries gives an empty list, so the call succeeds and changes
    // nothing.
    for (uint32_t n : RelationsDeLIdentifiant(ANumeroProgramme)) Relations()->DetruireCS(n);
    return nullptr;
  });
}
