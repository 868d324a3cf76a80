/*
 * Writes establishments into the working copy one field at a time. A setter wraps its assignment
 * in a lambda and hands it to ModifierChamp, which has ModifierArticle apply it to the article of
 * the given number. Refusals leave as exceptions, so a null result means the change was made. The
 * genre is the one field tested against another table, and that test comes before the write.
 * DefinirProxies ties the number parameters of the calls to their tables by name.
 */
#include "services/ImplServiceZV_Etablissement.h"

void TServiceEtablissement::DefinirProxies() {
  TXiEtablissement* t = Table();
  // Methods and parameters are named by strings, which the compiler does not compare with the
  // interface: a renamed method or parameter must be renamed here too. ModifierGenreEtablissement
  // carries two numbers of two tables, so it is declared here for the genre and again in the loop
  // below for the establishment.
  std::vector<TDeclarationParametreService> d{
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierGenreEtablissement", u"ANumeroGenreEtablissement", BaseXiZV()->XiGenreEtablissement())};
  // Every setter calls its target ANumeroEtablissement, so one loop declares them all; a new
  // setter has to be added to this list.
  for (const char16_t* m :
       {u"ModifierNom", u"ModifierRangEtablissement", u"ModifierAdresse", u"ModifierGenreEtablissement",
        u"ModifierNumeroRNE", u"ModifierCP", u"ModifierVille", u"ModifierTelSecretariat", u"ModifierFax",
        u"ModifierOrigineConstruction", u"ModifierCheminExportSolvarin"})
    d.push_back(Numeros(m, u"ANumeroEtablissement", t));
  DeclarerProxyService<IServiceEtablissement>(d);
}

void TServiceEtablissement::VerifierClesEtrangeres(const TypeEtablissement& AEtablissement) const {
  // The last argument lets 0 through, which stands for no genre; another number must exist in the
  // genre table or the call throws.
  TXi::VerifierReference(BaseXiZV()->XiGenreEtablissement(), AEtablissement.NumeroGenreEtablissement, true);
}

TRef<IResultat> TServiceEtablissement::ModifierChamp(uint32_t ANumero,
                                                     const std::function<void(TypeEtablissement&)>& AChanger) {
  // An unknown number throws here, before AChanger has changed anything. The setters' lambdas hold
  // references to their parameters, so AChanger must not be kept beyond this call.
  ModifierArticle(Table(), ANumero, AChanger);
  return nullptr;
}

TRef<IResultat> TServiceEtablissement::Creer(uint32_t ARangEtablissement, const Chaine& ANumeroRNE,
                                             uint32_t& ANumeroCree) {
  // The 0 means that no existing article serves as a model. Only the rank and the RNE number are
  // filled in, so there is no genre to test; the other fields are set later by their setters.
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeEtablissement& e) {
    e.RangEtablissement = ARangEtablissement;
    e.NumeroRNE = ANumeroRNE;
  });
  return nullptr;
}

TRef<IResultat> TServiceEtablissement::ModifierNom(uint32_t ANumeroEtablissement, const Chaine& ANom) {
  return ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& e) { e.Nom = ANom; });
}

TRef<IResultat> TServiceEtablissement::ModifierRangEtablissement(uint32_t ANumeroEtablissement,
                                                                 uint32_t ARangEtablissement) {
  return ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& e) { e.RangEtablissement = ARangEtablissement; });
}

TRef<IResultat> TServiceEtablissement::ModifierAdresse(uint32_t ANumeroEtablissement, const Chaine& AAdresse) {
  return ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& e) { e.Adresse = AAdresse; });
}

TRef<IResultat> TServiceEtablissement::ModifierGenreEtablissement(uint32_t ANumeroEtablissement,
                                                                  uint32_t ANumeroGenreEtablissement) {
  // Only the genre of this blank record matters, as it is the only field VerifierClesEtrangeres
  // reads. Testing it first leaves the establishment untouched when the genre is refused.
  TypeEtablissement modele{};
  modele.NumeroGenreEtablissement = ANumeroGenreEtablissement;
  VerifierClesEtrangeres(modele);
  return ModifierChamp(ANumeroEtablissement,
                       [&](TypeEtablissement& e) { e.NumeroGenreEtablissement = ANumeroGenreEtablissement; });
}

TRef<IResultat> TServiceEtablissement::ModifierNumeroRNE(uint32_t ANumeroEtablissement, const Chaine& ANumeroRNE) {
  return ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& e) { e.NumeroRNE = ANumeroRNE; });
}

TRef<IResultat> TServiceEtablissement::ModifierCP(uint32_t ANumeroEtablissement, const Chaine& ACodePostal) {
  return ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& e) { e.CP = ACodePostal; });
}

TRef<IResultat> TServiceEtablissement::ModifierVille(uint32_t ANumeroEtablissement, const Chaine& AVille) {
  return ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& e) { e.Ville = AVille; });
}

TRef<IResultat> TServiceEtablissement::ModifierTelSecretariat(uint32_t ANumeroEtablissement,
                                                              const Chaine& ATelSecretariat) {
  return ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& e) { e.TelSecretariat = ATelSecretariat; });
}

TRef<IResultat> TServiceEtablissement::ModifierFax(uint32_t ANumeroEtablissement, const Chaine& AFax) {
  return ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& e) { e.Fax = AFax; });
}

TRef<IResultat> TServiceEtablissement::ModifierOrigineConstruction(uint32_t ANumeroEtablissement,
                                                                   TypeOrigineConstruction AOrigineConstruction) {
  return ModifierChamp(ANumeroEtablissement,
                       [&](TypeEtablissement& e) { e.OrigineConstruction = AOrigineConstruction; });
}

TRef<IResultat> TServiceEtablissement::ModifierCheminExportSolvarin(uint32_t ANumeroEtablissement,
                                                                    const Chaine& ACheminExportSolvarin) {
  return ModifierChamp(ANumeroEtablissement,
                       [&](TypeEtablissement& e) { e.CheminExportationSolvarin = ACheminExportSolvarin; });
}
