/*
 * Describes the SQL tables of programmes, their contents and attached documents; conversion of the
 * articles is left to the inherited code. The column lists bind record fields to names, lengths,
 * foreign keys and indexes. The content table adds its unique index in code, on top of the
 * declared columns.
 */
#include "nettables/NetTableZV_Programme.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetProgramme);
ZV_TYPEINFO(TypeNetProgrammeContenu);
ZV_TYPEINFO(TypeNetDocumentJoint);

constinit const TClasseAbstraite<> TNetProgramme::Classe{u"TNetProgramme", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetProgrammeContenu::Classe{u"TNetProgrammeContenu", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetDocumentJoint::Classe{u"TNetDocumentJoint", &TNetXiZV::Classe};

// --- SQL descriptions ---

ZV_STRUCTURE_NET_ZV(TNetProgramme, u"ZTV_PROGRAMME",
                    ColonneNet<&TypeNetProgramme::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetProgramme::Nom>(u"NOM", 40).NonNulle().Unique(u"IX_ZTV_PROGRAMME"),
                    ColonneNet<&TypeNetProgramme::IdentRessource>(u"IDENTRESSOURCE")
                        .NonNulle()
                        .Fk(u"FK_PROGRAMMERESSOURCE")
                        .Unique(u"IX_ZTV_PROGRAMME"),
                    ColonneNet<&TypeNetProgramme::EstDeploye>(u"ESTDEPLOYE"))

ZV_STRUCTURE_NET_ZV(TNetProgrammeContenu, u"ZTV_PROGRAMMECONTENU",
                    ColonneNet<&TypeNetProgrammeContenu::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetProgrammeContenu::IdentProgramme>(u"IDENTPROGRAMME")
                        .NonNulle()
                        .Fk(u"FK_PROGRAMMECONTENUPROGRAMME"),
                    ColonneNet<&TypeNetProgrammeContenu::Nom>(u"NOM", 20).NonNulle(),
                    ColonneNet<&TypeNetProgrammeContenu::Description>(u"DESCRIPTION", 80),
                    ColonneNet<&TypeNetProgrammeContenu::NbSeance>(u"NBSEANCE"),
                    ColonneNet<&TypeNetProgrammeContenu::NoOrdre>(u"NOORDRE"))

bool TNetProgrammeContenu::GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) {
  // The inherited call comes first: GetChamp below looks up the columns it adds, and on false no
  // index is attempted.
  if (!TNetXiZVType::GetInfosStructure(AStructures, AInfos)) return false;
  // NOM leads the index although IDENTPROGRAMME is declared before it. Two programmes may each
  // hold a content "Algèbre", but one programme cannot hold it twice.
  AInfos.AjouterIndex({u"IX_ZTV_PROGRAMMECONTENU", {AInfos.GetChamp(u"NOM"), AInfos.GetChamp(u"IDENTPROGRAMME")}, true});
  return true;
}

// No column is marked Unique, so the same teacher and file may appear in several rows; the path,
// unlike the two references, is not marked NonNulle.
ZV_STRUCTURE_NET_ZV(TNetDocumentJoint, u"ZTV_DOCUMENTJOINT",
                    ColonneNet<&TypeNetDocumentJoint::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetDocumentJoint::IdentProfesseur>(u"IDENTPROFESSEUR")
                        .NonNulle()
                        .Fk(u"FK_DOCUMENTJOINTPROFESSEUR"),
                    ColonneNet<&TypeNetDocumentJoint::IdentFichierExterne>(u"IDENTFICHIEREXTERNE")
                        .NonNulle()
                        .Fk(u"FK_DOCUMENTJOINTFICHIEREXT"),
                    ColonneNet<&TypeNetDocumentJoint::PathOriginalSurClient>(u"PATHORIGINALSURCLIENT", 255))
