/*
 * Writes and reads a product base's parameter section through the blocks of its net base, which
 * are looked up by name. Writing first brings the base to the version of writing, then emits
 * header, blocks, tests' state and end record in a fixed order. Reading decodes the header and
 * lets its version number pick one of two bodies: from 7 on the blocks read themselves, below 7
 * most values are read one by one and set on the base. The control file class carries the tests'
 * state from a reading to the next writing.
 */
#include "nettables/SupParametresBaseZV.h"

#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "nettables/GrilleHoraireLueZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetParametresZV.h"
#include "model/types/Type_GenreRessource.h"
#include "foundation/text/Type_ChaineCourte.h"

namespace {

constexpr uint8_t KFinSection[] = {0x04, 0x00, 0x00, 0x00, 0x03, 0x46, 0x49, 0x4E};

// The blocks of the body, by name, in their order before the check values.
constexpr std::u16string_view KBlocsAvantEtatTests[] = {u"TPS", u"DP", u"LIBH", u"SIT", u"STPR", u"CFG", u"PT"};
// Kept out of the list above because this block comes after the tests' state and the second check
// value.
constexpr std::u16string_view KBlocEntete = u"ETAB";

// Does not return null: an absent block throws, which is why the callers use the result without a
// test.
TNetParametresBase* Bloc(TNetBaseZV* ANetBase, std::u16string_view ANom) {
  TNetParametresBase* p = ANetBase->NetDonneeParametresBase()->NetParametresBase(Chaine(ANom));
  if (!p)
    throw EExceptionEcritureFichier(TRef<IResultat>(
        NouvelleErreurNet(plat::Format(u"Bloc de paramètres %s absent de la base", {Chaine(ANom)}))));
  return p;
}

void EcrireBrut(IBinaryFormatter* AFormatter, const void* AOctets, int ATaille) {
  if (AFormatter->Write(AOctets, ATaille) != ATaille) throw EExceptionEcritureFichier(TRef<IResultat>());
}

// Serves the error text only; a formatter without a stream reports position 0.
int64_t Position(IFormatter* AFormatter) {
  TStream* s = AFormatter->GetStream();
  return s ? s->GetPosition() : 0;
}

// Puts the cause, when there is one, under a new error that tells the position reached. Being
// noreturn, it lets callers go on as if the read had succeeded.
[[noreturn]] void Tronquee(IFormatter* AFormatter, const TRef<IResultat>& ACause) {
  TRef<IErreur> e = NouvelleErreurNet(
      plat::Format(u"Section des paramètres de base tronquée (position %d)", {Position(AFormatter)}));
  if (ACause) e->Add(ACause);
  throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, TRef<IResultat>(e));
}

// Exactly ATaille bytes, or the reading abandoned.
void LireBrut(IBinaryFormatter* AFormatter, void* AOctets, int ATaille) {
  // -1 matches no size asked for, so an exception and a short count end in the same test.
  int lus = -1;
  try {
    lus = AFormatter->Read(AOctets, ATaille);
  } catch (const Exception&) {
    lus = -1;  // told as a cut below
  }
  if (lus != ATaille) Tronquee(AFormatter, nullptr);
}

// Built byte by byte, so the result does not depend on the machine's byte order: 14 00 00 00 gives
// 20. Each byte is widened before its shift, which keeps the top one out of a sign bit.
uint32_t LireCardinal(IBinaryFormatter* AFormatter) {
  uint8_t o[4];
  LireBrut(AFormatter, o, 4);
  return uint32_t{o[0]} | uint32_t{o[1]} << 8 | uint32_t{o[2]} << 16 | uint32_t{o[3]} << 24;
}

// The caller guarantees that AOffset + 1 lies inside the buffer. The low byte comes first: 08 00
// gives 8.
uint16_t Mot(const uint8_t* AOctets, int AOffset) {
  return static_cast<uint16_t>(AOctets[AOffset] | (AOctets[AOffset + 1] << 8));
}

}  // namespace

void EcrireParametresBaseZV(IBinaryFormatter* AFormatter, TNetBaseZV* ANetBase, const TypeEtatTests& AEtatTests) {
  const TypeVersion v = ANetBase->GetVersionEcriture();
  // A base read in an older version takes the current layouts first (its
  // net data are made again with the current classes).
  if (!VersionsEgales(ANetBase->GetVersionBase(), v, 3)) ANetBase->SetVersion(v, false);
  uint8_t entete[KTailleEnteteParametresBaseZV] = {};
  const uint32_t numeros[] = {v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease};
  for (int i = 0; i < 4; ++i) {
    entete[2 * i] = static_cast<uint8_t>(numeros[i]);
    entete[2 * i + 1] = static_cast<uint8_t>(numeros[i] >> 8);
  }
  EcrireBrut(AFormatter, entete, KTailleEnteteParametresBaseZV);
  // The blocks are looked up only now because SetVersion above may have made the net data again; a
  // pointer taken earlier could be stale.
  for (std::u16string_view nom : KBlocsAvantEtatTests) Bloc(ANetBase, nom)->Ecrire(AFormatter);
  TNetParametresBase::EcrireCanary(AFormatter);
  const TypeEtatTests etat = ReglesReseauZV().EcrireEtatTests(ANetBase->BaseXiZV(), AEtatTests);
  EcrireBrut(AFormatter, etat.data(), KTailleEtatTests);
  TNetParametresBase::EcrireCanary(AFormatter);
  Bloc(ANetBase, KBlocEntete)->Ecrire(AFormatter);
  EcrireBrut(AFormatter, KFinSection, sizeof(KFinSection));
}

namespace {

// The grid a base being converted to another grid is read onto: the time
// block's, as the opening set it.
struct TGrilleCible {
  uint32_t PlacesParJour = 0;
  uint32_t HeuresParJour = 0;
  TypeEnsembleJoursZV JoursOuvres = 0;
  // Whole division: 20 places over 10 hours give 2. A grid without hours gives 0 instead of
  // dividing by zero.
  uint32_t PlacesParHeure() const { return HeuresParJour == 0 ? 0 : PlacesParJour / HeuresParJour; }
};

TGrilleCible GrilleDe(const TParametresTemps& ATemps) {
  return {ATemps.PlacesParJour(), ATemps.HeuresParJour(), ATemps.JoursOuvres().Valeur()};
}

// The grid the base was written with becomes the source of the
// conversion, for the tables read after the section. Refused before any
// division: a grid of no place or no hour a day, or of fewer places than
// hours, has no place an hour to convert from.
uint32_t AffecterGrilleSource(TNetBaseZV* ANetBase, uint32_t APlacesParJour, uint32_t AHeuresParJour,
                              TypeEnsembleJoursZV AJoursOuvres) {
  if (APlacesParJour == 0 || AHeuresParJour == 0 || APlacesParJour < AHeuresParJour)
    throw EExceptionAbandonLecture(
        TypeCauseAbandonLecture::ErreurInconnue,
        TRef<IResultat>(NouvelleErreurNet(plat::Format(
            u"Conversion de la grille horaire impossible : la base lue a %u places et %u heures par jour",
            {APlacesParJour, AHeuresParJour}))));
  // The refusal above makes this at least 1, so callers may divide by it. The remainder is
  // dropped: 25 places over 10 hours also give 2.
  const uint32_t parHeure = APlacesParJour / AHeuresParJour;
  ANetBase->SetGrilleLue(APlacesParJour, AHeuresParJour);
  AffecterPlacesParJourGrilleLue(APlacesParJour);
  AffecterPlacesParHeureGrilleLue(parHeure);
  JoursOuvresGrilleLue().SetValeur(AJoursOuvres);
  return parHeure;
}

// The cast is unchecked: it holds only for names whose block derives from TNetParametresBaseZV.
TNetParametresBaseZV* BlocZV(TNetBaseZV* ANetBase, std::u16string_view ANom) {
  return static_cast<TNetParametresBaseZV*>(Bloc(ANetBase, ANom));
}

uint32_t MotLE(const uint8_t* AOctets, int AOffset) { return Mot(AOctets, AOffset); }

// The body of the current layout (version 7 on).
void LireCorpsCourant(IBinaryFormatter* AFormatter, TNetBaseZV* ANetBase, const TypeVersion& ALue,
                      TypeEtatTests& AEtat) {
  TBaseXiZV* base = ANetBase->BaseXiZV();
  const bool conversion = AvecEtat(ANetBase->GetEtatsBase(), ebEnConversionGrilleHoraire);
  TGrilleCible cible;
  // Taken before any read, because the two old Cardinals and the TPS block overwrite the time
  // block, which holds the target grid until then.
  if (base) cible = GrilleDe(*base->ParametresTemps());
  if (VersionInferieureAuxNumeros(ALue, 8, 0, 0, 0, 3)) {
    // Both values are read even when there is no base, so that the blocks after them start at the
    // right byte.
    const uint32_t placesParJour = LireCardinal(AFormatter);
    const uint32_t heuresParJour = LireCardinal(AFormatter);
    if (base) {
      base->ParametresTemps()->SetPlacesParJour(placesParJour);
      base->ParametresTemps()->SetHeuresParJour(heuresParJour);
    }
  }
  for (std::u16string_view nom : KBlocsAvantEtatTests) {
    TNetParametresBaseZV* bloc = BlocZV(ANetBase, nom);
    if (nom == u"STPR" && VersionInferieureAuxNumeros(ALue, 8, 0, 0, 0, 3))
      static_cast<TNetParametresStatutProfesseur*>(bloc)->LireAvant8_0_0(AFormatter);
    else
      bloc->LireSelonVersion(AFormatter, ALue);
    // TPS comes before DP in the list, so the time block already holds the grid read when this
    // step runs. Moving DP ahead of it would correct the half-board against the wrong grid.
    if (nom == u"DP" && base) {
      if (conversion) {
        // The grid read is the source; the time block takes the target
        // back, and the half-board's places follow it.
        TParametresTemps& temps = *base->ParametresTemps();
        // Must run before the setters below, which replace the source grid in the time block with
        // the target.
        const uint32_t sourceParHeure =
            AffecterGrilleSource(ANetBase, temps.PlacesParJour(), temps.HeuresParJour(), temps.JoursOuvres().Valeur());
        TNetParametresBaseZV::TLectureEnCours local(*BlocZV(ANetBase, u"TPS"));
        TNetParametresBaseZV::TLectureEnCours localDP(*bloc);
        temps.SetPlacesParJour(cible.PlacesParJour);
        temps.SetHeuresParJour(cible.HeuresParJour);
        temps.JoursOuvres().SetValeur(cible.JoursOuvres);
        base->DemiPension()->ConvertirGrilleHoraire(cible.PlacesParHeure(), sourceParHeure);
      }
      TNetParametresBaseZV::TLectureEnCours local(*bloc);
      // Runs with or without a conversion, and after it when there is one, so the correction sees
      // the converted places and the final grid.
      base->DemiPension()->InitialiserAvecCorrection(true);
    }
  }
  // From here the order mirrors the writing: check value, tests' state, check value, letter head,
  // end record.
  TNetParametresBase::LireCanary(AFormatter);
  LireBrut(AFormatter, AEtat.data(), KTailleEtatTests);
  ReglesReseauZV().LireEtatTests(ANetBase->BaseXiZV(), AEtat);
  TNetParametresBase::LireCanary(AFormatter);
  BlocZV(ANetBase, KBlocEntete)->LireSelonVersion(AFormatter, ALue);
  uint8_t fin[sizeof(KFinSection)];
  LireBrut(AFormatter, fin, sizeof(fin));
}

// The body of bases below 7, after its header (AEntete).
void LireCorpsAncien(IBinaryFormatter* AFormatter, TNetBaseZV* ANetBase, const TypeVersion& ALue,
                     const uint8_t* AEntete, TypeEtatTests& AEtat) {
  TBaseXiZV* base = ANetBase->BaseXiZV();
  // Unlike the current body, this one sets nearly everything directly on the base and cannot go on
  // without it.
  if (!base) throw EExceptionLectureFichier(TRef<IResultat>(NouvelleErreurNet(u"Base de produit absente")));
  const bool conversion = AvecEtat(ANetBase->GetEtatsBase(), ebEnConversionGrilleHoraire);
  // Every value is the base's own: each block is handled locally meanwhile.
  TNetParametresBaseZV::TLectureEnCours temps_(*BlocZV(ANetBase, u"TPS"));
  TNetParametresBaseZV::TLectureEnCours dp_(*BlocZV(ANetBase, u"DP"));
  TNetParametresBaseZV::TLectureEnCours stpr_(*BlocZV(ANetBase, u"STPR"));
  TNetParametresBaseZV::TLectureEnCours cfg_(*BlocZV(ANetBase, u"CFG"));
  TParametresTemps& temps = *base->ParametresTemps();
  TParametresDemiPension& dp = *base->DemiPension();
  TParametresStatutProfesseur& statuts = *base->ParametresStatutProfesseur();
  TParametresConfiguration& config = *base->ParametresConfiguration();

  const uint32_t placesParJour = MotLE(AEntete, 6);
  const uint32_t heuresParJour = MotLE(AEntete, 10);
  const TypeEnsembleJoursZV joursOuvres = TJourZV::CardinalEnEnsembleJoursZV(MotLE(AEntete, 12));
  uint32_t placeDemiJournee = MotLE(AEntete, 14);
  // With the grid converted, the places read are scaled from the source
  // grid onto the target one (kept by the time block since the opening).
  uint32_t sourceParHeure = 0;
  // In a conversion the time block is not given the grid read, so it still holds the target here
  // and in the half-day test further down.
  const TGrilleCible cible = GrilleDe(temps);
  if (conversion) {
    sourceParHeure = AffecterGrilleSource(ANetBase, placesParJour, heuresParJour, joursOuvres);
    // Multiplied before dividing, to lose less to rounding: from 2 places an hour to 3, place 5
    // becomes 3 × 5 / 2 = 7, where dividing first would give 5.
    placeDemiJournee = cible.PlacesParHeure() * placeDemiJournee / sourceParHeure;
  } else {
    temps.SetPlacesParJour(placesParJour);
    temps.SetHeuresParJour(heuresParJour);
    temps.JoursOuvres().SetValeur(joursOuvres);
  }
  // Same rule as for the half-day place; without a conversion the value passes unchanged and
  // sourceParHeure, then 0, is not used as a divisor.
  auto echelle = [&](uint32_t AValeur) {
    return conversion ? cible.PlacesParHeure() * AValeur / sourceParHeure : AValeur;
  };

  uint8_t brut[40];
  LireBrut(AFormatter, brut, sizeof brut);
  // Only the value 1 counts as annual here, while the flags below take any value other than 0 as
  // true.
  statuts.AncienApportEnAnnuel = MotLE(brut, 4) == 1;
  statuts.SetNbMoisParDefaut(static_cast<int32_t>(MotLE(brut, 8)));
  // Compared with the grid now in force, the target one in a conversion. For a day of 20 places,
  // 25 becomes 10 and 20 is kept.
  if (placeDemiJournee > temps.PlacesParJour()) placeDemiJournee = temps.PlacesParJour() / 2;
  // Comes before the setters, so that the stored values replace the initial ones and not the
  // reverse.
  dp.Initialiser();
  dp.SetActivation(MotLE(brut, 10) != 0);
  dp.SetDebut(echelle(MotLE(brut, 12)));
  dp.SetFin(echelle(MotLE(brut, 14)));
  dp.SetDureeService(echelle(MotLE(brut, 16)));
  dp.SetRegroupementAutourDP(MotLE(brut, 20) != 0);
  dp.SetEspacementMinimumClasse(MotLE(AEntete, 18));
  dp.SetEspacementMinimumProfesseur(MotLE(AEntete, 20));
  dp.SetPlaceDemiJournee(placeDemiJournee);
  // Stored as "computed", kept as its contrary.
  config.OldEffectifDesCoursCalcule = MotLE(brut, 18) == 0;
  config.SetGestionParEleves(MotLE(brut, 24) != 0);
  config.SetGestionEffectif(MotLE(brut, 26) != 0);

  int32_t entiers[7];
  // The cast brings back the sign: FF FF FF FF gives -1.
  for (int32_t& e : entiers) e = static_cast<int32_t>(LireCardinal(AFormatter));
  statuts.AncienApportParDefautProfesseur = entiers[0];
  statuts.SetSeuilHSS(entiers[1]);
  statuts.SetMaxHSS(entiers[2]);
  statuts.SetSeuilHSA(entiers[3]);
  statuts.SetMaxHSA(entiers[4]);
  statuts.SetCycleT1(entiers[5]);
  statuts.SetT3MinParDefaut(entiers[6]);

  double premiereDate = 0;
  // The eight bytes are taken directly as the machine's double, without the reordering that
  // LireCardinal does.
  LireBrut(AFormatter, &premiereDate, 8);
  temps.SetPremiereDate(TDateTime(premiereDate));
  uint8_t semaines[8] = {};
  LireBrut(AFormatter, semaines, 7);
  uint64_t bits = 0;
  // Goes from the last byte down, so that semaines[0] ends in the lowest eight bits: 01 02
  // followed by zeros gives 0x0201, or 513. The top byte of the result stays 0.
  for (int i = 6; i >= 0; --i) bits = bits << 8 | semaines[i];
  temps.SetDomaineVerrouillage(TypeDomaine::DepuisBits(bits));

  // In this body no check value stands before or after the tests' state.
  LireBrut(AFormatter, AEtat.data(), KTailleEtatTests);
  ReglesReseauZV().LireEtatTests(ANetBase->BaseXiZV(), AEtat);

  BlocZV(ANetBase, u"LIBH")->LireSelonVersion(AFormatter, ALue);
  if (VersionInferieureAuxNumeros(ALue, 6, 0, 99, 0, 3)) {
    uint8_t ignores[168];
    LireBrut(AFormatter, ignores, sizeof ignores);
  }
  uint8_t genres = 0;
  // The mask keeps the six low bits, so C1 is read as 01.
  LireBrut(AFormatter, &genres, 1);
  dp.SetGenresRessources(GenresRessourcesEnGenresRessourcesEx(
      TMethodesListeGenreRessource::CardinalEnListeGenreRessource(genres & 0x3F)));
  // Waits until the resource genres are set, the last half-board value read, so the correction
  // works on the complete set.
  dp.InitialiserAvecCorrection(true);

  Chaine html;
  if (AFormatter->Read(html) < 0) Tronquee(AFormatter, nullptr);
  // Control characters and spaces count as blank, and so does an empty text, for which the loop
  // does not run.
  bool blanc = true;
  for (char16_t c : html) blanc = blanc && c <= u' ';
  config.SetFichierRacineHTML(blanc ? TNomFichierCompletHTML::FichierCompletParDefaut(ANetBase->NomBase()) : html);
  bool booleen = false;
  // Each call takes the next Boolean from the stream, so the calls must keep the order of the
  // file.
  auto lireBooleen = [&]() {
    if (AFormatter->Read(booleen) < 0) Tronquee(AFormatter, nullptr);
    return booleen;
  };
  config.SetSuiviModificationPageHTML(lireBooleen());
  uint8_t nomEtablissement[256];
  LireBrut(AFormatter, nomEtablissement, sizeof nomEtablissement);
  config.SetNomEtablissementDIZ(ChaineCourteAnsiEnChaine(nomEtablissement, 255));

  // The tasks block is not stored in one piece here: its parts are read one at a time, with
  // closing, trace, journal days, sites and links in between.
  auto* taches = static_cast<TNetParametresParametresTaches*>(BlocZV(ANetBase, u"PT"));
  taches->LireSauvegardeServeur(AFormatter);
  taches->LireArchivageServeur(AFormatter, ALue);
  temps.SetClotureAutomatique(lireBooleen());
  config.SetConserverTrace(lireBooleen());
  config.SetJoursConservationJournaux(LireCardinal(AFormatter));
  BlocZV(ANetBase, u"SIT")->LireSelonVersion(AFormatter, ALue);
  taches->LireSauvegardeAutomatique(AFormatter);
  uint8_t lien = 0;
  LireBrut(AFormatter, &lien, 1);
  config.SetLienSelonAutresClasses(lien != 0);
  taches->LireParametresExportSolvarin(AFormatter, ALue);
  // Below 5.0.6 nothing is read and the setting is left as it was, whereas the next line sets
  // false explicitly for versions without its Boolean.
  if (!VersionInferieureAuxNumeros(ALue, 5, 0, 6, 0, 3)) config.SetModulesEtCursusActives(lireBooleen());
  config.SetCFAActive(VersionInferieureAuxNumeros(ALue, 5, 0, 99, 0, 3) ? false : lireBooleen());
}

}  // namespace

TypeEtatTests LireParametresBaseZV(IBinaryFormatter* AFormatter, TNetBaseZV* ANetBase) {
  // Cleared first so that a state left by an earlier reading does not survive a file that needs no
  // conversion.
  ANetBase->DesactiverEtatBase(ebEnConversion);
  uint8_t entete[KTailleEnteteParametresBaseZV];
  int lus = -1;
  try {
    lus = AFormatter->Read(entete, KTailleEnteteParametresBaseZV);
  } catch (const Exception&) {
    lus = -1;  // a short header: abandoned silently below
  }
  if (lus != KTailleEnteteParametresBaseZV)
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ResterSilencieux, TRef<IResultat>());
  // Starts from the file's version to keep its other fields; only the four numbers come from the
  // header.
  TypeVersion lue = ANetBase->GetVersionFichier();
  lue.NoVersion = Mot(entete, 0);
  lue.NoSousVersion = Mot(entete, 2);
  lue.NoRelease = Mot(entete, 4);
  // The sub-release moves with the layout: below 7, bytes 6 and 7 hold the places per day.
  lue.NoSousRelease = Mot(entete, lue.NoVersion >= 7 ? 6 : 22);
  // A base read below 8.0.6 is converted to the current version.
  if (VersionInferieureAuxNumeros(lue, 8, 0, 6, 0, 3)) ANetBase->ActiverEtatBase(ebEnConversion);
  TypeEtatTests etat{};
  try {
    if (lue.NoVersion >= 7)
      LireCorpsCourant(AFormatter, ANetBase, lue, etat);
    else
      LireCorpsAncien(AFormatter, ANetBase, lue, entete, etat);
  } catch (const EExceptionAbandonLecture&) {
    // Passed on as it is, so that a cut already reported with its position is not wrapped a second
    // time.
    throw;
  } catch (const EResultat& e) {
    // Other failures inside the body are told as a cut too, with their own result as the cause, or
    // their message when they carry none.
    Tronquee(AFormatter, e.Resultat() ? e.Resultat() : TRef<IResultat>(NouvelleErreurNet(e.Message())));
  } catch (const Exception& e) {
    Tronquee(AFormatter, TRef<IResultat>(NouvelleErreurNet(e.Message())));
  }
  // Reached only when the whole section was read; an abandoned reading leaves by an exception
  // before it.
  ReglesReseauZV().RafraichirVisibilites();
  return etat;
}

TSupNetControleBaseAvecParametres::TSupNetControleBaseAvecParametres(TNetBaseZV* ANetBase)
    : TNetControleBase(ANetBase, u".ztv"), FNetBaseZV(ANetBase) {}

void TSupNetControleBaseAvecParametres::EcrireParametres(IBinaryFormatter* AFormatter) {
  EcrireParametresBaseZV(AFormatter, FNetBaseZV, FEtatTestsLu);
}

void TSupNetControleBaseAvecParametres::LireParametres(IBinaryFormatter* AFormatter) {
  // If the reading throws, the assignment does not happen and the state of the previous reading is
  // kept.
  FEtatTestsLu = LireParametresBaseZV(AFormatter, FNetBaseZV);
}
