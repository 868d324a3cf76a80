/*
 * Maps student absences to their SQL table and, when the base is read with its time grid
 * converted, moves each absence to the new grid. The inherited step fills the article first; the
 * places are then converted in place, using the dimensions of the grid that was read and the time
 * parameters of the base.
 */
#include "nettables/NetTableZV_AbsenceEleve.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/GrilleHoraireLueZV.h"

ZV_TYPEINFO(TypeNetAbsenceEleve);

constinit const TClasseAbstraite<> TNetAbsenceEleve::Classe{u"TNetAbsenceEleve", &TNetXiZV::Classe};

using TA = TypeNetAbsenceEleve;
// The unique index covers the student, the end week and the end place, but not the start: two
// absences of one student that end at the same place of the same week clash even if they start
// apart.
ZV_STRUCTURE_NET_ZV(TNetAbsenceEleve, u"ZTV_ABSENCEETUDIANT", ColonneNet<&TA::Ident>(u"IDENT"),
                    ColonneNet<&TA::SemaineDebut>(u"SEMAINEDEBUT"), ColonneNet<&TA::PlaceDebut>(u"PLACEDEBUT"),
                    ColonneNet<&TA::SemaineFin>(u"SEMAINEFIN").Unique(u"IX_ZTV_ABSENCETUDIANT", 2),
                    ColonneNet<&TA::PlaceFin>(u"PLACEFIN").Unique(u"IX_ZTV_ABSENCETUDIANT", 3),
                    ColonneNet<&TA::IdentEleve>(u"IDENTETUDIANT")
                        .Fk(u"FK_ABSENCEETUDIANTETUDIANT")
                        .Unique(u"IX_ZTV_ABSENCETUDIANT", 1),
                    ColonneNet<&TA::Reglee>(u"REGLEE"),
                    ColonneNet<&TA::IdentLettreTypeEleve>(u"IDENTLETTREETUDIANT").Fk(u"FK_ABSENCEETUDIANTLETTREETUD"),
                    ColonneNet<&TA::IdentLettreTypeResponsable>(u"IDENTLETTRERESP").Fk(u"FK_ABSENCEETUDIANTLETTRERESP"),
                    ColonneNet<&TA::IdentSMSTypeEleve>(u"IDENTSMSETUDIANT").Fk(u"FK_ABSENCEETUDIANTSMSETUD"),
                    ColonneNet<&TA::IdentSMSTypeResponsable>(u"IDENTSMSRESP").Fk(u"FK_ABSENCEETUDIANTSMSRESP"),
                    ColonneNet<&TA::CompteurLettresEnvoyees>(u"NBLETTRESENVOYEES"),
                    ColonneNet<&TA::CompteurSMSEnvoyes>(u"NBSMSENVOYES"))

void TNetAbsenceEleve::DeserialiserArticle(const TypeNetAbsenceEleve& ANet, TypeAbsenceEleve& AX,
                                           TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  // Must run before the conversion, which works on the PlaceDebut and PlaceFin it puts in AX.
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // In an ordinary read, or when the base has no time parameters, the places stay as stored.
  if (!AvecEtat(EtatsBase(), ebEnConversionGrilleHoraire) || !BaseXiZV()->ParametresTemps()) return;
  // A grid read without places converts nothing: the absence stays as read.
  if (PlacesParJourGrilleLue() == 0 || PlacesParHeureGrilleLue() == 0) {
    // Only adds an error to AErreur and keeps the article, unlike the refusal below, which drops
    // it.
    AjouterErreurDeserialisation(AErreur, u"Grille horaire lue sans place");
    return;
  }
  // Out of the new grid, the absence is not loaded.
  if (!ConvertirIntervallePlacesGrilleLue(AX.PlaceDebut, AX.PlaceFin, *BaseXiZV()->ParametresTemps()))
    ErreurDeserialisationArticle(this, u"Absence hors grille");
}
