/*
 * Implements results identified by a module code, a secondary code and a number, with their texts,
 * tracing, serialization and exceptions. Results form a tree: a failed result is put in coded
 * form, then chained under an earlier error or a mother result, and the tree is handed back or
 * thrown. Module code 0 means no error of its own, and 1 marks a wrapped plain result whose
 * message is passed through. Some exceptions carry only the numbers, with module code 0;
 * GetResultatModule later builds the full result from a module code given by its caller.
 */
#include "app/runtime/ResultatParCode.h"

#include <cstdio>

#include "foundation/object/Ressources.h"
#include "foundation/serial/Formatter.h"
#include "app/runtime/NiveauUniteServices.h"
#include "platform/text/Format.h"

namespace {

// These texts are fetched through LoadResString on each call of the message function, whereas the
// other messages below are literals in the switch. A new resource therefore needs both its
// declaration here and a case that loads it.
ZV_RESSOURCE(RS_OrdreErreurTableau, u"Erreur(s) sur traitement tableau");
ZV_RESSOURCE(RS_OrdreSurArticleInexistant, u"Element inexistant");
ZV_RESSOURCE(RS_OrdreModificationImpossible, u"Modification impossible");
ZV_RESSOURCE(RS_OrdreCreationImpossible, u"Création impossible");
ZV_RESSOURCE(RS_TraitementPostCreationImpossible, u"Traitements post-création en erreur");
ZV_RESSOURCE(RS_CreationDefautImpossible, u"Création articles par défaut en erreur");
ZV_RESSOURCE(RS_OrdreModificationDefautImpossible, u"Modification de cet élément interdite");
ZV_RESSOURCE(RS_OrdreSuppressionImpossible, u"Suppression impossible");
ZV_RESSOURCE(RS_OrdreSurArticleExistant, u"Element existant");
ZV_RESSOURCE(RS_OrdreSuppressionDefautImpossible, u"Suppression de cet élément interdite");
ZV_RESSOURCE(RS_OrdreParametresErreurEcriture, u"Impossible de sauver les paramètres");

// The debugging output: the standard error stream of the process.
void SortieDebogage(const Chaine& ALigne) {
  const std::string u = plat::ToUtf8(ALigne) + "\n";
  std::fputs(u.c_str(), stderr);
}

// The meaning of a secondary code here depends on the module code: 143 is a failed order
// reconstruction for module 2 but "Suppression impossible" for module 155. Both must match; a pair
// such as 2 and 144 gives an empty text, which the caller can append without effect.
Chaine MessageSpecifique(uint32_t ACode, uint8_t ACodeSecondaire) {
  if (ACode == 2 && ACodeSecondaire == 143)
    return u"Erreur lors de la reconstruction de l'ordre (déserialisation nom de la table)";
  if (ACode == 155) {
    switch (ACodeSecondaire) {
      case 143: return u"Suppression impossible";
      case 144: return u"Site de départ inexistant";
      case 145: return u"Site d'arrivée inexistant";
      case 146: return u"Erreur dans le traitement de création des trajets";
      default: break;
    }
  }
  return Chaine();
}

}  // namespace

Chaine MessageCodeSecondaireGeneral(uint32_t ACodeSecondaire) {
  // General codes stop at 142, just below the first module-specific one, 143. Testing the number
  // before the cast keeps module-specific values out of this table, since their text cannot be
  // chosen without the module code. Values within the range but without a case get the same empty
  // text from the default.
  if (ACodeSecondaire > 142) return Chaine();
  // clang-format off
  switch (static_cast<TypeCodeResultatSecondaireGeneral>(ACodeSecondaire)) {
    case eCRSGSurTableau: return LoadResString(RS_OrdreErreurTableau);
    case eCRSGArticleInexistant: return LoadResString(RS_OrdreSurArticleInexistant);
    case eCRSGModificationImpossible: return LoadResString(RS_OrdreModificationImpossible);
    case eCRSGCreationImpossible: return LoadResString(RS_OrdreCreationImpossible);
    case eCRSGPostCreationImpossible: return LoadResString(RS_TraitementPostCreationImpossible);
    case eCRSGCreationDefautImpossible: return LoadResString(RS_CreationDefautImpossible);
    case eCRSGModificationDefautImpossible: return LoadResString(RS_OrdreModificationDefautImpossible);
    case eCRSGSuppressionImpossible: return LoadResString(RS_OrdreSuppressionImpossible);
    case eCRSGAErreurReferencement: return u"Entité référencée inexistante";
    case eCRSGAErreurReferencementProfesseur: return u"Professeur référencé inexistant";
    case eCRSGAErreurReferencementClasse: return u"Classe référencée inexistante";
    case eCRSGAErreurReferencementClassePrev: return u"Classe prev référencée inexistante";
    case eCRSGAErreurReferencementResponsable: return u"Responsable référencé inexistant";
    case eCRSGAErreurReferencementEleve: return u"Eleve référencé inexistant";
    case eCRSGAErreurReferencementGroupe: return u"Groupe référencé inexistant";
    case eCRSGAErreurReferencementDivision: return u"Division référencée inexistante";
    case eCRSGErreurReferencementCalendrier: return u"Calendrier inexistant";
    case eCRSGStructureClassePrevInexistante: return u"Structure classe prev inexistante";
    case eCRSGClassePrevInexistante: return u"Classe prévisionnelle inexistante";
    case eCRSGServiceClassePrevInexistant: return u"ServiceClassePrev inexistant";
    case eCRSGServicePrevInexistant: return u"Service prévisionnel inexistant";
    case eCRSGAlignementPrevInexistant: return u"Alignement prévisionnel inexistant";
    case eCRSGStructurePRVInexistante: return u"Structure prévisionnel inexistante";
    case eCRSGServiceRepartitionInexistant: return u"Service de répartition inexistant";
    case eCRSGProfesseurPrevisionnelInexistant: return u"Professeur prévisonnel inexistant";
    case eCRSGMEFInexistante: return u"MEF inexistant";
    case eCRSGMatiereInexistante: return u"Matière inexistante";
    case eCRSGPeriodeInexistante: return u"Période Inexistante";
    case eCRSGAlternanceInexistante: return u"Alternance inexistante";
    case eCRSGCoursInexistant: return u"Cours référencé inexistant";
    case eCRSGRelationMatiereMEFInexistante: return u"RelationMatiereMef inexistante";
    case eCRSGAlignementMatiereInexistant: return u"Alignement prévisionnel inexistant";
    case eCRSGDisciplineInexistante: return u"Discipline inexistante";
    case eCRSGPonderationInexistante: return u"Pondération inexistante";
    case eCRSGNiveauInexistant: return u"Niveau inexistant";
    case eCRSGModaliteInexistante: return u"Modalité de cours inexistante";
    case eCRSGArticleExistant: return LoadResString(RS_OrdreSurArticleExistant);
    case eCRSGSuppressionDefautImpossible: return LoadResString(RS_OrdreSuppressionDefautImpossible);
    case eCRSGSalleInexistante: return u"Salle inexistante";
    case eCRSGSessionRencontreInexistante: return u"SessionRencontre référencé inexistante";
    case eCRSGProfesseurInexistant: return u"Professeur inexistant";
    // This code and the next share one text, so the message alone cannot tell them apart; the
    // secondary code printed by Trace can.
    case eCRSGRessourceDuGenreInexistante: return u"Ressource inexistante";
    case eCRSGRessourceExDuGenreInexistante: return u"Ressource inexistante";
    case eCRSGEleveInexistant: return u"Eleve référencé inexistant";
    case eCRSGServiceGEPInexistant: return u"ServiceGEP référencé inexistant";
    case eCRSGElementFamilleInexistant: return u"Element famille référencé inexistant";
    case eCRSGSousFamilleInexistante: return u"SousFamille référencé inexistante";
    case eCRSGFamilleInexistante: return u"Famille référencé inexistante";
    case eCRSGPartieDeClasseInexistante: return u"PartieDeClasse référencée inexistante";
    case eCRSGElementDuGenreRencontreInexistant: return u"ElementDuGenreRencontre référencé inexistante";
    case eCRSGResponsableInexistant: return u"Responsable référencé inexistant";
    case eCRSGRencontreInexistante: return u"Rencontre référencée inexistante";
    case eCRSGClasseInexistante: return u"Classe référencée inexistante";
    case eCRSGGroupeDeSallesInexistant: return u"GroupeDeSalles référencé inexistant";
    case eCRSGConseilDeClasseInexistant: return u"Conseil de classe inexistant";
    case eCRSGSessionConseilInexistante: return u"SessionConseil référencée inexistante";
    case eCRSGCoursNonPrevu: return u"Parente ou statut du cours non prévu pour ce traitement";
    case eCRSGCiviliteInexistante: return u"Civilite inexistante";
    case eCRSGGradeInexistant: return u"Grade inexistant";
    case eCRSGVilleInexistante: return u"Ville inexistante";
    case eCRSGProvenanceInexistante: return u"Provenance inexistante";
    case eCRSGMotifSortieInexistant: return u"MotifSortie inexistant";
    case eCRSGStatutEleveInexistant: return u"StatutEleve inexistant";
    case eCRSGSituationInexistante: return u"Situation inexistante";
    case eCRSGProfessionInexistante: return u"Profession inexistante";
    case eCRSGLienParenteInexistant: return u"LienParente inexistant";
    case eCRSGPaysInexistant: return u"Pays inexistant";
    case eCRSGRegimeInexistant: return u"Regime inexistant";
    case eCRSGRegimeSortieInexistant: return u"RegimeSorite inexistant";
    case eCRSGLieuInexistant: return u"Lieu inexistant";
    case eCRSGArticleDispoInexistant: return u"ArticleDispo référencé inexistant";
    case eCRSGModaliteAffectationInexistante: return u"Modalité affectation inexistante";
    case eCRSGModaliteServiceInexistante: return u"Modalité service inexistante";
    case eCRSGFonctionProfInexistante: return u"Fonction prof inexistante";
    case eCRSGNatureSupportInexistante: return u"Nature support inexistante";
    case eCRSGAHEInexistante: return u"AHE Inexistant";
    case eCRSGPartitionInexistante: return u"Partition inexistante";
    case eCRSGMatiereGEPInexistante: return u"Matiere GEP Inexistante";
    case eCRSGModaliteGEPInexistante: return u"Modalite GEP Inexistante";
    case eCRSGProfesseurGEPInexistant: return u"Professeur GEP Inexistant";
    case eCRSGGroupeGEPInexistant: return u"Groupe GEP Inexistant";
    case eCRSGDisciplineGEPInexistante: return u"Discipline GEP Inexistante";
    case eCRSGEtablissementGEPInexistant: return u"Etablissement GEP Inexistant";
    case eCRSGEleveGEPInexistant: return u"EleveGEP Inexistant";
    case eCRSGDivisionGEPInexistante: return u"Division GEP Inexistante";
    case eCRSGMEFGEPInexistante: return u"MEF GEP Inexistante";
    case eCRSGMotifAbsenceRessourceInexistant: return u"Motif absence inexistant";
    case eCRSGResponsablesEleveGEPInexistant: return u"ResponsablesEleveGEP Inexistante";
    case eCRSGPeriodeSessionConseilInexistante: return u"Periode Session Conseil Inexistante";
    case eCRSGResponsableGEP1Inexistant: return u"Responsable GEP1 inexistant";
    case eCRSGResponsableGEP2Inexistant: return u"Responsable GEP2 inexistant";
    case eCRSGSiteInexistant: return u"Site inexistant";
    case eCRSGSalleGEPInexistante: return u"Salle GEP Inexistante";
    case eCRSGCodeMEFStat4Inexistant: return u"Code MEF Stat4 Inexistant";
    case eCRSGContratInexistant: return u"Contrat inexistant";
    case eCRSGGenreEtablissementInexistant: return u"Genre Etablissement Inexistant";
    case eCRSGEtablissementInexistant: return u"Etablissement Inexistant";
    case eCRSGStatutInexistant: return u"Statut Inexistant";
    case eCRSGEtablissementVSInexistant: return u"Etablissement VS Inexistant";
    case eCRSGIndisponibiliteParticipantConseilInexistante: return u"IndisponibiliteParticipantConseil inexistante";
    case eCRSGIndisponibiliteConseilInexistante: return u"IndisponibiliteConseil inexistante";
    case eCRSGEtiquetteCoursInexistante: return u"Etiquette Cours Inexistante";
    case eCRSGSuppressionImpossibleCarRelationNonSupprimable: return u"RelationCoursRessource non supprimable";
    case eCRSGErreurEcritureParametres: return LoadResString(RS_OrdreParametresErreurEcriture);
    case eCRSGResponsablesEleveResponsablesIdentiques: return u"Responsables 1 et 2 identiques";
    case eCRSGCalendrierDeModeleInexistant: return u"Calendrier de modèle inexistant ou non unique";
    case eCRSGCommandeNonPrevuePourCeModeleDeCalendrier: return u"Cette commande n'est pas prévue pour ce modèle de calendrier";
    default: return Chaine();
  }
  // clang-format on
}

ZV_CLASSE_RECENSEE(TResultatParCode, TResultat, KNiveauUniteServices);
// With constinit the descriptor is ready before any dynamic initialization runs, so initializers
// in other units can use its address whatever their order. The second value links it to the
// descriptor of its parent exception class.
constinit const TClasseEResultatDe<TExceptionResultatParCode> TExceptionResultatParCode::Classe{
    u"TExceptionResultatParCode", &EResultat::Classe};

TResultatParCode::TResultatParCode(TBooleen ADetacher) : TResultat(ADetacher) {}

TResultatParCode::TResultatParCode(uint32_t ACode, uint32_t ACodeSecondaire, uint32_t ANumero)
    : FCode(ACode), FCodeSecondaire(ACodeSecondaire), FNumero(ANumero) {}

// The delegated constructor sets the numbers first, then the sub-result becomes the first child. A
// null sub-result gives a result without children, which is an error only if ACode is not 0.
TResultatParCode::TResultatParCode(const TRef<IResultatParCode>& ASubResultat, uint32_t ACode,
                                   uint32_t ACodeSecondaire, uint32_t ANumero)
    : TResultatParCode(ACode, ACodeSecondaire, ANumero) {
  if (ASubResultat) Ajout(ASubResultat);
}

// Wraps a result that has no codes. Module code 1 goes with the kept reference: GetMessage relies
// on the pair to return the wrapped result's own text.
TResultatParCode::TResultatParCode(const TRef<IResultat>& AIResultat) : FCode(1), FIResutatNonCode(AIResultat) {}

// Copies the three numbers and nothing else: the source keeps its children and any wrapped result.
// A null source gives 0, 0 and KNumeroResultatAucun, the state of a result that reports no error.
TResultatParCode::TResultatParCode(const TRef<IResultatParCode>& AIResultat)
    : FCode(AIResultat ? AIResultat->GetCode() : 0),
      FCodeSecondaire(AIResultat ? AIResultat->GetCodeSecondaire() : 0),
      FNumero(AIResultat ? AIResultat->GetNumero() : KNumeroResultatAucun) {}

void TResultatParCode::Ajout(const TRef<IResultatParCode>& AIResultatParCode) {
  // A null argument is ignored, so callers can pass on an optional result untested. This matters
  // because adding a child is enough to turn a result with module code 0 into an error.
  if (AIResultatParCode) Add(AIResultatParCode->ObjetResultat());
}

TypeCodeResultatSecondaireGeneral TResultatParCode::GetCodeSecondaireGeneral() {
  // The cast checks nothing, so a module-specific value such as 144 comes out as this type too,
  // without having a general meaning.
  return static_cast<TypeCodeResultatSecondaireGeneral>(FCodeSecondaire);
}

// Recognizes a pure container: no module code, no number, but at least one child. A result with
// module code 0 and number 3 is not one, even with children, because its number says something of
// its own.
bool TResultatParCode::EstUnPereDeResultatsParCode() {
  return FCode == 0 && FNumero == KNumeroResultatAucun && NombreFils() > 0;
}

// Children count as well as the code, so a container whose own code is 0 is still an error. Their
// content is not examined: whatever is added makes the parent an error, which is why the chaining
// functions add only after a failure.
bool TResultatParCode::GetEstUneErreur() { return FCode != 0 || NombreFils() > 0; }

Chaine TResultatParCode::GetMessage() {
  Chaine m = TResultat::GetMessage();
  if (FCode == 0) return m;
  // For a wrapped plain result the text comes from that result. Without a wrapped result, module
  // code 1 falls back to the base message.
  if (FCode == 1) return FIResutatNonCode ? FIResutatNonCode->GetMessage() : m;
  // The general text replaces the base message, while the module-specific text further down is
  // appended to it. A general code without a text therefore gives an empty message.
  if (EstUnCodeSecondaireGeneral()) return MessageCodeSecondaireGeneral(FCodeSecondaire);
  try {
    // The right side is built before m is touched, so an exception raised there leaves the base
    // message whole for the return below.
    m += MessageSpecifique(FCode, static_cast<uint8_t>(FCodeSecondaire));
  } catch (...) {
    // A code without its specific text keeps the general message.
  }
  return m;
}

Chaine TResultatParCode::Trace(int AIndentation, bool AbOutput) {
  // The indentation is drawn as dashes: 0 for the root, 2 for its children, 4 for theirs. A
  // negative value counts as 0, since converting it to size_t would ask for an enormous string.
  Chaine ligne(static_cast<size_t>(AIndentation > 0 ? AIndentation : 0), u'-');
  ligne += plat::Format(u" Module = %u Code = %u Num(du traiter)= %u ", {FCode, FCodeSecondaire, FNumero});
  ligne += GetMessage();
  if (AbOutput) {
    // The marker is added for a root that is also sent to the debugging output, and it stays in
    // the returned text. A call with AbOutput false returns the root line without it.
    if (AIndentation == 0) ligne.insert(0, u"!!Erreur resultat par code ");
    SortieDebogage(ligne);
  }
  // The node's own line has already been written at this point, so the output lists a parent
  // before its children. Each child writes its own line in its recursive call; only the returned
  // string gathers the whole tree.
  const IResultats fils = Fils();
  if (!fils.empty()) {
    // This line end and the one added before each child leave an empty line between a parent and
    // its first child.
    ligne += u"\r\n";
    for (const auto& f : fils) {
      TRef<IResultatParCode> code = Supports<IResultatParCode>(f);
      if (!code) break;
      ligne += u"\r\n";
      ligne += code->Trace(AIndentation + 2, AbOutput);
    }
  }
  return ligne;
}

void TResultatParCode::DeclencherException() {
  // Does nothing for a result that is not an error, so it can be called after any operation
  // without a test. Children alone are enough to make it throw.
  if (GetEstUneErreur()) throw TExceptionResultatParCode(ObjetResultat());
}

void TResultatParCode::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  // The base part comes first, then module code, secondary code and number. DeserialiserTout reads
  // in this same order, so a field added or moved here must be added or moved there too, or the
  // values after it are read into the wrong fields.
  TResultat::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(FCode);
  AFormatter->Write(FCodeSecondaire);
  AFormatter->Write(FNumero);
}

void TResultatParCode::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::DeserialiserTout(AFormatter, AFormat);
  AFormatter->Read(FCode);
  AFormatter->Read(FCodeSecondaire);
  AFormatter->Read(FNumero);
}

// A result that is already coded comes back as the same object, not a copy, so what is later added
// to it shows through each reference. Any other result is wrapped under module code 1, which keeps
// its message readable.
TRef<IResultatParCode> TResultatParCode::FormeCodee(const TRef<IResultat>& AResultat) {
  if (TRef<IResultatParCode> c = Supports<IResultatParCode>(AResultat)) return c;
  return TRef<IResultatParCode>(Creer<TResultatParCode>(AResultat));
}

// Returns true when there is no error. The output pointer may be null; when given, it is written
// in both cases, so a reference left from an earlier call is cleared on success.
bool TResultatParCode::CompteRendu(const TRef<IResultat>& AResultat, TypePtrIResultatParCode APtrIResultat) {
  if (!EstUneErreur(AResultat)) {
    if (APtrIResultat) *APtrIResultat = nullptr;
    return true;
  }
  if (APtrIResultat) *APtrIResultat = FormeCodee(AResultat);
  return false;
}

// The first error becomes the final result itself and later ones become its children: errors A, B
// and C give A with children B and C. On success AResultFinal is left untouched, so errors
// gathered earlier remain and the returned value speaks for this call alone.
bool TResultatParCode::ChainerCompteRendu(const TRef<IResultat>& AResultat, TRef<IResultat>& AResultFinal) {
  if (!EstUneErreur(AResultat)) return true;
  TRef<IResultat> code = FormeCodee(AResultat)->ObjetResultat();
  if (AResultFinal)
    AResultFinal->Add(code);
  else
    AResultFinal = code;
  return false;
}

bool TResultatParCode::ChainerCompteRendu(const TRef<IResultat>& AResultat, TRef<IResultat>& AResultMere,
                                          uint32_t ACode, uint32_t ACodeSecondaire, uint32_t ANumero) {
  if (!EstUneErreur(AResultat)) return true;
  // FormeCodee returns an IResultatParCode reference, which selects the overload below. Passing
  // AResultat itself would call this same function again without end.
  return ChainerCompteRendu(FormeCodee(AResultat), AResultMere, ACode, ACodeSecondaire, ANumero);
}

// Errors are gathered under a mother result, created at the first one with the given codes. On
// later calls the mother exists, so their codes are not used. No error test is made here: it
// returns false even for a null AResultat, which yields a mother without a new child.
bool TResultatParCode::ChainerCompteRendu(const TRef<IResultatParCode>& AResultat, TRef<IResultat>& AResultMere,
                                          uint32_t ACode, uint32_t ACodeSecondaire, uint32_t ANumero) {
  if (!AResultMere)
    AResultMere = TRef<IResultat>(static_cast<IResultat*>(Creer<TResultatParCode>(ACode, ACodeSecondaire, ANumero)));
  if (AResultat) AResultMere->Add(AResultat->ObjetResultat());
  return false;
}

// Throws only for an error; otherwise control returns to the caller. The exception receives the
// coded form, so a plain result arrives wrapped with its message.
void TResultatParCode::RaiseException(const TRef<IResultat>& AResultat) {
  if (EstUneErreur(AResultat)) throw TExceptionResultatParCode(FormeCodee(AResultat));
}

void TResultatParCode::RaiseInfosException(uint32_t ACodeSecondaire, uint32_t ANumero) {
  // An existing article gets its own exception type, so a handler can catch that case apart from
  // the others. Module code 0 is passed because this function is not told the module;
  // GetResultatModule takes it later.
  if (ACodeSecondaire == eCRSGArticleExistant) throw TExceptionInfosRPCArticleExistant(0, ACodeSecondaire, ANumero);
  throw TExceptionInfosResultatParCode(0, ACodeSecondaire, ANumero);
}

// Never returns. It differs from RaiseInfosException in the type thrown, which is the same for
// every secondary code, including eCRSGArticleExistant.
void TResultatParCode::RaiseInfosExceptionAssert(uint32_t ACodeSecondaire, uint32_t ANumero) {
  throw TExceptionInfosResultatParCodeAssert(0, ACodeSecondaire, ANumero);
}

// A null coded result is turned into an empty plain reference, because calling ObjetResultat
// through it would dereference null. The next constructor creates its own result from the three
// numbers.
TExceptionResultatParCode::TExceptionResultatParCode(const TRef<IResultatParCode>& AResultat)
    : EResultat(AResultat ? AResultat->ObjetResultat() : TRef<IResultat>()) {}

TExceptionResultatParCode::TExceptionResultatParCode(uint32_t ACode, uint32_t ACodeSecondaire, uint32_t ANumero)
    : EResultat(TRef<IResultat>(static_cast<IResultat*>(Creer<TResultatParCode>(ACode, ACodeSecondaire, ANumero)))) {}

TExceptionInfosResultatParCode::TExceptionInfosResultatParCode(uint32_t ACode, uint32_t ACodeSecondaire,
                                                               uint32_t ANumero)
    : TExceptionInfosResultatParCode(u"TExceptionInfosResultatParCode", ACode, ACodeSecondaire, ANumero) {}

// Exception receives only the class name. The numbers stay in this object's fields, where
// GetResultatModule finds them.
TExceptionInfosResultatParCode::TExceptionInfosResultatParCode(const char16_t* ANomClasse, uint32_t ACode,
                                                               uint32_t ACodeSecondaire, uint32_t ANumero)
    : Exception(ANomClasse), FCode(ACode), FCodeSecondaire(ACodeSecondaire), FNumero(ANumero) {}

// Builds a new result on each call, with the module code from the argument and the other two
// numbers from the throw. If RaiseInfosException was given number 3, GetResultatModule(155) yields
// module 155, the same secondary code and number 3. The stored FCode is not used.
TRef<IResultat> TExceptionInfosResultatParCode::GetResultatModule(uint32_t ACode) const {
  return TRef<IResultat>(static_cast<IResultat*>(Creer<TResultatParCode>(ACode, FCodeSecondaire, FNumero)));
}

namespace {
// The exception's descriptor is declared by hand here, and the function is handed to ZV_UNITE
// below, together with the same level constant that the result class was given above.
void DeclarerClassesResultatParCode() {
  TExceptionResultatParCode::Classe.DeclarerMetaInfoClasse();
}
}  // namespace

ZV_UNITE(ResultatParCode, KNiveauUniteServices, &DeclarerClassesResultatParCode, nullptr);
