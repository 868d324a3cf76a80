/*
 * Converts courses stored in two older block layouts into the course type used today. The 166-byte
 * layout is first rewritten as a current block and handed to TNetCours::DeserialiserArticle, which
 * resolves its references and defaults. The 102-byte layout is converted field by field: its
 * references are looked up mostly by stream position, and the grid translation runs last, on the
 * filled course. Both turn the owner and the last modifier into user copies and pass AErreur on to
 * the lookups for their errors.
 */
#include "nettables/NetTableZV_CoursAnciennes.h"

#include <cstddef>
#include <cstring>

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetCoursAvant8_0_0);
ZV_TYPEINFO(TypeNetCoursAvant7_0_0);

constinit const TClasseAbstraite<> TNetCoursAvant8_0_0::Classe{u"TNetCoursAvant8_0_0", &TNetCours::Classe};
constinit const TClasseAbstraite<> TNetCoursAvant7_0_0::Classe{u"TNetCoursAvant7_0_0", &TNetCours::Classe};

namespace {
// The older placed state of bases below 6.0.99.
constexpr uint8_t KAncienEtatPose = 5;
}  // namespace

void TNetCoursAvant8_0_0::DeserialiserAncien(const TypeNetCoursAvant8_0_0& AAncien, TypeCours& AX,
                                             TRef<IErreur>& AErreur) {
  // The fields of the current block, the users by their copies' idents:
  // the current reading then translates every reference as it does its own.
  TypeNetCours net{};
  // The two logins have no field of the same name in the current block, so the user idents stay at
  // the zero given by net{} until they are set below.
  CopierChampsDeMemeNom(AAncien, net);
  TXiCopieUtilisateur* copies = BaseXiZV()->XiCopieUtilisateur();
  const uint32_t proprietaire =
      NumeroCopieUtilisateurDeLoginCrypte(BaseXiZV(), AAncien.LoginProprietaire.data(), AAncien.LoginProprietaire.size());
  const uint32_t modifiant = NumeroCopieUtilisateurDeLoginCrypte(BaseXiZV(), AAncien.LoginDernierModifiant.data(),
                                                                  AAncien.LoginDernierModifiant.size());
  // The current reading expects idents and turns them back into numbers, hence this conversion. A
  // login that gives number 0, or a base without the user copy table, yields ident 0.
  net.IdentProprietaire = proprietaire && copies ? copies->NumeroEnIdent(proprietaire) : 0;
  net.IdentDernierModifiant = modifiant && copies ? copies->NumeroEnIdent(modifiant) : 0;
  net.AppelOblig = false;
  TNetCours::DeserialiserArticle(net, AX, AErreur, C);
}

void TNetCoursAvant7_0_0::DeserialiserAncien(const TypeNetCoursAvant7_0_0& AAncien, TypeCours& AX,
                                             TRef<IErreur>& AErreur) {
  // Checked before the cast below: 0 to 5 pass, while 6 is reported and the course is not loaded.
  if (AAncien.Etat > KAncienEtatPose) ErreurDeserialisationArticle(this, u"Valeur hors bornes TypeEtatCours");
  AX.Ident = FXi->GetIdentValide();
  AX.ParenteCours = AAncien.ParenteCours;
  // 5 becomes Pose; 3 keeps its value and reads as APoser.
  AX.Etat = AAncien.Etat == KAncienEtatPose ? Pose : static_cast<TypeEtatCours>(AAncien.Etat);
  // Bit n of the 7 bytes is week n: 0x10 in the last byte is bit 6 * 8 + 4 = 52.
  AX.DomaineCours = DomaineDepuisHebdomadaire(AAncien.DomaineCours);
  AX.DomainePotentiel = DomaineDepuisHebdomadaire(AAncien.DomainePotentiel);
  AX.CoursMobile = AAncien.CoursMobile;
  AX.Compactabilite = AAncien.Compactabilite;
  AX.Fractionnement = AAncien.Fractionnement;
  AX.Place = AAncien.Place;
  AX.Duree = AAncien.Duree;
  AX.NombreSemaines = AAncien.NombreSemaines;
  AX.Couleur = AAncien.Couleur;
  AX.Protection = AAncien.Protection;
  AX.EffectifCours = AAncien.EffectifCours;
  // A value of a class type at an odd offset of the packed block goes
  // through an aligned copy.
  std::memcpy(static_cast<void*>(&AX.DateModif),
              reinterpret_cast<const unsigned char*>(&AAncien) + offsetof(TypeNetCoursAvant7_0_0, DateModif),
              sizeof AX.DateModif);

  TBaseXiZV* b = BaseXiZV();
  TXiMatiere* matieres = b->XiMatiere();
  TXiPonderation* ponderations = b->XiPonderation();
  TXiTypologieCours* typologies = b->XiTypologieCours();
  // Both weightings fall back on this article, or on 0 when the base has no weighting table.
  const uint32_t ponderation = ponderations ? ponderations->FNumeroArticleDefaut : 0;
  AX.NumeroMatiere =
      DeserialiserPosition(this, matieres, AAncien.PositionMatiere, true, AErreur, true, matieres ? matieres->FNumeroArticleVide : 0);
  AX.NumeroPonderation = DeserialiserPosition(this, ponderations, AAncien.PositionPonderation, true, AErreur, true, ponderation);
  AX.NumeroPonderationT2 =
      DeserialiserPosition(this, ponderations, AAncien.PositionPonderationT2, true, AErreur, true, ponderation);
  AX.NumeroTypologie = DeserialiserPosition(this, typologies, AAncien.PositionTypologie, true, AErreur, true,
                                            typologies ? typologies->FNumeroTypologieAucun : 0);
  // Position 0 means no grouping, so it skips the lookup.
  AX.NumeroRegroupement = AAncien.PositionRegroupement == 0
                              ? 0
                              : DeserialiserPosition(this, b->XiRegroupementCours(), AAncien.PositionRegroupement, false,
                                                     AErreur, true, 0);

  AX.Proprietaire = NumeroCopieUtilisateurDeNom(BaseXiZV(), AAncien.NomProprietaire.EnChaine());
  AX.DernierModifiant = NumeroCopieUtilisateurDeNom(BaseXiZV(), AAncien.NomDernierModifiant.EnChaine());
  AX.NumeroMemo = AAncien.IdentMemo == 0
                      ? 0
                      : IdentEnNumeroOuErreur(b->XiMemoCours(), AAncien.IdentMemo, false, FXi, AErreur, true, 0);
  AX.NumeroSite = IdentEnNumeroOuErreur(b->XiSite(), AAncien.IdentSite, false, FXi, AErreur, false, 0);

  AX.DerniereModif = OperationUtilisateurDeCodeOrdre(AAncien.CodeDerniereModif);
  // The old block has no field for the values from here to EstExtrait, so each gets a fixed one.
  AX.StatusExportationSolvarin = ESV_ExporterNotation;
  AX.RespecterPauses = false;
  AX.AppelOblig = false;
  AX.Persistance = epBase;
  AX.NumeroCoursCopie = 0;
  AX.EstExtrait = false;
  // Comes last because the translation works on the place, duration and state set above.
  ConversionGrilleCoursZV::TraduireCoursSiConversion(this, AX, AErreur);
}
