// The older layout of the settings data (5.0.0 to below 8.0.0), read from
// the raw stream: two blocks of 128 bytes, then the elements in a fixed
// order, each present from a given version. A missing element is no error:
// it keeps its value (or its stated default) and the reading goes on.
#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>

#include "app/system/Version.h"
#include "foundation/containers/LongSet.h"
#include "foundation/props/TSauvegardeurTLV.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "model/colonnes/SupColon.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "rules/SupChoixAffichagePlanning.h"
#include "rules/SupExtra.h"
#include "rules/SupVisibilite.h"
#include "rules/parametres/ParametresUtilisateur.h"

namespace {

// The raw stream and the version; every read reports the progress.
struct TLectureAncienne {
  TStream* F;
  TypeVersion V;
  // Held by reference, so the reader must not outlive the caller's function object. An empty
  // function is allowed and simply reports nothing.
  const std::function<void(int)>& Progression;
  // Size of the whole stream, taken once when the reader is built. Zero or less switches the
  // progress off and so avoids a division by zero.
  int64_t Taille;

  // Versions of this layout compare their first three numbers.
  bool Depuis(uint32_t A, uint32_t B, uint32_t C) const { return !VersionInferieureAuTableau(V, {A, B, C}); }
  void Progresser() const {
    if (!Progression || Taille <= 0) return;
    // Whole steps from 0 to 10: position 600 in a stream of 4000 bytes gives 600 * 10 / 4000 = 1.
    Progression(static_cast<int>(std::min<int64_t>(10, F->GetPosition() * 10 / Taille)));
  }
  // ATaille bytes, or false when fewer remain.
  bool Octets(void* AOctets, int64_t ATaille) {
    // A short read may already have filled part of the buffer, so callers use its content only
    // when this returns true.
    const bool lu = F->Read(AOctets, ATaille) == ATaille;
    Progresser();
    return lu;
  }
  // Copies the raw bytes straight into a T, so T must be trivially copyable and its size and byte
  // order must match the stored data.
  template <class T>
  std::optional<T> Lire() {
    T v{};
    if (!Octets(&v, sizeof v)) return std::nullopt;
    return v;
  }
  // Reads the bytes into a scratch buffer and ignores the result: data that ends here does not
  // stop the caller, whose later reads fail in their turn and keep their values.
  void Sauter(int64_t ATaille) {
    std::vector<uint8_t> ignores(static_cast<size_t>(ATaille));
    Octets(ignores.data(), ATaille);
  }
  // One byte as a flag (any value but 0).
  void Drapeau(bool& AValeur) {
    if (auto o = Lire<uint8_t>()) AValeur = *o != 0;
  }
  // One byte as an ordinal of E; out of range keeps the value.
  template <class E>
  void Enum(E& AValeur) {
    // The byte is consumed even when its ordinal is refused, so the next element is still read
    // from its proper place.
    if (auto o = Lire<uint8_t>(); o && *o < NbValeursEnum<E>()) AValeur = static_cast<E>(*o);
  }
  // No range check, unlike Enum. The number of bytes consumed is the size of the target field, so
  // changing the type of a field read this way shifts everything after it.
  template <class T>
  void Valeur(T& AValeur) {
    if (auto v = Lire<T>()) AValeur = *v;
  }
  // A short text of AOctets bytes: its length byte, then the characters.
  std::optional<Chaine> Texte(int64_t AOctets) {
    // The whole field is consumed whatever the length of the text. AOctets must be at least 1,
    // because the length byte is read unconditionally below.
    std::vector<uint8_t> o(static_cast<size_t>(AOctets));
    if (!Octets(o.data(), AOctets)) return std::nullopt;
    // The stored length is limited to the characters the field can hold: in a field of 32 bytes, a
    // length byte of 200 gives 31 characters.
    const size_t longueur = std::min<size_t>(o[0], o.size() - 1);
    Chaine t;
    // Each byte is widened to the character of the same number, without any code page conversion:
    // byte 233 becomes U+00E9.
    for (size_t i = 1; i <= longueur; ++i) t.push_back(static_cast<char16_t>(o[i]));
    return t;
  }
  // A section another unit reads: false when it failed, a read error
  // included (the data ended inside it).
  template <class F>
  bool Section(F&& ALire) {
    // ALire reads directly from the same stream and moves its position. After a failure the
    // position is not restored, so the next element is read from wherever the section stopped.
    bool lu = false;
    try {
      lu = ALire();
    } catch (const std::exception&) {
      lu = false;
    }
    Progresser();
    return lu;
  }
};

// The two blocks' 4-byte slots.
struct TBlocsAnciens {
  uint8_t Octets[2][128];
  // ABloc counts from 1 and AOffset is in bytes, at most 124. The copy avoids reading an int32_t
  // through a byte address that may not be aligned for it.
  int32_t Slot(int ABloc, int AOffset) const {
    int32_t v;
    std::memcpy(&v, &Octets[ABloc - 1][AOffset], 4);
    return v;
  }
  // Only an exact 1 counts as true: a slot holding 2 or -1 gives false, whereas Drapeau takes any
  // non-zero byte.
  bool Un(int ABloc, int AOffset) const { return Slot(ABloc, AOffset) == 1; }
  // Takes just the first byte of a slot and ignores the other three, which is enough for small
  // ordinals stored in little-endian order.
  uint8_t Octet(int ABloc, int AOffset) const { return Octets[ABloc - 1][AOffset]; }
};

// Stored 1, 2 or 4: {Impose}; any other value: the empty set.
TypeEnsembleEtatCours EtatsVerrouillage(int32_t AValeur) {
  return AValeur == 1 || AValeur == 2 || AValeur == 4 ? TypeEnsembleEtatCours{Impose} : TypeEnsembleEtatCours{};
}

// Same range rule as Enum, for a byte already in memory: the stream does not move, and an ordinal
// out of range keeps the value.
template <class E>
void EnumDeSlot(E& AValeur, uint8_t AOctet) {
  if (AOctet < NbValeursEnum<E>()) AValeur = static_cast<E>(AOctet);
}

}  // namespace

// Elements carry no tag, so the order of the reads and the version tests alone decide what each
// byte means; moving, adding or dropping a read shifts all that follow. AFlux must not be null and
// must stand at the first block. The early returns leave before the modified flag is cleared at
// the end.
void TParametresUtilisateur::LireAncienneDisposition(TStream* AFlux, const TypeVersion& AVersion,
                                                     const std::function<void(int)>& AProgression) {
  TLectureAncienne l{AFlux, AVersion, AProgression, AFlux->GetSize()};
  TBlocsAnciens b;
  // Both blocks are read before any field is assigned, so a stream too short for them leaves the
  // settings untouched.
  if (!l.Octets(b.Octets[0], 128) || !l.Octets(b.Octets[1], 128)) return;
  if (!l.Depuis(5, 0, 0)) return;

  // --- The two blocks ---
  SetEtatsOuLeVerrouillageEstActifEnMono(EtatsVerrouillage(b.Slot(1, 16)));
  FArretSur1erEchec = b.Un(1, 20);
  const uint8_t etat = b.Octet(1, 24);
  // Only Impose and Pose are accepted here; any other stored byte becomes Pose rather than keeping
  // the current state.
  SetEtatPourCoursPoseManuellement(etat == Impose || etat == Pose ? static_cast<TypeEtatCours>(etat) : Pose);
  FOccupationTotale = b.Un(1, 32);
  FAfficherSemainesCalendaires = b.Un(1, 36);
  EnumDeSlot(FGenreAffichageCouleurCours, b.Octet(1, 48));
  FAfficherValeursActualisees = b.Un(1, 52);
  FPlacementSurJourFerie = b.Un(1, 56);
  // From 7.0.6 on this setting comes from its own byte, read as the last element of the stream, so
  // the slot is used only for earlier data.
  if (!l.Depuis(7, 0, 6)) FAfficherNumeroOrdreSessionCours = b.Un(1, 60) ? TNOS_FonctionDuService : TNOS_Sans;
  FAfficherTousLesFils = b.Un(1, 64);
  FEffectifClasseParDefaut = static_cast<uint32_t>(b.Slot(1, 68));
  FEffectifSallesParDefaut = b.Slot(1, 72);
  SetPremierJourPlanning(b.Octet(1, 76));
  SetDernierJourPlanning(b.Octet(1, 80));
  // Capped at 3: a stored 5 gives 3. Smaller values, negative ones included, reach the setter
  // unchanged.
  SetNombreJoursPlanning(std::min(b.Slot(1, 84), 3));
  FComptabiliserJoursFeries = b.Un(1, 88);
  FAfficherServicesSansRubrique = b.Un(1, 92);
  {
    // The local copy starts from the current format, so a byte out of range makes the setter
    // receive the value already in place.
    TypeFormatPonderationStr format = FFormatParDefautDAffichagePonderations;
    EnumDeSlot(format, b.Octet(1, 96));
    SetFormatParDefautDAffichagePonderations(format);
  }
  FAfficherMatierePourServices = b.Un(1, 100);
  // Selects between the two layouts around 6.0.99 in several places below: the width of the week
  // set, a skipped area, the label flags and the elements that exist only from 6.0.99 on.
  const bool ancien = !l.Depuis(6, 0, 99);
  // The old label flags (files below 6.0.99): 1 in block 1, 2 to 5 later.
  bool drapeauxLibelles[6] = {false, ancien && b.Un(1, 104), false, false, false, false};
  // Slot 108 of block 1 tells whether the choice in block 2 counts. If it is not 1, the result is
  // true whatever block 2 holds.
  FConfirmerMessages = b.Un(1, 108) ? b.Un(2, 124) : true;
  FImprimerDates = b.Un(2, 0);
  FCalculerServicesDesCoursExtraits = b.Un(2, 16);
  {
    TParametresUtilisateurAffichageTri& t = FParametresUtilisateurAffichageTri;
    // A 0 takes each column's own substitute (the setters).
    auto champ = [&](int AOffset, auto ASetter, auto AType) {
      using E = decltype(AType);
      // AType is passed only for its type, which gives the enumeration to convert to and its
      // limit. A byte beyond that limit skips the setter and leaves the column as it was.
      const uint8_t o = b.Octet(2, AOffset);
      if (o < NombreValeursColonneTri<E>()) (t.*ASetter)(static_cast<E>(o));
    };
    champ(68, &TParametresUtilisateurAffichageTri::SetChampsListeCours1, TypeColonneCours{});
    champ(72, &TParametresUtilisateurAffichageTri::SetChampsListeCours2, TypeColonneCours{});
    champ(76, &TParametresUtilisateurAffichageTri::SetChampsListeProf, TypeColonneProf{});
    champ(80, &TParametresUtilisateurAffichageTri::SetChampsListeClasse, TypeColonneClasse{});
    champ(84, &TParametresUtilisateurAffichageTri::SetChampsListeSalle, TypeColonneSalle{});
    champ(88, &TParametresUtilisateurAffichageTri::SetChampsListeMatiere, TypeColonneMatiere{});
    champ(92, &TParametresUtilisateurAffichageTri::SetChampsListeSallesLibres, TypeChampsDuTriSallesLibres{});
    champ(96, &TParametresUtilisateurAffichageTri::SetChampsListeGroupe, TypeColonneGroupe{});
    champ(108, &TParametresUtilisateurAffichageTri::SetChampsListeEleve1, TypeColonneEleve{});
    champ(112, &TParametresUtilisateurAffichageTri::SetChampsListeEleve2, TypeColonneEleve{});
    // Nothing is read for these two lists, so they take a fixed column.
    t.SetChampsListeModule(ColModuleLibelle);
    t.SetChampsListeCursus(ColCursusLibelle);
  }
  // Any non-zero value in slot 116 validates the rank in slot 120; otherwise the rank is -1. With
  // 0 and 5 stored, the result is -1.
  FRangRessourceEleve = b.Slot(2, 116) != 0 ? b.Slot(2, 120) : -1;

  // --- The elements after block 2 ---
  if (ancien) {
    // Seven bytes of weeks, widened.
    uint64_t bits = 0;
    // The variable is zeroed first because only seven of its eight bytes are filled: in
    // little-endian order they give bits 0 to 55, and the top byte stays 0.
    if (l.Octets(&bits, 7)) FDomaineAffichage = TypeDomaine::DepuisBits(bits);
  } else if (auto bits = l.Lire<uint64_t>()) {
    FDomaineAffichage = TypeDomaine::DepuisBits(*bits);
  }
  l.Sauter(64);
  l.Valeur(FSuiviHebdomadaireCFA);
  l.Valeur(FRecapitulatifAnnuelCFA);
  if (ancien) l.Sauter(256);
  {
    // Four pairs read as one group, so a truncated group changes no date. Entry 1 takes dates[2]
    // and dates[3]. FDatesServices must not have more than four entries, or the loop would run
    // past this array.
    double dates[8];
    if (l.Octets(dates, sizeof dates))
      for (size_t i = 0; i < FDatesServices.size(); ++i)
        FDatesServices[i] = {TDateTime(dates[2 * i]), TDateTime(dates[2 * i + 1])};
  }
  {
    // The position of a byte is the ordinal of its TypeGenreRessource, so reordering that
    // enumeration would change the meaning of stored data. The nine weights below depend on
    // TypeGenrePonderationCalculateur in the same way.
    uint8_t composantes[6];
    if (l.Octets(composantes, 6))
      for (size_t g = 0; g < 6; ++g) FAvecComposantes[static_cast<TypeGenreRessource>(g)] = composantes[g] != 0;
  }
  {
    int32_t ponderations[9];
    if (l.Octets(ponderations, sizeof ponderations))
      for (size_t i = 0; i < 9; ++i)
        FPonderationsCalculateur[static_cast<TypeGenrePonderationCalculateur>(i)] = ponderations[i];
  }
  // The old print blocks of files below 5.0.99 belong to the print
  // definitions, whose lengths only they know: the reading stops there.
  if (!l.Depuis(5, 0, 99)) return;
  // A missing table and a failed section both end in the default values, so a half-read table is
  // not kept as it stands.
  TXiInfoAfficheePlanning* plannings = TableInfosAfficheesPlanning();
  if (!plannings || !l.Section([&] { return plannings->Lire(AFlux, AVersion); }))
    InitialiserInfosAfficheesPlanningParDefaut();
  if (FBaseXi) LireAncienneExtraction(AFlux, AVersion, *this, FBaseXi);
  if (!FBaseXi || !l.Section([&] { return LireColonnes(AFlux, AVersion, FBaseXi->XiFamille()); }))
    InitialiserColonnesParDefautSelonAutorisation();
  {
    // The global list and print values: nine bytes, a tenth from 7.0.99;
    // one missing gives all twelve their defaults.
    TypeValeursParDefautFichierParametres& valeurs = ValeursFichierParametres();
    // With nine bytes the tenth entry is left alone here. From 6.0.99 on, a later four-byte
    // element sets that entry again, even when the tenth byte was read here.
    const size_t nombre = l.Depuis(7, 0, 99) ? 10 : 9;
    uint8_t lues[10];
    if (l.Octets(lues, static_cast<int64_t>(nombre)))
      std::copy(lues, lues + nombre, valeurs.begin());
    else
      InitialiserValeursParDefautFichierParametres();
  }
  l.Enum(FAffichageRealiseSemaineConcernee);
  l.Enum(FGenreAffichageVolumeRestant);
  l.Enum(FDeploiementCoursDeRessource);
  // The data holds an identifier, which the calendar turns into a number. The four bytes are
  // consumed before FBaseXi is tested, so the reading stays aligned without a base.
  if (auto ident = l.Lire<uint32_t>(); ident && FBaseXi)
    FNumeroCalendrierCourant = FBaseXi->XiCalendrier()->IdentEnNumero(*ident);
  l.Drapeau(FFiltrageDonneesActif);
  // The results of these four sections are dropped: a failure in one applies no default here and
  // does not prevent the attempt to read the next.
  l.Section([&] { return LireVisibilitesMatiere(AFlux); });
  l.Section([&] { return LireVisibilitesRessource(AFlux); });
  l.Section([&] { return LireVisibilitesEleve(AFlux); });
  l.Section([&] { return LirePreferencesVisibilite(AFlux); });
  l.Drapeau(FAfficherMatiereDansListeIntervenant);
  l.Enum(FGenreAffichageCoursDeRessource);
  // Replaces only the first byte of the set's storage, and only if the byte could be read.
  if (auto o = l.Lire<uint8_t>()) FChoixColonneAffCoursDeRessource.FOctets[0] = *o;
  l.Valeur(FOptionEnvoiQrTParEMail);
  l.Drapeau(FFermerFenetreEnvoiAlerteParEMail);
  l.Enum(FFamilleServiceProf);
  l.Drapeau(FAfficherTestMailObjetVide);
  {
    // The rooms' occupancy availability: one byte per place of the week.
    const int64_t debut = AFlux->GetPosition();
    if (auto taille = l.Lire<uint32_t>()) {
      // The size is the data's: never more is allocated than remains.
      const int64_t reste = AFlux->GetSize() - AFlux->GetPosition();
      // The buffer is limited to the bytes left, and the test below then refuses a size larger
      // than that, so a buffer cut short is never used.
      std::vector<uint8_t> places(static_cast<size_t>(std::min<int64_t>(*taille, std::max<int64_t>(reste, 0))));
      if (*taille <= reste && l.Octets(places.data(), *taille)) {
        // Places beyond the current week are dropped. Without FParametresTemps the count is 0 and
        // the set becomes a single empty word.
        const size_t n = std::min<size_t>(places.size(), FParametresTemps ? FParametresTemps->PlacesParSemaine() : 0);
        // One bit per place in 32-bit words, with a spare word when n is a multiple of 32: 70
        // places give 3 words, and so do 64. Place 37 is bit 5 of word 1.
        FDisponibiliteTauxOccupationSalle.assign(n / 32 + 1, 0);
        for (size_t i = 0; i < n; ++i)
          if (places[i]) FDisponibiliteTauxOccupationSalle[i / 32] |= 1u << (i % 32);
      } else if (*taille == 1008) {
        AFlux->SetPosition(debut + 4 + 1008);
      }
    }
  }
  l.Drapeau(FFractionnerCoursFixes);
  l.Drapeau(FComptabiliserCoursNonPlaces);
  if (ancien) {
    // Flags 4 and 5 come before 2 and 3 in the stream. All are only collected here and are applied
    // near the end, once the label table has been initialised.
    l.Drapeau(drapeauxLibelles[4]);
    l.Drapeau(drapeauxLibelles[5]);
  }
  // The order of this list is the order of the bytes in the stream, not a matter of style; the
  // same holds for the other lists of pointers and setters below.
  for (bool* d : {&FAfficherOccupAnnuelSelectionProf, &FAfficherVolHoraireAnnuelSelectionDiplome,
                  &FOccupationAffichageEnTaux, &FPlacementAutoAvecResoluteur})
    l.Drapeau(*d);
  l.Valeur(FChoixAffichageApportsMatiereDiplome);
  for (bool* d : {&FOccupationCompterCoursExtrait, &FOccupationCompterJoursFeries, &FOccupationCompterCoursNonPlaces,
                  &FComptabiliserCoursExtrait, &FAfficherPageHtmlModifiees, &FAfficherPageHtmlAJour})
    l.Drapeau(*d);
  if (ancien) {
    l.Drapeau(drapeauxLibelles[2]);
    l.Drapeau(drapeauxLibelles[3]);
  }
  l.Drapeau(FAffichageApportsMatiereAfficherModule);
  l.Valeur(FNiveauDeploiementApportMatiere);
  l.Drapeau(FUniquementMatieresCompatibles);
  for (uint32_t* n : {&FNiveauDeploiementAffModule, &FNiveauDeploiementAffCursusAvecModule,
                      &FNiveauDeploiementAffCursusHorsModule, &FNiveauDeploiementLstSelectionCursus})
    l.Valeur(*n);
  // Data from 5.0.99 on only comes here: the elements of 5.0.1, 5.0.5 and
  // 5.0.99 are all present.
  l.Drapeau(FFermerFenetreApresImportExport);
  l.Drapeau(FSaisieCodeMatiereFacultative);
  l.Drapeau(FAfficherLesJoursVerticalementPlanning);
  // The setter is called only when its byte was read, so a missing byte keeps the current choice.
  for (auto setter : {&TParametresUtilisateur::SetAfficherPartieSeuleSurGrille,
                      &TParametresUtilisateur::SetAfficherClasseSeuleSurGrille,
                      &TParametresUtilisateur::SetAfficherGroupeSeuleSurGrille})
    if (auto o = l.Lire<uint8_t>()) (this->*setter)(*o != 0);
  for (auto setter : {&TParametresUtilisateurSelectionTri::SetRangTri1SelectionMatiere,
                      &TParametresUtilisateurSelectionTri::SetRangTri2SelectionMatiere})
    if (auto v = l.Lire<uint32_t>()) (FParametresUtilisateurSelectionTri.*setter)(*v);
  // One length byte and up to 255 characters. A stored length of 0 does replace the value with an
  // empty text; only a missing field keeps the old one.
  if (auto t = l.Texte(256)) FListeCourante = *t;
  if (auto t = l.Texte(256)) FAffichageCourant = *t;
  l.Sauter(256);
  // The skin colour choices are this program's own: read and dropped.
  l.Sauter(256);
  l.Enum(FChoixSaisieVoeuxIndispo);
  l.Sauter(256);
  // Each rank is read on its own: if the data ends after three, those three are new and the other
  // four keep their values.
  for (size_t i = 0; i < 7; ++i)
    if (auto v = l.Lire<uint32_t>()) FRangFamilleCourante[static_cast<TypeGenreFamilles>(i)] = *v;
  l.Section([&] { return TSauvegardeurTLV::LireTLV(&FListeSplits, AFlux) >= 0; });
  FListeSplits.Reset();
  l.Drapeau(FAffichageHintDatePlanningHebdommadaire);
  if (l.Depuis(6, 0, 1)) {
    l.Drapeau(FOccupationDureeBrute);
    l.Sauter(4);
  }
  // Data older than this element gets {Impose}. Data that should have it but ends too early keeps
  // the current set instead.
  if (l.Depuis(6, 0, 3)) {
    if (auto v = l.Lire<int32_t>()) FEtatsOuLeVerrouillageEstActifEnMulti = EtatsVerrouillage(*v);
  } else {
    FEtatsOuLeVerrouillageEstActifEnMulti = TypeEnsembleEtatCours{Impose};
  }
  if (l.Depuis(6, 0, 6)) l.Drapeau(FRattacherCoursTDOptionAvecDiplome);
  if (ancien) {
    InitialiserGenreAffichageOccupation();
  } else {
    l.Drapeau(FUniquementMatieresDesDiplomes);
    uint8_t occupation[4];
    // Fewer than four bytes gives all entries their defaults, while a single ordinal out of range
    // only leaves its own entry unchanged.
    if (l.Octets(occupation, 4)) {
      for (size_t i = 0; i < 4; ++i) EnumDeSlot(FGenreAffichageOccup[i], occupation[i]);
    } else {
      InitialiserGenreAffichageOccupation();
    }
    // The defaults are set before the reads, so data that ends here gives these values and not the
    // ones the object held before. Several elements below follow the same pattern.
    FOccupationMatiereCompterCoursExtrait = false;
    FOccupationMatiereCompterJoursFeries = false;
    FOccupationMatiereCompterCoursNonPlaces = true;
    l.Drapeau(FOccupationMatiereCompterCoursExtrait);
    l.Drapeau(FOccupationMatiereCompterJoursFeries);
    l.Drapeau(FOccupationMatiereCompterCoursNonPlaces);
    l.Section([&] { return TSauvegardeurTLV::LireTLV(&FAffichageDetailsDesSeances, AFlux) >= 0; });
    FAffichageDetailsDesSeances.Reset();
    // The setter is called in every case, with ColDateDR when the value is missing or out of
    // range. The full 32 bits are compared before the conversion, so a stored 256 cannot pass for
    // 0.
    TypeColonneDemandeReservation colonne = ColDateDR;
    if (auto v = l.Lire<uint32_t>(); v && *v < NbValeursEnum<TypeColonneDemandeReservation>())
      colonne = static_cast<TypeColonneDemandeReservation>(*v);
    FParametresUtilisateurAffichageTri.SetChampsListeDemandeReservation(colonne);
    if (auto o = l.Lire<uint8_t>()) FAffichageEtatListeDemandeReservation.FOctets[0] = *o;
    FAffichageDestinataireDemandeReservation = add_Toutes;
    l.Enum(FAffichageDestinataireDemandeReservation);
    {
      // Entry 9 of the global values, stored here on four bytes; it becomes 2 when missing.
      auto dixieme = l.Lire<uint32_t>();
      ValeursFichierParametres()[9] = dixieme ? static_cast<uint8_t>(*dixieme) : 2;
    }
    FSplitterAffichageProgramme = 0;
    l.Valeur(FSplitterAffichageProgramme);
    // The called method's own outcome is not examined, so only an exception makes this section
    // fail, and the reading then goes on.
    l.Section([&] {
      LireLibellesAffichage(AFlux);
      return true;
    });
    FRechercheSalleLibreAuMoinsUneSemaine = false;
    l.Drapeau(FRechercheSalleLibreAuMoinsUneSemaine);
    if (!l.Depuis(7, 0, 99)) {
      // Four entries stored into entries 0, 1, 3 and 4; entry 2 keeps its
      // default.
      constexpr size_t entrees[4] = {0, 1, 3, 4};
      // The third stored pair, dates[4] and dates[5], goes to entry 3 because of the table above.
      double dates[8];
      if (l.Octets(dates, sizeof dates))
        for (size_t i = 0; i < 4; ++i)
          FDatesArchivageCourriers[entrees[i]] = {TDateTime(dates[2 * i]), TDateTime(dates[2 * i + 1])};
      // The four levels follow all the dates instead of alternating with them, and use the same
      // mapping. Either group can be missing without undoing the other.
      int32_t deploiements[4];
      if (l.Octets(deploiements, sizeof deploiements))
        for (size_t i = 0; i < 4; ++i)
          FDeploiementsArchivageCourriers[entrees[i]].Niveau = static_cast<uint32_t>(deploiements[i]);
    }
  }
  if (ancien) {
    // The display labels from the old flags: 1, 2 and 3 set the three
    // masks of rows 0, 6 and 7 to 20 (where the row admits it); 4 and 5 add
    // 256 and 128 to those of row 2.
    InitialiserParametresPourLibelleAffichage();
    // Pairs each flag number with its row. This must follow the initialisation above, which
    // prepares the masks that the flags then change.
    const std::pair<int, TypeCategorieRessource> lignes[] = {{1, CR_Matieres}, {2, CR_Cursus}, {3, CR_Modules}};
    for (const auto& [d, ligne] : lignes)
      if (drapeauxLibelles[d])
        for (TypeGenreAffichage g : {GA_Liste, GA_FicheCours, GA_Grille})
          SetLibelleAffichage(FLibellesAffichage, ligne, g, 20);
    // These two add to the existing masks instead of replacing them, so with both flags on the row
    // receives 256 and 128 together.
    for (int d : {4, 5})
      if (drapeauxLibelles[d])
        for (TypeGenreAffichage g : {GA_Liste, GA_FicheCours, GA_Grille})
          AjouterLibelleAffichage(FLibellesAffichage, CR_Diplomes, g, d == 4 ? 256 : 128);
  }
  if (l.Depuis(7, 0, 1)) {
    // Missing data from 7.0.1 on gives false; older versions do not enter here and keep the
    // current value.
    FCoursDeRessColRessSecondAvantMatiere = false;
    l.Drapeau(FCoursDeRessColRessSecondAvantMatiere);
  }
  // An area present only between these versions: 7.0.50 skips it, while 7.0.99 and 7.1.0 do not
  // have it.
  if (l.Depuis(7, 0, 2) && !l.Depuis(7, 0, 99)) l.Sauter(248);
  if (l.Depuis(7, 0, 4)) {
    for (TypeParametresCreationAutoTDOpt* p : {&FParametresCreationAutoTDs, &FParametresCreationAutoOptions}) {
      // A missing byte gives 0 here, not the former value. The byte for FParametresCreationAutoTDs
      // comes first and is assigned directly; the second goes through its setter.
      auto o = l.Lire<uint8_t>();
      const TypeParametresCreationAutoTDOpt v = o ? *o : 0;
      if (p == &FParametresCreationAutoOptions)
        SetParametresCreationAutoOptions(v);
      else
        *p = v;
    }
  }
  if (l.Depuis(7, 0, 6)) l.Enum(FAfficherNumeroOrdreSessionCours);
  // What was read is this user's as stored: nothing to save yet.
  SetSontModifies(false);
}
