// The course table on the network (row 32 of the product net base, datum
// "COURS").
//
// Stored article: a packed block of 98 bytes (below), read and written raw,
// behind the check value from bases of 8.0.2 on. Its references are idents:
//
//   reading   subject, both weightings: 0 or unknown give, silently, the
//             empty subject or the default weighting; typology: 0 gives 0,
//             unknown the "none" typology; grouping: 0 or unknown give 0;
//             owner, last modifier: 0 or unknown give 0; memo, site: 0
//             gives 0, unknown gives 0 and an error
//   writing   subject and weightings: 0 or unknown are errors; the others
//             give 0 for 0, an error for an unknown number
//
// The failure reason is stored but neither read into the course nor written
// from it (the block holds Indetermine). A load or a creation order resets
// the course's extraction (`EstExtrait`), a modification order keeps the
// local one; every course read is a course of the base. A local course
// (`epLocale`) never leaves this program: its writing fails with
// "Cours local" and the article is written as not converted.
//
// Reactions to the server's orders (none while the base simulates or the
// application is in exclusive information mode, nor while loading): before
// a modification or a deletion, the course's resources are marked to
// refresh; after a creation, too; after a creation or a modification, the
// course's visibility is computed again (cursor kept); after an order other
// than a deletion, a child course takes its parent's extraction and the
// course joins the courses changed by orders. The rules layer does each
// (nettables/ReglesReseauZV.h).
//
// While the base is read with its time grid converted
// (ebEnConversionGrilleHoraire), every course read, whatever its layout, is
// translated to the new grid (`TraduireCours`): its duration scaled by the
// places per hour, its place moved to the same day and hour of the new
// grid, or not placed and failed (`EnEchec`) when its day is no longer
// worked or it no longer fits in its day. The course is loaded unplaced; the
// place it is to take back is remembered under its ident for as long as the
// state lasts (`GetInfosDeReplacement`), for the service that places the
// courses again. The older layouts are in nettables/NetTableZV_CoursAnciennes.h.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Cours.h"
#include "nettables/NetXiZV.h"

// Packed: its fields lie right after one another, at the offsets declared.
#pragma pack(push, 1)
struct TypeNetCours {
  uint32_t Ident;
  TypeParenteCours ParenteCours;
  TypeEtatCours Etat;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  bool CoursMobile;
  TypeEnsembleCompactabilite Compactabilite;
  TypeGenreFractionnement Fractionnement;
  uint32_t Place;
  uint32_t Duree;
  uint32_t NombreSemaines;
  uint32_t IdentMatiere;
  uint32_t IdentPonderation;
  uint32_t IdentPonderationT2;
  uint32_t IdentTypologie;
  uint32_t IdentRegroupement;
  TypeRaisonEchec RaisonEchec;
  TColor Couleur;
  TypeProtectionAcces Protection;
  uint32_t IdentProprietaire;
  uint32_t IdentMemo;
  uint32_t EffectifCours;
  uint32_t IdentDernierModifiant;
  TDateTime DateModif;
  uint32_t DerniereModif;
  uint32_t IdentSite;
  TypeStatusExportationSolvarin StatusExportationSolvarin;
  bool RespecterPauses;
  bool AppelOblig;
};
#pragma pack(pop)
// The references as written; their reading is TNetCours's own.
ZV_ENREGISTREMENT_FIXE(TypeNetCours, 98, (Ident, 0), (ParenteCours, 4), (Etat, 5), (DomaineCours, 6),
                       (DomainePotentiel, 14), (CoursMobile, 22), (Compactabilite, 23), (Fractionnement, 24),
                       (Place, 25), (Duree, 29), (NombreSemaines, 33),
                       (IdentMatiere, 37, ReferenceStricte(u"TXiMatiere", "NumeroMatiere")),
                       (IdentPonderation, 41, ReferenceStricte(u"TXiPonderation", "NumeroPonderation")),
                       (IdentPonderationT2, 45, ReferenceStricte(u"TXiPonderation", "NumeroPonderationT2")),
                       (IdentTypologie, 49, ReferenceOptionnelle(u"TXiTypologieCours", "NumeroTypologie")),
                       (IdentRegroupement, 53, ReferenceOptionnelle(u"TXiRegroupementCours", "NumeroRegroupement")),
                       (RaisonEchec, 57), (Couleur, 58), (Protection, 62),
                       (IdentProprietaire, 63, ReferenceOptionnelle(u"TXiCopieUtilisateur", "Proprietaire")),
                       (IdentMemo, 67, ReferenceOptionnelle(u"TXiMemoCours", "NumeroMemo")), (EffectifCours, 71),
                       (IdentDernierModifiant, 75, ReferenceOptionnelle(u"TXiCopieUtilisateur", "DernierModifiant")),
                       (DateModif, 79), (DerniereModif, 87),
                       (IdentSite, 91, ReferenceOptionnelle(u"TXiSite", "NumeroSite")),
                       (StatusExportationSolvarin, 95), (RespecterPauses, 96), (AppelOblig, 97))

// The reactions of the course table to the server's orders.
namespace ReactionsCoursZV {
void AvantModification(TNetXi* ATable, T_NetCommande ACommande, uint32_t ANumero);
void ApresModification(TNetXi* ATable, T_NetCommande ACommande, uint32_t ANumero);
void ApresCommande(TNetXi* ATable, T_NetCommande ACommande, uint32_t ANumero);
}  // namespace ReactionsCoursZV

// The place, state and weeks a course is to take back after a conversion of
// the time grid.
struct TypeInfosPositionCours {
  uint32_t Place = 0;
  TypeEtatCours Etat = EnEchec;
  TypeDomaine Domaine;
};

// The translation of the courses to a converted time grid, and the places
// remembered while the base is in ebEnConversionGrilleHoraire (one mapping
// for the process, main thread only).
namespace ConversionGrilleCoursZV {
// The course translated from the grid read (nettables/GrilleHoraireLueZV.h)
// to the grid of ATemps; its translated place remembered, the course left
// unplaced (ATemps.NONPLACE()). False, the course untouched, when the grid
// read has no place per day or per hour (nothing to convert from).
bool TraduireCours(TypeCours& ACours, const TParametresTemps& ATemps);
// TraduireCours on the grid of ATable's base, when the base is in that state;
// a grid read without places adds "Grille horaire lue sans place" to AErreur.
void TraduireCoursSiConversion(TNetXiZV* ATable, TypeCours& ACours, TRef<IErreur>& AErreur);
bool GetInfosDeReplacement(uint32_t AIdent, TypeInfosPositionCours& AInfos);
void ViderReplacements();
}  // namespace ConversionGrilleCoursZV

// What every layout of the course table shares: the reactions and the
// translation to a converted time grid.
template <class TNetX>
class TNetCours_Base : public TNetXiZVType<TypeCours, TNetX> {
  using TBase = TNetXiZVType<TypeCours, TNetX>;

 public:
  using TBase::TBase;

  void FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) override {
    ReactionsCoursZV::AvantModification(this, ACommande, ANumero);
    TBase::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
  }
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override {
    ReactionsCoursZV::ApresModification(this, ACommande, ANumero);
    TBase::FaireApresNetModificationArticle(ACommande, ANumero);
  }
  void FaireApresTraitementCommande(T_NetCommande ACommande, uint32_t ANumero) override {
    TBase::FaireApresTraitementCommande(ACommande, ANumero);
    ReactionsCoursZV::ApresCommande(this, ACommande, ANumero);
  }
  // The remembered places live as long as the state of conversion.
  void NotifierEntreeEtatBase(TypeEtatBase AEtat) override {
    TBase::NotifierEntreeEtatBase(AEtat);
    if (AEtat == ebEnConversionGrilleHoraire) ConversionGrilleCoursZV::ViderReplacements();
  }
  void NotifierSortieEtatBase(TypeEtatBase AEtat) override {
    TBase::NotifierSortieEtatBase(AEtat);
    if (AEtat == ebEnConversionGrilleHoraire) ConversionGrilleCoursZV::ViderReplacements();
  }
  // True, with the place to take back, for a course translated since the
  // base entered the state of conversion.
  bool GetInfosDeReplacement(uint32_t AIdent, TypeInfosPositionCours& AInfos) const {
    return ConversionGrilleCoursZV::GetInfosDeReplacement(AIdent, AInfos);
  }
};

// Its SQL table "ZTV_COURS": every stored field, enumerations as their
// identifiers, the references as nullable idents with their foreign keys.
class TNetCours : public TNetCours_Base<TypeNetCours> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetCours_Base::TNetCours_Base;
  ZV_STRUCTURE_NET_DECLAREE
  void DeserialiserArticle(const TypeNetCours& ANet, TypeCours& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
  // A local course raises EExceptionSerialisationArticle ("Cours local").
  void SerialiserArticle(const TypeCours& AX, TypeNetCours& ANet, TRef<IErreur>& AErreur, uint32_t ANumero) override;
};
