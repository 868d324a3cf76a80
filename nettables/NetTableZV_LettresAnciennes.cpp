/*
 * Reads letter templates and sent letters stored in the two older packed layouts into the
 * in-memory records. A template goes through the current network record first: ConvertirAncien
 * fills it, and DeserialiserAncien then settles whether the document is present. A sent letter
 * skips that step and is built directly, its idents turned into numbers through the linked tables.
 * Those tables must therefore already hold the recipients, files and templates it refers to.
 */
#include "nettables/NetTableZV_LettresAnciennes.h"

#include <algorithm>

#include "app/translation/Traduction.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/ReglesReseauZV.h"

ZV_TYPEINFO(TypeNetLettreTypeAvant8_0_0);
ZV_TYPEINFO(TypeNetLettreEnvoyeeAvant8_0_0);

// The parent descriptor is that of the current table's class, so an old layout ranks as a kind of
// its current table.
constinit const TClasseAbstraite<> TNetLettreTypeAvant8_0_0::Classe{u"TNetLettreTypeAvant8_0_0",
                                                                     &TNetLettreTypeZV::Classe};
constinit const TClasseAbstraite<> TNetLettreEnvoyeeAvant8_0_0::Classe{u"TNetLettreEnvoyeeAvant8_0_0",
                                                                        &TNetLettreEnvoyeeZV::Classe};

// Values outside the known range are not refused: 0, 2 or -1 all give GIM_Enseignant.
TypeGenreIndividuMessage GenreIndividuMessageAncien(int32_t AGenre) {
  return AGenre == 1 ? GIM_Etudiant : GIM_Enseignant;
}

void TNetLettreTypeAvant8_0_0::ConvertirAncien(const TypeNetLettreTypeAvant8_0_0& AAncien,
                                               TypeNetLettreType& ACourant, TRef<IErreur>&) {
  ACourant.Ident = AAncien.Ident;
  ACourant.Libelle = AAncien.Libelle.EnChaine();
  // Without its translation no label is the built-in one's.
  const Chaine motDePasse = Traduction(u"SupLettreTypeDefautMotDePasse");
  // The match is exact and ignores Categorie: a password template whose label was edited stays
  // OCLT_Utilisateur yet still gets CM_MotDePasse below.
  const TypeOrigineCreationLettreType origine =
      !motDePasse.empty() && ACourant.Libelle == motDePasse ? OCLT_Pre_EnsMotDePasse : OCLT_Utilisateur;
  ACourant._OrigineCreation = static_cast<int32_t>(OrigineCreationLettreTypeEnCardinal(origine));
  ACourant._Categorie = static_cast<int32_t>(
      CategorieMessageEnCardinal(AAncien.Categorie == 1 ? CM_MotDePasse : CM_Divers));
  ACourant.IdentLettreTypeSuivante = 0;
  ACourant.DelaiLettreTypeSuivante = 0;
  ACourant.IdentFichierExterne = AAncien.IdentFichierExterne;
  // At offset 57 the date is not aligned for its type, so it is copied out bytewise instead of
  // being bound to a reference.
  ACourant.DateCreation = ChampPacke(AAncien, &TypeNetLettreTypeAvant8_0_0::DateCreation);
  const TypeGenreIndividuMessage genre = GenreIndividuMessageAncien(AAncien.Destinataire);
  ACourant._GenreDestinataire = static_cast<int32_t>(GenreIndividuMessageEnCardinal(genre));
  ACourant._GenreCible = ACourant._GenreDestinataire;
  ACourant.ProposeeParDefaut = AAncien.EstDefaut;
  ACourant.ProduitsUtilisateurs = TypeProduitsMessage{PMV_ZV};
  // Destinataire 1 gives 1 here; 2, like any other value, becomes a teacher and gives 0.
  ACourant._OptionsVisibilite = genre == GIM_Etudiant || genre == GIM_Parent ? 1 : 0;
  // Only a starting value, since the external file tables are consulted later, in
  // DeserialiserAncien.
  ACourant.FichierPresent = false;
}

void TNetLettreTypeAvant8_0_0::DeserialiserAncien(const TypeNetLettreTypeAvant8_0_0& AAncien, TypeLettreType& AX,
                                                  TRef<IErreur>& AErreur) {
  // Must come first: the test below needs the NumeroFichierExterne that this call resolves from
  // the ident.
  TNetXiAncienne::DeserialiserAncien(AAncien, AX, AErreur);
  AX.FichierPresent = false;
  // Without a file table or a file number nothing can be looked up, and the document stays absent.
  if (!FTableFichierExterne || AX.NumeroFichierExterne == 0) return;
  auto contient = [&](const TCardinalDynArray& ANumeros) {
    return std::find(ANumeros.begin(), ANumeros.end(), AX.NumeroFichierExterne) != ANumeros.end();
  };
  // A file on both lists counts as absent, because the obsolete list wins.
  AX.FichierPresent = contient(FTableFichierExterne->GetListeFichiersExternesDuGenre(KGenreFichierLettreType)) &&
                      !contient(FTableFichierExterne->GetListeFichiersExternesObsoletesDuGenre(KGenreFichierLettreType));
}

void TNetLettreEnvoyeeAvant8_0_0::DeserialiserAncien(const TypeNetLettreEnvoyeeAvant8_0_0& AAncien,
                                                     TypeLettreEnvoyee& AX, TRef<IErreur>& AErreur) {
  // Cleared once, before the lookups that share it; clearing it further down would lose an error
  // already reported.
  AErreur = nullptr;
  AX.Ident = AAncien.Ident;
  const TypeGenreIndividuMessage genre = GenreIndividuMessageAncien(AAncien.GenreDestinataire);
  AX._GenreDestinataire = static_cast<int32_t>(GenreIndividuMessageEnCardinal(genre));
  auto* base = dynamic_cast<TBaseXiZV*>(FBaseXi);
  IReglesReseauZV& regles = ReglesReseauZV();
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, AX._GenreDestinataire))
    AX.NumeroDestinataire = IdentEnNumeroOuErreur(t, AAncien.IdentRessource, true, FXi, AErreur, false, 0);
  // The names are looked up by number, so this has to follow the ident lookup. Only students have
  // classes to show.
  if (genre == GIM_Etudiant) {
    AX.NomDestinataire = regles.StrNomEleve(base, AX.NumeroDestinataire);
    AX.NomClasseCible = regles.StrClassesDeLEleve(base, AX.NumeroDestinataire);
  } else {
    AX.NomDestinataire = regles.StrNomRessource(base, AX.NumeroDestinataire);
    AX.NomClasseCible.clear();
  }
  // Copied last, once kind, name and number are final.
  AX._GenreCible = AX._GenreDestinataire;
  AX.NomCible = AX.NomDestinataire;
  AX.NumeroCible = AX.NumeroDestinataire;
  AX.DateEnvoi = ChampPacke(AAncien, &TypeNetLettreEnvoyeeAvant8_0_0::Date);
  AX.NumeroFichierExterne =
      IdentEnNumeroOuErreur(FTableFichierExterne, AAncien.IdentFichierExterne, true, FXi, AErreur, false, 0);
  AX.NumeroLettreType = IdentEnNumeroOuErreur(FTableLettreType, AAncien.IdentLettreType, false, FXi, AErreur, false, 0);
  TypeLettreType modele{};
  // The template's category is already in cardinal form and is copied as is, while the fallback
  // has to convert CM_Divers.
  if (FTableLettreType && AX.NumeroLettreType != 0 && FTableLettreType->TryGet(AX.NumeroLettreType, modele)) {
    AX.LibelleLettreType = modele.Libelle;
    AX._Categorie = modele._Categorie;
  } else {
    AX.LibelleLettreType.clear();
    AX._Categorie = static_cast<int32_t>(CategorieMessageEnCardinal(CM_Divers));
  }
  AX.ProduitEnvoyeur = TypeProduitMessage::PMV_ZV;
}
