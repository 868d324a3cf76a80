/*
 * Describes the relation tables for the network and for SQL: each packed stored form gets its type
 * information, each net class its runtime class object and a list of SQL columns. The columns are
 * bound to fields of the stored form by member pointers, so one structure serves both the byte
 * block and the SQL row. Most of the translation is left to the base class; the guardian link
 * alone replaces how its references are written. Two classes also extend GetInfosStructure, which
 * first lets the base describe the table and then adds a unique index that the column list does
 * not give. A relation added here needs all three parts: type information, class object and SQL
 * description.
 */
#include "nettables/NetTableZV_Relations.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetPersonnalisationCursus);
// In the SQL descriptions below, columns that pass the same name to Unique form one composite
// index. Here that is the pair IDENTCOURS and IDENTCURSUS: course 3 can be linked to curriculum 7
// and to curriculum 8, but the pair (3, 7) can be present only once.
ZV_TYPEINFO(TypeNetRelationCoursCursus);
ZV_TYPEINFO(TypeNetRelationCursusModule);
ZV_TYPEINFO(TypeNetRelationDocumentJoint);
// Both references point into the same subject table, so only their place tells them apart. The
// unique index keeps that order: (4, 9) and (9, 4) are two different keys.
ZV_TYPEINFO(TypeNetRelationMatieres);
// The teacher and the diploma are both resolved in TXiRessource, since both are resources. Their
// idents come from one table, and exchanging the two fields would still give idents that can be
// found there.
ZV_TYPEINFO(TypeNetRelationProfesseurDiplome);
ZV_TYPEINFO(TypeNetRelationRessourcePartition);
// The SQL side names the student ETUDIANT where the fields say Eleve, and puts NIVEAU second where
// the block has it fourth. This is harmless because each column is bound to its field by member
// pointer, not by rank. The packing matters for the block: five 4-byte fields and two flags make
// 22 bytes, which normal alignment would round up to 24.
ZV_TYPEINFO(TypeNetRelationEleveResponsable);
// IdentRPR names no table in the fixed record, so its SQL column has no foreign key either, unlike
// the three references beside it.
ZV_TYPEINFO(TypeNetRelationProgrammeRessource);
// The genre is part of the unique index, so the same resource and student may appear once under
// each genre.
ZV_TYPEINFO(TypeNetRelationRessourceEleve);
// The one-byte genre at offset 4 puts the references at 5, 9 and 13. Without packing, three
// padding bytes would follow it and the block would take 20 bytes instead of 17. In SQL, the
// personal subject may be null and stays out of the unique index, so a second row that differs
// only by its personal subject is refused.
ZV_TYPEINFO(TypeNetRelationRessourceMatiere);

// Builds the class object from the relation's bare name: RelationMatieres defines
// TNetRelationMatieres::Classe, named u"TNetRelationMatieres", with the class of TNetXiZV as
// parent. The u prefix of the first literal applies to the joined one. With constinit the object
// is initialised at compile time, so static constructors elsewhere can use it whatever their
// order.
#define ZV_PP_CLASSE_NET_RELATION(X) \
  constinit const TClasseAbstraite<> TNet##X::Classe{u"TNet" #X, &TNetXiZV::Classe};
// The list also holds RelationProgrammeRessource and RelationEleveResponsable, whose classes the
// header writes out by hand instead of through its own macro. A net class declared there without
// an entry here would leave its Classe undefined at link time.
ZV_PP_CLASSE_NET_RELATION(PersonnalisationCursus)
ZV_PP_CLASSE_NET_RELATION(RelationCoursCursus)
ZV_PP_CLASSE_NET_RELATION(RelationCursusModule)
ZV_PP_CLASSE_NET_RELATION(RelationDocumentJoint)
ZV_PP_CLASSE_NET_RELATION(RelationMatieres)
ZV_PP_CLASSE_NET_RELATION(RelationProfesseurDiplome)
ZV_PP_CLASSE_NET_RELATION(RelationRessourcePartition)
ZV_PP_CLASSE_NET_RELATION(RelationProgrammeRessource)
ZV_PP_CLASSE_NET_RELATION(RelationRessourceEleve)
ZV_PP_CLASSE_NET_RELATION(RelationRessourceMatiere)
ZV_PP_CLASSE_NET_RELATION(RelationEleveResponsable)
#undef ZV_PP_CLASSE_NET_RELATION

void TNetRelationEleveResponsable::SerialiserArticle(const TypeRelationEleveResponsable& AX,
                                                     TypeNetRelationEleveResponsable& ANet, TRef<IErreur>& AErreur,
                                                     uint32_t ANumero) {
  // The base must run first: it fills the whole stored article, and the three assignments after it
  // replace only the references. Called last, it would overwrite them with the result of the
  // lenient declarations, which are meant for reading.
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  // The student and the guardian must be given; the kinship may be none.
  ANet.IdentEleve = NumeroEnIdentOuErreur(TableDeNom(u"TXiEleve"), AX.NumeroEleve, true, FXi, AErreur, false, 0);
  // A failure on the student does not stop the method: the guardian and the kinship are still
  // translated, and all three calls report into the same AErreur.
  ANet.IdentResponsable =
      NumeroEnIdentOuErreur(TableDeNom(u"TXiResponsable"), AX.NumeroResponsable, true, FXi, AErreur, false, 0);
  // The third argument is false here, where the two calls above pass true: a link whose
  // NumeroLienParente is 0 is accepted and is written without kinship. The SQL column agrees, as
  // it is not declared NonNulle.
  ANet.IdentLienParente =
      NumeroEnIdentOuErreur(TableDeNom(u"TXiLienParente"), AX.NumeroLienParente, false, FXi, AErreur, false, 0);
}

// --- SQL descriptions ---

ZV_STRUCTURE_NET_PK_ZV(TNetPersonnalisationCursus, u"ZTV_PersonnalisationCursus", u"PK_ZTV_PERSONNALISATIONCURSUS",
                       ColonneNet<&TypeNetPersonnalisationCursus::Ident>(u"IDENT"),
                       ColonneNet<&TypeNetPersonnalisationCursus::IdentRessourceCursus>(u"IDENTRESSOURCECURSUS")
                           .NonNulle()
                           .Fk(u"FK_PERSONNALISATIONCURSUSRESS")
                           .Unique(u"IX_ZTV_PERSONNALISATIONCURSUS"),
                       ColonneNet<&TypeNetPersonnalisationCursus::IdentApportCursus>(u"IDENTAPPORTCURSUS")
                           .NonNulle()
                           .Fk(u"FK_PERSONNALISATIONCURSUSAPP")
                           .Unique(u"IX_ZTV_PERSONNALISATIONCURSUS"))
ZV_STRUCTURE_NET_ZV(TNetRelationCoursCursus, u"ZTV_RELATIONCOURSCURSUS",
                    ColonneNet<&TypeNetRelationCoursCursus::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetRelationCoursCursus::IdentCours>(u"IDENTCOURS")
                        .NonNulle()
                        .Fk(u"FK_RELATIONCOURSCURSUSCOURS")
                        .Unique(u"IX_ZTV_RELATIONCOURSCURSUS"),
                    ColonneNet<&TypeNetRelationCoursCursus::IdentCursus>(u"IDENTCURSUS")
                        .NonNulle()
                        .Fk(u"FK_RELATIONCOURSCURSUSCURSUS")
                        .Unique(u"IX_ZTV_RELATIONCOURSCURSUS"))
ZV_STRUCTURE_NET_ZV(TNetRelationCursusModule, u"ZTV_RELATIONCURSUSMODULE",
                    ColonneNet<&TypeNetRelationCursusModule::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetRelationCursusModule::IdentCursus>(u"IDENTCURSUS")
                        .NonNulle()
                        .Fk(u"FK_RELATIONCURSUSMODULECURSUS")
                        .Unique(u"IX_ZTV_RELATIONCURSUSMODULE"),
                    ColonneNet<&TypeNetRelationCursusModule::IdentModule>(u"IDENTMODULE")
                        .NonNulle()
                        .Fk(u"FK_RELATIONCURSUSMODULEMODULE")
                        .Unique(u"IX_ZTV_RELATIONCURSUSMODULE"))
ZV_STRUCTURE_NET_ZV(TNetRelationDocumentJoint, u"ZTV_RELATIONDOCUMENTJOINT",
                    ColonneNet<&TypeNetRelationDocumentJoint::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetRelationDocumentJoint::IdentProgrammeContenu>(u"IDENTPROGRAMMECONTENU")
                        .NonNulle()
                        .Fk(u"FK_RELDOCJOINTPROGRCONT")
                        .Unique(u"IX_ZTV_RELATIONDOCUMENTJOINT"),
                    ColonneNet<&TypeNetRelationDocumentJoint::IdentDocumentJoint>(u"IDENTDOCUMENTJOINT")
                        .NonNulle()
                        .Fk(u"FK_RELDOCJOINTDOCJOINT")
                        .Unique(u"IX_ZTV_RELATIONDOCUMENTJOINT"))
ZV_STRUCTURE_NET_PK_ZV(TNetRelationEleveResponsable, u"ZTV_RELATIONETUDIANTRESPONSABLE",
                       u"PK_ZTV_RELETUDIANTRESPONSABLE", ColonneNet<&TypeNetRelationEleveResponsable::Ident>(u"IDENT"),
                       ColonneNet<&TypeNetRelationEleveResponsable::Niveau>(u"NIVEAU").NonNulle(),
                       ColonneNet<&TypeNetRelationEleveResponsable::IdentEleve>(u"IDENTETUDIANT")
                           .Fk(u"FK_RELETUDIANTRESPETUDIANT")
                           .Unique(u"IX_ZTV_RELETUDIANTRESP"),
                       ColonneNet<&TypeNetRelationEleveResponsable::IdentResponsable>(u"IDENTRESPONSABLE")
                           .Fk(u"FK_RELETUDIANTRESPRESPONSABLE")
                           .Unique(u"IX_ZTV_RELETUDIANTRESP"),
                       ColonneNet<&TypeNetRelationEleveResponsable::IdentLienParente>(u"IDENTLIENPARENTE")
                           .Fk(u"FK_RELETUDIANTRESPLIENPARENTE"),
                       ColonneNet<&TypeNetRelationEleveResponsable::DestinataireBulletin>(u"DESTINATAIREBULLETIN"),
                       ColonneNet<&TypeNetRelationEleveResponsable::DestinataireCourrier>(u"DESTINATAIRECOURRIER"))
ZV_STRUCTURE_NET_ZV(TNetRelationMatieres, u"ZTV_RELATIONMATIERES", ColonneNet<&TypeNetRelationMatieres::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetRelationMatieres::IdentMatiere1>(u"IDENTMATIERE1")
                        .NonNulle()
                        .Fk(u"FK_RELATIONMATIERESMATIERE1")
                        .Unique(u"IX_ZTV_RELATIONMATIERES"),
                    ColonneNet<&TypeNetRelationMatieres::IdentMatiere2>(u"IDENTMATIERE2")
                        .NonNulle()
                        .Fk(u"FK_RELATIONMATIERESMATIERE2")
                        .Unique(u"IX_ZTV_RELATIONMATIERES"))
ZV_STRUCTURE_NET_PK_ZV(TNetRelationProfesseurDiplome, u"ZTV_RELATIONPROFESSEURDIPLOME", u"PK_ZTV_RELATIONPROFESSEURDIPL",
                       ColonneNet<&TypeNetRelationProfesseurDiplome::Ident>(u"IDENT"),
                       ColonneNet<&TypeNetRelationProfesseurDiplome::IdentNumeroProfesseur>(u"IDENTNUMEROPROFESSEUR")
                           .NonNulle()
                           .Fk(u"FK_RELATIONPROFESSEURDIPLPROF")
                           .Unique(u"IX_ZTV_RELATIONPROFESSEURDIPL"),
                       ColonneNet<&TypeNetRelationProfesseurDiplome::IdentNumeroDiplome>(u"IDENTNUMERODIPLOME")
                           .NonNulle()
                           .Fk(u"FK_RELATIONPROFESSEURDIPLEDIPL")
                           .Unique(u"IX_ZTV_RELATIONPROFESSEURDIPL"))
// IDENTRPR receives the relation's IdentRPR.
ZV_STRUCTURE_NET_PK_ZV(TNetRelationProgrammeRessource, u"ZTV_RELATIONPROGRAMMERESSOURCE", u"PK_ZTV_RELPROGRAMMERESSOURCE",
                       ColonneNet<&TypeNetRelationProgrammeRessource::Ident>(u"IDENT"),
                       ColonneNet<&TypeNetRelationProgrammeRessource::IdentProgramme>(u"IDENTPROGRAMME")
                           .NonNulle()
                           .Fk(u"FK_RELPROGRAMMERESSPROGRAMME"),
                       ColonneNet<&TypeNetRelationProgrammeRessource::IdentMatiere>(u"IDENTMATIERE")
                           .Fk(u"FK_RELPROGRAMMERESSMATIERE"),
                       ColonneNet<&TypeNetRelationProgrammeRessource::IdentRessource>(u"IDENTRESSOURCE")
                           .NonNulle()
                           .Fk(u"FK_RELPROGRAMMERESSRESSOURCE"),
                       ColonneNet<&TypeNetRelationProgrammeRessource::IdentRPR>(u"IDENTRPR"))
ZV_STRUCTURE_NET_ZV(TNetRelationRessourceEleve, u"ZTV_RELATIONRESSOURCEELEVE",
                    ColonneNet<&TypeNetRelationRessourceEleve::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetRelationRessourceEleve::GenreRessource>(u"GENRERESSOURCE", 50)
                        .Unique(u"IX_ZTV_RELATIONRESSOURCEELEVE"),
                    ColonneNet<&TypeNetRelationRessourceEleve::IdentRessource>(u"IDENTRESSOURCE")
                        .NonNulle()
                        .Fk(u"FK_RELATIONRESSOURCEELEVERESS")
                        .Unique(u"IX_ZTV_RELATIONRESSOURCEELEVE"),
                    ColonneNet<&TypeNetRelationRessourceEleve::IdentEleve>(u"IDENTELEVE")
                        .NonNulle()
                        .Fk(u"FK_RELATIONRESSOURCEELEVEETUD")
                        .Unique(u"IX_ZTV_RELATIONRESSOURCEELEVE"))
ZV_STRUCTURE_NET_PK_ZV(TNetRelationRessourceMatiere, u"ZTV_RELATIONRESSOURCEMATIERE", u"PK_ZTV_RELATIONRESSMATIERE",
                       ColonneNet<&TypeNetRelationRessourceMatiere::Ident>(u"IDENT"),
                       ColonneNet<&TypeNetRelationRessourceMatiere::GenreRessource>(u"GENRERESSOURCE", 50)
                           .NonNulle()
                           .Unique(u"IX_ZTV_RELATIONRESSMATIERE"),
                       ColonneNet<&TypeNetRelationRessourceMatiere::IdentRessource>(u"IDENTRESSOURCE")
                           .NonNulle()
                           .Fk(u"FK_RELATIONRESSMATIERERESS")
                           .Unique(u"IX_ZTV_RELATIONRESSMATIERE"),
                       ColonneNet<&TypeNetRelationRessourceMatiere::IdentMatiere>(u"IDENTMATIERE")
                           .NonNulle()
                           .Fk(u"FK_RELATIONRESSMATIEREMATIERE")
                           .Unique(u"IX_ZTV_RELATIONRESSMATIERE"),
                       ColonneNet<&TypeNetRelationRessourceMatiere::IdentMatierePerso>(u"IDENTMATIEREPERSO")
                           .Fk(u"FK_RELATIONRESSMATIEREMATPERS"))
ZV_STRUCTURE_NET_PK_ZV(TNetRelationRessourcePartition, u"ZTV_RELATIONRESSOURCEPARTITION", u"PK_ZTV_RELATIONRESSPARTITION",
                       ColonneNet<&TypeNetRelationRessourcePartition::Ident>(u"IDENT"),
                       ColonneNet<&TypeNetRelationRessourcePartition::IdentRessource>(u"IDENTRESSOURCE")
                           .NonNulle()
                           .Fk(u"FK_RELATIONRESSPARTITIONRESS")
                           .Unique(u"IX_ZTV_RELATIONRESSPARTITION"),
                       ColonneNet<&TypeNetRelationRessourcePartition::IdentPartition>(u"IDENTPARTITION")
                           .NonNulle()
                           .Fk(u"FK_RELATIONRESSPARTITIONPART")
                           .Unique(u"IX_ZTV_RELATIONRESSPARTITION"))

bool TNetRelationProgrammeRessource::GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) {
  // The base describes the columns, and the index below refers to them by name, hence this order.
  // When the base fails, nothing is added and the caller gets false.
  if (!TNetXiZVType::GetInfosStructure(AStructures, AInfos)) return false;
  // IDENTRPR comes before IDENTRESSOURCE here, while the columns are declared the other way round,
  // so the index cannot be built from Unique marks on the columns. Uniqueness covers the four
  // values together: programme 5 with resource 9 and IdentRPR 1 may appear for subject 2 and again
  // for subject 3, but not twice for subject 2. The names must match the column names of the SQL
  // description exactly.
  AjouterIndexUniqueNetZV(AInfos, u"IX_ZTV_RELPRGRRESSETMATIERE",
                          {u"IDENTPROGRAMME", u"IDENTMATIERE", u"IDENTRPR", u"IDENTRESSOURCE"});
  return true;
}

// Adds the second unique index that holds the student column; the column list already places
// IDENTETUDIANT in IX_ZTV_RELETUDIANTRESP together with the guardian.
bool TNetRelationEleveResponsable::GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) {
  if (!TNetXiZVType::GetInfosStructure(AStructures, AInfos)) return false;
  // One student has at most one guardian per level. If student 12 has guardian 4 at level 1,
  // guardian 6 can be added at level 2 but not at level 1. The other index refuses guardian 4 a
  // second time for student 12, whatever the level. The SQL names are used here, not those of the
  // fields.
  AjouterIndexUniqueNetZV(AInfos, u"IX_ZTV_RELETUDIANTNIVEAU", {u"IDENTETUDIANT", u"NIVEAU"});
  return true;
}
