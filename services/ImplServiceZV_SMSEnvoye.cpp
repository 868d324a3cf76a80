/*
 * Creates the product's sent SMS and detaches individuals from them. A creation converts the two
 * kinds, checks the telephone, fills a fresh article, has its links verified and only then stores
 * it, so a refusal at any of these steps writes nothing. The proxy declarations tie the number
 * parameters to the tables they point into.
 */
#include "services/ImplServiceZV_SMSEnvoye.h"

#include "services/ImplServiceZV_MessagesEnvoyes.h"

void TServiceSMSEnvoyeZV::DefinirProxies() {
  std::vector<TDeclarationParametreService> d = DeclarationsIndividusMessage(FBaseXiZV);
  d.push_back(Numeros(u"Creer", u"ANumeroSMSType", FTableSMSType));
  d.push_back(Numeros(u"Creer", u"ANumeroCree", FTableSMSEnvoye));
  for (auto& c : DeclarationsSMSEnvoye()) d.push_back(std::move(c));
  DeclarerProxyMessage<IServiceSMSEnvoyeZV>(d);
}

void TServiceSMSEnvoyeZV::VerifierClesEtrangeres(const TypeSMSEnvoye& ASMSEnvoye) {
  VerifierIndividusMessage(FBaseXiZV, ASMSEnvoye);
  // The inherited check must stay in this override, since it covers the template link that the
  // line above does not.
  TServiceSMSEnvoye::VerifierClesEtrangeres(ASMSEnvoye);
}

TRef<IResultat> TServiceSMSEnvoyeZV::Creer(const Chaine& APNSMID, TDateTime ADateEnvoi,
                                           TypeGenreIndividuMessage AGenreCible, const Chaine& ANomCible,
                                           const Chaine& ANomClasseCible, uint32_t ANumeroCible,
                                           TypeGenreIndividuMessage AGenreDestinataire, const Chaine& ANomDestinataire,
                                           const Chaine& ATelDestinataire, uint32_t ANumeroDestinataire,
                                           const Chaine& ALibelleSMSType, uint32_t ANumeroSMSType,
                                           const Chaine& ATexte, uint32_t& ANumeroCree) {
  // The guarded conversions first: a kind outside its enumeration raises
  // ERangeError "Valeur hors limites".
  const auto cible = static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreCible));
  const auto destinataire = static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreDestinataire));
  if (ATelDestinataire.empty()) DeclencherResultat<TResultatBaseContexteIncorrect>();
  TypeSMSEnvoye s{};
  // Initialisation comes before the assignments because running it later could overwrite them.
  Table()->InitialiserArticle(s);
  s.PNSMID = APNSMID;
  s.DateEnvoi = ADateEnvoi;
  s._GenreCible = cible;
  s.NomCible = ANomCible;
  s.NomClasseCible = ANomClasseCible;
  s.NumeroCible = ANumeroCible;
  s._GenreDestinataire = destinataire;
  s.NomDestinataire = ANomDestinataire;
  s.TelDestinataire = ATelDestinataire;
  s.NumeroDestinataire = ANumeroDestinataire;
  s.LibelleSMSType = ALibelleSMSType;
  s.NumeroSMSType = ANumeroSMSType;
  s.Texte = ATexte;
  s.ProduitEnvoyeur = TypeProduitMessage::PMV_ZV;
  // A missing recipient, target or template raises here, before CreerCS, so ANumeroCree keeps the
  // caller's value.
  VerifierClesEtrangeres(s);
  ANumeroCree = Table()->CreerCS(s);
  return nullptr;
}

void TServiceSMSEnvoyeZV::GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                                              uint32_t ANumeroCibleOuDestinataire) {
  // The kind travels with the number because each kind has its own table: a number alone does not
  // identify one person.
  OublierIndividuMessage<TypeSMSEnvoye>(this, Table(), AGenreCibleOuDestinataire, ANumeroCibleOuDestinataire);
}
