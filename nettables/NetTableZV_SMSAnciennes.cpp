/*
 * Reads the SMS records of two older packed layouts into the current forms. A template is turned
 * into the current network record, whereas a sent message goes straight to the model's record, so
 * the idents it holds are resolved into table numbers here. What the old layouts lack is derived
 * from the fields they have: origin, products and visibility for a template; target, names and
 * template label for a message.
 */
#include "nettables/NetTableZV_SMSAnciennes.h"

#include "app/translation/Traduction.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetTableZV_LettresAnciennes.h"
#include "nettables/ReglesReseauZV.h"

ZV_TYPEINFO(TypeNetSMSTypeAvant8_0_0);
ZV_TYPEINFO(TypeNetSMSEnvoyeAvant8_0_0);

constinit const TClasseAbstraite<> TNetSMSTypeAvant8_0_0::Classe{u"TNetSMSTypeAvant8_0_0", &TNetSMSTypeZV::Classe};
constinit const TClasseAbstraite<> TNetSMSEnvoyeAvant8_0_0::Classe{u"TNetSMSEnvoyeAvant8_0_0",
                                                                    &TNetSMSEnvoyeZV::Classe};

void TNetSMSTypeAvant8_0_0::ConvertirAncien(const TypeNetSMSTypeAvant8_0_0& AAncien, TypeNetSMSType& ACourant,
                                            TRef<IErreur>&) {
  ACourant.Ident = AAncien.Ident;
  ACourant.Libelle = AAncien.Libelle.EnChaine();
  ACourant.Texte = AAncien.Texte.EnChaine();
  // Without its translation no label is the example's.
  const Chaine exemple = Traduction(u"SupSMSTypeExemple");
  // The empty test matters for a template without a label, which would otherwise equal an empty
  // translation and become the example.
  ACourant._OrigineCreation = static_cast<int32_t>(OrigineCreationSMSTypeEnCardinal(
      !exemple.empty() && ACourant.Libelle == exemple ? OCSMST_Expl_EnsBonneRentree : OCSMST_Utilisateur));
  const TypeGenreIndividuMessage genre = GenreIndividuMessageAncien(AAncien.GenreDestinataire);
  ACourant._GenreDestinataire = static_cast<int32_t>(GenreIndividuMessageEnCardinal(genre));
  ACourant._Categorie = static_cast<int32_t>(
      CategorieMessageEnCardinal(AAncien.Categorie == 1 ? CM_MotDePasse : CM_Divers));
  ACourant.ProposeParDefaut = AAncien.EstDefaut;
  ACourant.ProduitsUtilisateurs = TypeProduitsMessage{PMV_ZV};
  ACourant._OptionsVisibilite = genre == GIM_Etudiant ? 1 : 0;
}

void TNetSMSEnvoyeAvant8_0_0::DeserialiserAncien(const TypeNetSMSEnvoyeAvant8_0_0& AAncien, TypeSMSEnvoye& AX,
                                                 TRef<IErreur>& AErreur) {
  // Cleared once, ahead of the two lookups that share it: a second reset between them would lose
  // the recipient's error.
  AErreur = nullptr;
  AX.Ident = AAncien.Ident;
  AX.PNSMID = AAncien.PNSMID.EnChaine();
  AX.TelDestinataire = AAncien.Telephone.EnChaine();
  AX.Erreur = AAncien.Erreur.EnChaine();
  AX.Texte = AAncien.Texte.EnChaine();
  // DateEnvoi lies at offset 20, which is not a multiple of 8, so it is read through ChampPacke
  // instead of a reference that could be misaligned.
  AX.DateEnvoi = ChampPacke(AAncien, &TypeNetSMSEnvoyeAvant8_0_0::DateEnvoi);
  AX.CodeStatut = AAncien.CodeStatut;
  AX.Cout = AAncien.Cout;
  const TypeGenreIndividuMessage genre = GenreIndividuMessageAncien(AAncien.GenreDestinataire);
  AX._GenreDestinataire = static_cast<int32_t>(GenreIndividuMessageEnCardinal(genre));
  auto* base = dynamic_cast<TBaseXiZV*>(FBaseXi);
  IReglesReseauZV& regles = ReglesReseauZV();
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, AX._GenreDestinataire))
    AX.NumeroDestinataire = IdentEnNumeroOuErreur(t, AAncien.IdentDestinataire, true, FXi, AErreur, false, 0);
  if (genre == GIM_Etudiant) {
    AX.NomDestinataire = regles.StrNomEleve(base, AX.NumeroDestinataire);
    AX.NomClasseCible = regles.StrClassesDeLEleve(base, AX.NumeroDestinataire);
  } else {
    AX.NomDestinataire = regles.StrNomRessource(base, AX.NumeroDestinataire);
    AX.NomClasseCible.clear();
  }
  // The old layout holds one person only, so the target is copied once the recipient's kind,
  // number and name are final.
  AX._GenreCible = AX._GenreDestinataire;
  AX.NomCible = AX.NomDestinataire;
  AX.NumeroCible = AX.NumeroDestinataire;
  AX.NumeroSMSType = IdentEnNumeroOuErreur(FTableSMSType, AAncien.IdentSMSType, false, FXi, AErreur, false, 0);
  TypeSMSType modele{};
  // The old record has no template label: it comes from the template table, which must therefore
  // be filled before the sent messages are read.
  if (FTableSMSType && AX.NumeroSMSType != 0 && FTableSMSType->TryGet(AX.NumeroSMSType, modele))
    AX.LibelleSMSType = modele.Libelle;
  else
    AX.LibelleSMSType.clear();
  AX.ProduitEnvoyeur = TypeProduitMessage::PMV_ZV;
  AX.EstExtrait = true;
}
