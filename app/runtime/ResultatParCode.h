// Results identified by numbers: a module code, a secondary code and the
// number of the treated article.
//
// Secondary codes 1 to 142 are general codes with a fixed message
// (`TypeCodeResultatSecondaireGeneral`); codes above 142 belong to a module.
// A module code of 0 means no code (a node that only gathers coded results),
// 1 a wrapper around a plain result without code. Any non-zero module code,
// or any child, makes the node an error. The class operations turn any
// result into its coded form, chain coded reports under a parent, and raise
// them as `TExceptionResultatParCode`. `TExceptionInfosResultatParCode`
// carries the three numbers alone and does not cross the connection.
//
// Serialised form: that of `TResultat`, then the module code, the secondary
// code and the article number (32-bit unsigned each). The wrapped plain
// result is not written: a code-1 result read back has an empty message.
//
// Thread contract: a tree belongs to one thread at a time.
#pragma once

#include <cstdint>

#include "foundation/object/Resultat.h"

enum TypeCodeResultatSecondaireGeneral : uint8_t {
  eCRSGPasUnCodeGeneral,  // 0
  eCRSGSurTableau,  // 1
  eCRSGEstUnResultatNonCode,  // 2
  eCRSGArticleInexistant,  // 3
  eCRSGModificationImpossible,  // 4
  eCRSGCreationImpossible,  // 5
  eCRSGPostCreationImpossible,  // 6
  eCRSGCreationDefautImpossible,  // 7
  eCRSGModificationDefautImpossible,  // 8
  eCRSGSuppressionImpossible,  // 9
  eCRSGAffectationImpossible,  // 10
  eCRSGAErreurReferencement,  // 11
  eCRSGAErreurReferencementProfesseur,  // 12
  eCRSGAErreurReferencementClasse,  // 13
  eCRSGAErreurReferencementClassePrev,  // 14
  eCRSGAErreurReferencementResponsable,  // 15
  eCRSGAErreurReferencementEleve,  // 16
  eCRSGAErreurReferencementGroupe,  // 17
  eCRSGAErreurReferencementDivision,  // 18
  eCRSGErreurReferencementCalendrier,  // 19
  eCRSGStructureClassePrevInexistante,  // 20
  eCRSGClassePrevInexistante,  // 21
  eCRSGServiceClassePrevInexistant,  // 22
  eCRSGServicePrevInexistant,  // 23
  eCRSGAlignementPrevInexistant,  // 24
  eCRSGStructurePRVInexistante,  // 25
  eCRSGServiceRepartitionInexistant,  // 26
  eCRSGProfesseurPrevisionnelInexistant,  // 27
  eCRSGMEFInexistante,  // 28
  eCRSGMatiereInexistante,  // 29
  eCRSGPeriodeInexistante,  // 30
  eCRSGAlternanceInexistante,  // 31
  eCRSGCoursInexistant,  // 32
  eCRSGRelationMatiereMEFInexistante,  // 33
  eCRSGAlignementMatiereInexistant,  // 34
  eCRSGDisciplineInexistante,  // 35
  eCRSGPonderationInexistante,  // 36
  eCRSGNiveauInexistant,  // 37
  eCRSGModaliteInexistante,  // 38
  eCRSGArticleExistant,  // 39
  eCRSGSuppressionDefautImpossible,  // 40
  eCRSGSalleInexistante,  // 41
  eCRSGSessionRencontreInexistante,  // 42
  eCRSGProfesseurInexistant,  // 43
  eCRSGRessourceDuGenreInexistante,  // 44
  eCRSGRessourceExDuGenreInexistante,  // 45
  eCRSGEleveInexistant,  // 46
  eCRSGServiceGEPInexistant,  // 47
  eCRSGElementFamilleInexistant,  // 48
  eCRSGSousFamilleInexistante,  // 49
  eCRSGFamilleInexistante,  // 50
  eCRSGPartieDeClasseInexistante,  // 51
  eCRSGRemplacantInexistant,  // 52
  eCRSGElementDuGenreRencontreInexistant,  // 53
  eCRSGResponsableInexistant,  // 54
  eCRSGRencontreInexistante,  // 55
  eCRSGClasseInexistante,  // 56
  eCRSGGroupeDeSallesInexistant,  // 57
  eCRSGConseilDeClasseInexistant,  // 58
  eCRSGParticipantConseilDeClasseInexistant,  // 59
  eCRSGSessionConseilInexistante,  // 60
  eCRSGCoursNonPrevu,  // 61
  eCRSGCiviliteInexistante,  // 62
  eCRSGGradeInexistant,  // 63
  eCRSGVilleInexistante,  // 64
  eCRSGProvenanceInexistante,  // 65
  eCRSGMotifSortieInexistant,  // 66
  eCRSGStatutEleveInexistant,  // 67
  eCRSGSituationInexistante,  // 68
  eCRSGProfessionInexistante,  // 69
  eCRSGLienParenteInexistant,  // 70
  eCRSGPaysInexistant,  // 71
  eCRSGRegimeInexistant,  // 72
  eCRSGRegimeSortieInexistant,  // 73
  eCRSGLieuInexistant,  // 74
  eCRSGArticleDispoInexistant,  // 75
  eCRSGModaliteAffectationInexistante,  // 76
  eCRSGModaliteServiceInexistante,  // 77
  eCRSGFonctionProfInexistante,  // 78
  eCRSGNatureSupportInexistante,  // 79
  eCRSGAHEInexistante,  // 80
  eCRSGPartitionInexistante,  // 81
  eCRSGMatiereGEPInexistante,  // 82
  eCRSGModaliteGEPInexistante,  // 83
  eCRSGProfesseurGEPInexistant,  // 84
  eCRSGGroupeGEPInexistant,  // 85
  eCRSGDisciplineGEPInexistante,  // 86
  eCRSGEtablissementGEPInexistant,  // 87
  eCRSGEleveGEPInexistant,  // 88
  eCRSGDivisionGEPInexistante,  // 89
  eCRSGMEFGEPInexistante,  // 90
  eCRSGMotifAbsenceRessourceInexistant,  // 91
  eCRSGResponsablesEleveGEPInexistant,  // 92
  eCRSGPeriodeSessionConseilInexistante,  // 93
  eCRSGResponsableGEP1Inexistant,  // 94
  eCRSGResponsableGEP2Inexistant,  // 95
  eCRSGSiteInexistant,  // 96
  eCRSGSalleGEPInexistante,  // 97
  eCRSGCodeMEFStat4Inexistant,  // 98
  eCRSGContratInexistant,  // 99
  eCRSGGenreEtablissementInexistant,  // 100
  eCRSGEtablissementInexistant,  // 101
  eCRSGStatutInexistant,  // 102
  eCRSGEtablissementVSInexistant,  // 103
  eCRSGIndisponibiliteParticipantConseilInexistante,  // 104
  eCRSGIndisponibiliteConseilInexistante,  // 105
  eCRSGEtiquetteCoursInexistante,  // 106
  eCRSGSuppressionImpossibleCarRelationNonSupprimable,  // 107
  eCRSGMentionInexistante,  // 108
  eCRSGDossierMedicalInexistant,  // 109
  eCRSGInfoMedicaleInexistante,  // 110
  eCRSGEntrepriseInexistante,  // 111
  eCRSGPunitionInexistante,  // 112
  eCRSGNaturePunitionInexistante,  // 113
  eCRSGAgentInexistant,  // 114
  eCRSGObjetDossierInexistant,  // 115
  eCRSGLettreTypeInexistante,  // 116
  eCRSGSMSTypeInexistant,  // 117
  eCRSGDossierInexistant,  // 118
  eCRSGAbsenceInexistante,  // 119
  eCRSGRetardInexistant,  // 120
  eCRSGDispenseInexistante,  // 121
  eCRSGSanctionInexistante,  // 122
  eCRSGCommunicationInexistante,  // 123
  eCRSGActeurDossierInexistant,  // 124
  eCRSGTypeDeStageInexistant,  // 125
  eCRSGSujetDeStageInexistant,  // 126
  eCRSGSessionDeStageInexistante,  // 127
  eCRSGOffreDeStageInexistante,  // 128
  eCRSGTexteInexistant,  // 129
  eCRSGMaitreDeStageInexistant,  // 130
  eCRSGStageInexistant,  // 131
  eCRSGSymptomeInexistant,  // 132
  eCRSGActeMedicalInexistant,  // 133
  eCRSGPilierDeCompetenceInexistant,  // 134
  eCRSGElementPilierDeCompetenceInexistant,  // 135
  eCRSGCompetenceInexistante,  // 136
  eCRSGServiceInexistant,  // 137
  eCRSGDomaineProfessionnelInexistant,  // 138
  eCRSGErreurEcritureParametres,  // 139
  eCRSGResponsablesEleveResponsablesIdentiques,  // 140
  eCRSGCalendrierDeModeleInexistant,  // 141
  eCRSGCommandeNonPrevuePourCeModeleDeCalendrier,  // 142
};

inline constexpr uint32_t KNumeroResultatAucun = 4294967295u;

struct IResultatParCode : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{E293B162-A9CA-4573-9636-2594E6819720}");
  virtual uint32_t GetCode() = 0;
  virtual uint32_t GetNumero() = 0;
  virtual uint32_t GetCodeSecondaire() = 0;
  virtual TypeCodeResultatSecondaireGeneral GetCodeSecondaireGeneral() = 0;
  virtual bool EstUnCodeSecondaireGeneral() = 0;
  virtual bool EstUnCodeSecondaireSpecifique() = 0;
  virtual bool EstUnPereDeResultatsParCode() = 0;
  // The node's line and, below it, its children's, indented by two more
  // hyphens; with AbOutput the lines also go to the debugging output.
  virtual Chaine Trace(int AIndentation, bool AbOutput) = 0;
  virtual Chaine GetMessage() = 0;
  virtual TRef<IResultat> ObjetResultat() = 0;
};
using TypePtrIResultatParCode = TRef<IResultatParCode>*;

class TResultatParCode : public TResultat, public virtual IResultatParCode {
  ZV_INTERFACES(TResultat, IResultatParCode)
  ZV_CLASSE_SERIALISABLE(TClasseDe<TResultatParCode>)
 public:
  // No code, no article.
  explicit TResultatParCode(TBooleen ADetacher = true);
  TResultatParCode(uint32_t ACode, uint32_t ACodeSecondaire, uint32_t ANumero);
  // ASubResultat, when given, becomes the first child.
  TResultatParCode(const TRef<IResultatParCode>& ASubResultat, uint32_t ACode, uint32_t ACodeSecondaire,
                   uint32_t ANumero);
  // Wraps a plain result (code 1).
  explicit TResultatParCode(const TRef<IResultat>& AIResultat);
  // The three numbers of another coded result (not its children).
  explicit TResultatParCode(const TRef<IResultatParCode>& AIResultat);

  void Ajout(const TRef<IResultatParCode>& AIResultatParCode);

  uint32_t GetCode() override { return FCode; }
  uint32_t GetNumero() override { return FNumero; }
  uint32_t GetCodeSecondaire() override { return FCodeSecondaire; }
  void SetCode(uint32_t AValeur) { FCode = AValeur; }
  void SetCodeSecondaire(uint32_t AValeur) { FCodeSecondaire = AValeur; }
  void SetNumero(uint32_t AValeur) { FNumero = AValeur; }
  TypeCodeResultatSecondaireGeneral GetCodeSecondaireGeneral() override;
  bool EstUnCodeSecondaireGeneral() override { return FCodeSecondaire > 0 && FCodeSecondaire < 143; }
  bool EstUnCodeSecondaireSpecifique() override { return FCodeSecondaire > 142; }
  bool EstUnPereDeResultatsParCode() override;
  Chaine Trace(int AIndentation, bool AbOutput) override;
  Chaine GetMessage() override;
  TRef<IResultat> ObjetResultat() override { return TRef<IResultat>(static_cast<IResultat*>(this)); }
  bool GetEstUneErreur() override;
  // Raises TExceptionResultatParCode for an error; nothing otherwise.
  void DeclencherException() override;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // Nil or not an error: true, *APtrIResultat (when given) nil. Otherwise
  // false, and *APtrIResultat the coded form of AResultat.
  static bool CompteRendu(const TRef<IResultat>& AResultat, TypePtrIResultatParCode APtrIResultat);
  // An error's coded form becomes AResultFinal, or its child when set.
  static bool ChainerCompteRendu(const TRef<IResultat>& AResultat, TRef<IResultat>& AResultFinal);
  // An error's coded form becomes a child of AResultMere, created with the
  // three numbers when nil.
  static bool ChainerCompteRendu(const TRef<IResultat>& AResultat, TRef<IResultat>& AResultMere, uint32_t ACode,
                                 uint32_t ACodeSecondaire, uint32_t ANumero);
  // The same without testing AResultat.
  static bool ChainerCompteRendu(const TRef<IResultatParCode>& AResultat, TRef<IResultat>& AResultMere,
                                 uint32_t ACode, uint32_t ACodeSecondaire, uint32_t ANumero);
  static void RaiseException(const TRef<IResultat>& AResultat);
  [[noreturn]] static void RaiseInfosException(uint32_t ACodeSecondaire, uint32_t ANumero);
  [[noreturn]] static void RaiseInfosExceptionAssert(uint32_t ACodeSecondaire, uint32_t ANumero);

  // The coded form of a result: itself when it is coded, else a wrapper.
  static TRef<IResultatParCode> FormeCodee(const TRef<IResultat>& AResultat);

 private:
  uint32_t FCode = 0;
  uint32_t FCodeSecondaire = 0;
  uint32_t FNumero = KNumeroResultatAucun;
  TRef<IResultat> FIResutatNonCode;
};

struct IExceptionResultatParCode : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{5A50F28E-6841-4858-A813-D02405ED1A5F}");
  virtual TRef<IResultat> GetResultatParCode() = 0;
};

class TExceptionResultatParCode : public EResultat, public virtual IExceptionResultatParCode {
  ZV_INTERFACES(EResultat, IExceptionResultatParCode)
  ZV_CLASSE_EXCEPTION(TClasseEResultatDe<TExceptionResultatParCode>)
 public:
  using EResultat::EResultat;
  explicit TExceptionResultatParCode(const TRef<IResultatParCode>& AResultat);
  TExceptionResultatParCode(uint32_t ACode, uint32_t ACodeSecondaire, uint32_t ANumero);
  TRef<IResultat> GetResultatParCode() override { return Resultat(); }
};

// The three numbers alone; the message is the class name.
class TExceptionInfosResultatParCode : public Exception {
 public:
  TExceptionInfosResultatParCode(uint32_t ACode, uint32_t ACodeSecondaire, uint32_t ANumero);
  uint32_t Code() const { return FCode; }
  uint32_t CodeSecondaire() const { return FCodeSecondaire; }
  uint32_t Numero() const { return FNumero; }
  // A new coded result with ACode and this exception's other two numbers.
  TRef<IResultat> GetResultatModule(uint32_t ACode) const;
  TRef<IResultat> GetResultatModule() const { return GetResultatModule(FCode); }

 protected:
  TExceptionInfosResultatParCode(const char16_t* ANomClasse, uint32_t ACode, uint32_t ACodeSecondaire,
                                 uint32_t ANumero);

 private:
  uint32_t FCode, FCodeSecondaire, FNumero;
};

class TExceptionInfosResultatParCodeAssert : public TExceptionInfosResultatParCode {
 public:
  TExceptionInfosResultatParCodeAssert(uint32_t ACode, uint32_t ACodeSecondaire, uint32_t ANumero)
      : TExceptionInfosResultatParCode(u"TExceptionInfosResultatParCodeAssert", ACode, ACodeSecondaire, ANumero) {}
};

class TExceptionInfosRPCArticleExistant : public TExceptionInfosResultatParCode {
 public:
  TExceptionInfosRPCArticleExistant(uint32_t ACode, uint32_t ACodeSecondaire, uint32_t ANumero)
      : TExceptionInfosResultatParCode(u"TExceptionInfosRPCArticleExistant", ACode, ACodeSecondaire, ANumero) {}
};

// The message of a general secondary code (empty for 0 and above 142).
Chaine MessageCodeSecondaireGeneral(uint32_t ACodeSecondaire);
