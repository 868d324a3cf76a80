/*
 * Turns eight parameter blocks of the base into a sequence of stored values and back. The stored
 * values carry no field tags, so each EcrireValeurs must emit the fields in exactly the sequence
 * its LireBloc takes them, and a field read or skipped wrongly shifts what follows. Reading tests
 * the base's version to pick older layouts, while writing has a single layout, the latest one. The
 * blocks are mostly independent, but the hour labels take their number of places from the time
 * block. CreerNetParametresBaseZV builds the objects in the order fixed by the header's list
 * macro.
 */
#include "nettables/NetParametresZV.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "model/types/Type_GenreRessource.h"
#include "platform/canvas/Bitmap.h"

namespace {

// The base's version strictly lower than A.B.C.
bool Avant(const TypeVersion& AVersion, uint32_t A, uint32_t B, uint32_t C) {
  return VersionInferieureAuxNumeros(AVersion, A, B, C, 0, 3);
}

// A null key counts as absent from the list. The test on ACle must come first, since building a
// string_view from a null pointer is undefined behaviour.
bool Parmi(const char16_t* ACle, std::initializer_list<std::u16string_view> ACles) {
  return ACle && std::find(ACles.begin(), ACles.end(), std::u16string_view(ACle)) != ACles.end();
}

}  // namespace

// --- CFG ---

void TNetParametresConfiguration::LireBloc(IFormatter* AFormatter, const TypeVersion& AVersion) {
  // The name precedes the values in the stream, so it has to be consumed before the first of them.
  LireNom(AFormatter);
  TParametresConfiguration& b = *FBloc;
  b.SetLienSelonAutresClasses(LireValeur<bool>(AFormatter));
  b.SetModulesEtCursusActives(LireValeur<bool>(AFormatter));
  b.SetSuiviModificationPageHTML(LireValeur<bool>(AFormatter));
  b.SetCFAActive(LireValeur<bool>(AFormatter));
  b.SetFichierRacineHTML(LireValeur<Chaine>(AFormatter));
  b.SetGestionParEleves(LireValeur<bool>(AFormatter));
  b.SetGestionEffectif(LireValeur<bool>(AFormatter));
  b.SetConserverTrace(LireValeur<bool>(AFormatter));
  b.SetJoursConservationJournaux(LireValeur<uint32_t>(AFormatter));
  // Both dates are gathered in a local record because the block takes them through one setter.
  TypeDatesFormateurs dates;
  dates.DateDebutFormation = LireValeur<uint32_t>(AFormatter);
  dates.DateDernierEnregistrement = LireValeur<uint32_t>(AFormatter);
  b.SetDatesFormateurs(dates);
  // Fields that came with later versions sit at the end, each behind its own test. For an older
  // base nothing is read, as the bytes there already belong to what follows, and the block keeps
  // the value it had.
  if (!Avant(AVersion, 7, 0, 2)) b.SetIndicatifSMSDefaut(LireValeur<Chaine>(AFormatter));
  if (!Avant(AVersion, 7, 0, 7)) b.BaseConsultable = LireValeur<bool>(AFormatter);
}

// Follows LireBloc field for field. There is no version parameter: the two fields LireBloc reads
// conditionally are written unconditionally.
void TNetParametresConfiguration::EcrireValeurs(IFormatter* AFormatter) {
  const TParametresConfiguration& b = *FBloc;
  EcrireValeur(AFormatter, b.LienSelonAutresClasses());
  EcrireValeur(AFormatter, b.ModulesEtCursusActives());
  EcrireValeur(AFormatter, b.SuiviModificationPageHTML());
  EcrireValeur(AFormatter, b.CFAActive());
  EcrireValeur(AFormatter, b.FichierRacineHTML());
  EcrireValeur(AFormatter, b.GestionParEleves());
  EcrireValeur(AFormatter, b.GestionEffectif());
  EcrireValeur(AFormatter, b.ConserverTrace());
  EcrireValeur(AFormatter, b.JoursConservationJournaux());
  EcrireValeur(AFormatter, b.DatesFormateurs().DateDebutFormation);
  EcrireValeur(AFormatter, b.DatesFormateurs().DateDernierEnregistrement);
  EcrireValeur(AFormatter, b.IndicatifSMSDefaut());
  // The base is always written consultable.
  EcrireValeur(AFormatter, true);
}

// --- DP ---

void TNetParametresDemiPension::LireBloc(IFormatter* AFormatter, const TypeVersion& AVersion) {
  LireNom(AFormatter);
  TParametresDemiPension& b = *FBloc;
  b.SetActivation(LireValeur<bool>(AFormatter));
  b.SetDebut(LireValeur<uint32_t>(AFormatter));
  b.SetFin(LireValeur<uint32_t>(AFormatter));
  b.SetDureeService(LireValeur<uint32_t>(AFormatter));
  // Kept as a raw number because its decoding depends on the version, and because the bits outside
  // the valid range are reported further down.
  const uint32_t genres = LireValeur<uint32_t>(AFormatter);
  TypeGenresRessourcesEx ensemble;
  if (Avant(AVersion, 8, 0, 2)) {
    // The genres of resources (bits 0 to 5), converted; the classes bring
    // their groups and students.
    ensemble = GenresRessourcesEnGenresRessourcesEx(
        TMethodesListeGenreRessource::CardinalEnListeGenreRessource(genres & 0x3F));
    // The older genres are masked to six bits and have no separate bits for groups and students as
    // used here, so a converted set holding the classes is widened. From 8.0.2 the set is taken as
    // stored, without this addition.
    if (ensemble.Contient(ClasseEx)) {
      ensemble.Inclure(GroupeEx);
      ensemble.Inclure(EleveEx);
    }
  } else {
    ensemble = TMethodesGenresRessources::CardinalEnGenresRessourcesEx(genres & 0x7F);
  }
  // Stray bits are logged and dropped, and the reading goes on. With 0x41 before 8.0.2, the mask
  // 0x3F keeps 0x01 and 0x40 is reported; from 8.0.2 the mask 0x7F covers 0x41 whole and nothing
  // is logged.
  if (genres & ~(Avant(AVersion, 8, 0, 2) ? 0x3Fu : 0x7Fu))
    Journaliser(plat::Format(u"genres de ressources : bits hors limites dans %u, ignorés", {genres}));
  b.SetGenresRessources(ensemble);
  b.SetRegroupementAutourDP(LireValeur<bool>(AFormatter));
  b.SetEspacementMinimumProfesseur(LireValeur<uint32_t>(AFormatter));
  b.SetEspacementMinimumClasse(LireValeur<uint32_t>(AFormatter));
  b.SetPlaceDemiJournee(LireValeur<uint32_t>(AFormatter));
  // The pauses are the last part of the block, so returning here leaves the stream at its end and
  // the four pauses at their present values.
  if (Avant(AVersion, 7, 0, 0)) return;
  // Pauses are numbered from 1, and each stores its flag and then its place, interleaved rather
  // than as two runs.
  for (uint32_t pause = 1; pause <= 4; ++pause) {
    b.SetPauseActive(pause, LireValeur<bool>(AFormatter));
    b.SetPausePlace(pause, LireValeur<uint8_t>(AFormatter));
  }
}

void TNetParametresDemiPension::EcrireValeurs(IFormatter* AFormatter) {
  const TParametresDemiPension& b = *FBloc;
  EcrireValeur(AFormatter, b.Activation());
  EcrireValeur(AFormatter, b.Debut());
  EcrireValeur(AFormatter, b.Fin());
  EcrireValeur(AFormatter, b.DureeService());
  // Written in the extended encoding, the one LireBloc decodes with the 0x7F mask from 8.0.2.
  EcrireValeur(AFormatter, TMethodesGenresRessources::GenresRessourcesExEnCardinal(b.GenresRessources()));
  EcrireValeur(AFormatter, b.RegroupementAutourDP());
  EcrireValeur(AFormatter, b.EspacementMinimumProfesseur());
  EcrireValeur(AFormatter, b.EspacementMinimumClasse());
  EcrireValeur(AFormatter, b.PlaceDemiJournee());
  for (uint32_t pause = 1; pause <= 4; ++pause) {
    EcrireValeur(AFormatter, b.GetPauseActive(pause));
    // No type is named here, so the getter's return type decides the width written; it has to stay
    // the uint8_t that LireBloc asks for.
    EcrireValeur(AFormatter, b.GetPausePlace(pause));
  }
}

// --- ETAB ---

void TNetParametresEtablissementEntete::LireBloc(IFormatter* AFormatter, const TypeVersion&) {
  LireNom(AFormatter);
  TParametresEtablissementEntete& b = *FBloc;
  const uint32_t taille = LireValeur<uint32_t>(AFormatter);
  // A size of 0 means no picture bytes follow: the flags come next, and SetBitmapLogo is not
  // called.
  if (taille != 0) {
    // The count is checked against what remains and the ceiling before
    // anything of its size is taken.
    TStream* flux = AFormatter->GetStream();
    // The comparison is made in 64 bits, so a count as large as 4294967295 stays positive and is
    // refused instead of wrapping. A null stream counts as having nothing left.
    if (!flux || static_cast<int64_t>(taille) > flux->Restant())
      ErreurLecture(plat::Format(u"logo de %u octets annoncés, %d restants",
                                 {taille, flux ? flux->Restant() : int64_t{0}}));
    if (taille > TParametresEtablissementEntete::TailleMaximaleLogo)
      ErreurLecture(plat::Format(u"logo de %u octets, au plus %u",
                                 {taille, static_cast<uint64_t>(TParametresEtablissementEntete::TailleMaximaleLogo)}));
    std::string octets(taille, '\0');
    // All the announced bytes are consumed before decoding starts, so a picture that ReadBmp
    // refuses still leaves the stream at the display flags.
    LireBrut(AFormatter, octets.data(), static_cast<int>(taille));
    plat::Bitmap image;
    std::string erreur;
    if (plat::Bitmap::ReadBmp(octets, image, TParametresEtablissementEntete::TailleMaximaleLogo / 3, &erreur))
      b.SetBitmapLogo(image);
    else
      Journaliser(u"logo illisible, logo actuel conservé : " + plat::U(erreur));
  }
  b.SetAfficherLeLogo(LireValeur<bool>(AFormatter));
  b.SetTailleVerticale(LireValeur<uint32_t>(AFormatter));
  b.SetTailleHorizontale(LireValeur<uint32_t>(AFormatter));
  b.SetAfficherLeTexte(LireValeur<bool>(AFormatter));
  b.SetProportions(LireValeur<bool>(AFormatter));
  b.SetAffichageADroite(LireValeur<bool>(AFormatter));
  b.SetAffichageCadre(LireValeur<bool>(AFormatter));
  b.SetAlignementTexte(
      LireEnumere(AFormatter, TypeCodageEnumere::Cardinal, b.AlignementTexte(), u"alignement du texte"));
  for (uint32_t ligne = 1; ligne <= KNombreLignesEntete; ++ligne) {
    b.SetTexte(ligne, LireValeur<Chaine>(AFormatter));
    b.SetAutorisationTexte(ligne, LireValeur<bool>(AFormatter));
    // Lines 1 and 2 carry fonts 1 and 2; the others an empty name.
    const Chaine police = LireValeur<Chaine>(AFormatter);
    // The font name is read for every line, used or not, to keep the stream in step. Only the
    // lines that own a font pass it on, since the block has KNombrePolicesEntete of them.
    if (ligne <= KNombrePolicesEntete) b.SetPolice(ligne, police);
    b.SetHeight(ligne, LireValeur<uint16_t>(AFormatter));
    b.SetStyle(ligne, LireValeur<uint16_t>(AFormatter));
    b.SetCouleur(ligne, LireValeur<int32_t>(AFormatter));
  }
}

void TNetParametresEtablissementEntete::EcrireValeurs(IFormatter* AFormatter) {
  const TParametresEtablissementEntete& b = *FBloc;
  // No logo: its size 0 alone.
  const std::string logo = b.BitmapLogo().ToBmp();
  if (logo.size() > UINT32_MAX) ErreurEcriture();
  // The picture is encoded once, and that same string gives both the count and the raw bytes, so
  // the two agree.
  EcrireValeur(AFormatter, static_cast<uint32_t>(logo.size()));
  if (!logo.empty()) EcrireBrut(AFormatter, logo.data(), static_cast<int>(logo.size()));
  EcrireValeur(AFormatter, b.AfficherLeLogo());
  EcrireValeur(AFormatter, b.TailleVerticale());
  EcrireValeur(AFormatter, b.TailleHorizontale());
  EcrireValeur(AFormatter, b.AfficherLeTexte());
  EcrireValeur(AFormatter, b.Proportions());
  EcrireValeur(AFormatter, b.AffichageADroite());
  EcrireValeur(AFormatter, b.AffichageCadre());
  EcrireEnumere(AFormatter, TypeCodageEnumere::Cardinal, b.AlignementTexte());
  for (uint32_t ligne = 1; ligne <= KNombreLignesEntete; ++ligne) {
    EcrireValeur(AFormatter, b.GetTexte(ligne));
    EcrireValeur(AFormatter, b.GetAutorisationTexte(ligne));
    // Lines without a font still write an empty string, because LireBloc takes a font name for
    // each line.
    EcrireValeur(AFormatter, ligne <= KNombrePolicesEntete ? b.GetPolice(ligne) : Chaine());
    EcrireValeur(AFormatter, b.GetHeight(ligne));
    EcrireValeur(AFormatter, b.GetStyle(ligne));
    EcrireValeur(AFormatter, b.GetCouleur(ligne));
  }
}

// --- LIBH ---

namespace {

// A label as stored: 16 bytes (a Word length, 6 UTF-16 units, those beyond
// the length zero, then the two visibilities), or, before 7.0.99, 9 bytes
// (a length byte, 6 characters of the single-byte code page, the two
// visibilities).
constexpr int KTailleLibelle = 16;
constexpr int KTailleLibelleAncien = 9;
constexpr int KCapaciteLibelle = 6;

// An empty label, for the places beyond those the labels read hold.
const TypeInfosHeure KLibelleVide{};

}  // namespace

// Works in two stages: the labels are first decoded into a local table, then put in the block,
// either place for place or through ConvertirLibelles when the grid is changing. The number of
// places is not stored with the labels, so it must be known beforehand.
void TNetParametresLibelleHeure::LireBloc(IFormatter* AFormatter, const TypeVersion& AVersion) {
  // Unlike the other tests this one compares four components, the fourth being 0.
  if (!VersionInferieureAuxNumeros(AVersion, 7, 0, 0, 0, 4)) LireNom(AFormatter);
  TParametresLibelleHeure& b = *FBloc;
  const bool ancien = Avant(AVersion, 7, 0, 99);
  const int taille = ancien ? KTailleLibelleAncien : KTailleLibelle;
  // A grid being converted: the labels lie on the grid the base was
  // written with.
  TRef<IGrilleHoraireConvertieZV> grille;
  // Both the conversion state and a net base that offers the interface are needed. If either is
  // lacking, grille stays empty and the labels are taken as lying on the present grid.
  if (AvecEtat(EtatsBase(), ebEnConversionGrilleHoraire) && NetBase())
    grille = Supports<IGrilleHoraireConvertieZV>(NetBase());
  // Outside a conversion this is the count the time block holds at this moment. The list macro
  // places this block before the time block, so PlacesParJour must already be right when the
  // labels are read; otherwise too many or too few labels are consumed.
  const uint32_t places = grille ? grille->GetAnciennesPlacesParJour() : b.FParametresTemps->PlacesParJour();
  TStream* flux = AFormatter->GetStream();
  // Each place has two labels: 48 places take 48 * 2 * 16 = 1536 bytes, or 48 * 2 * 9 = 864 in the
  // older form. The product is computed in 64 bits so that a huge count cannot wrap and pass.
  if (!flux || static_cast<int64_t>(places) * 2 * taille > flux->Restant())
    ErreurLecture(plat::Format(u"%u places par jour, %d octets restants", {places, flux ? flux->Restant() : int64_t{0}}));

  // Places 0 to 144, as the block holds them: the labels of places beyond
  // are read, so that the next block stays in step, and dropped.
  TypeLibelleHeures lus{};
  uint32_t ignorees = 0;
  for (uint32_t place = 0; place < places; ++place) {
    for (TypePositionPlage position : {H_Debut, H_Fin}) {
      uint8_t octets[KTailleLibelle] = {};
      LireBrut(AFormatter, octets, taille);
      // The skip comes after LireBrut, so the bytes are consumed, and before any indexing, so
      // place stays within the table.
      if (place > KDernierePlaceLibelleHeure) continue;
      // The older form has its length in one byte; the newer has it in two, low byte first.
      const uint32_t longueur = ancien ? octets[0] : octets[0] | (octets[1] << 8);
      // Refused before the characters are decoded. With at most 6 units the last byte touched is 3
      // + 2 * 5 = 13, just ahead of the visibilities at 14 and 15.
      if (longueur > KCapaciteLibelle) ErreurLecture(plat::Format(u"libellé de %u caractères", {longueur}));
      Chaine texte;
      if (ancien) {
        // The buffer is passed from its first byte, the length byte included.
        texte = ChaineCourteAnsiEnChaine(octets, KCapaciteLibelle);
      } else {
        // Units are rebuilt low byte first: the bytes 02 00 38 00 68 00 give a length of 2 and the
        // text "8h".
        for (uint32_t i = 0; i < longueur; ++i) texte += static_cast<char16_t>(octets[2 + 2 * i] | (octets[3 + 2 * i] << 8));
      }
      TypeInfosHeure& info = lus[position][place];
      info.StrHeure = Elaguer(texte);
      // Counting back from the end suits both sizes: bytes 14 and 15 of 16, or 7 and 8 of 9.
      info.VisibleEcran = octets[taille - 2] != 0;
      info.VisibleImpression = octets[taille - 1] != 0;
    }
    // Stands outside the loop on the two positions, so it counts places, not labels.
    if (place > KDernierePlaceLibelleHeure) ++ignorees;
  }
  if (ignorees)
    Journaliser(plat::Format(u"%u places par jour : les libellés des %u places au-delà de la place %u sont ignorés",
                             {places, ignorees, KDernierePlaceLibelleHeure}));

  if (grille) {
    // The table goes over whole, with the old grid's own places and hours, since the block's time
    // parameters already describe the new grid.
    ConvertirLibelles(lus, places, grille->GetAnciennesHeuresParJour());
  } else {
    for (uint32_t place = 0; place < places && place <= KDernierePlaceLibelleHeure; ++place)
      for (TypePositionPlage position : {H_Debut, H_Fin}) Poser(position, place, lus[position][place], true, true);
  }
  // Runs once all labels are in, whichever path put them there, because the check is on the block
  // as a whole.
  b.VerifierCoherenceLibellesHeures();
}

// The two flags exist for ConvertirLibelles, which may take an end label's text from one old place
// and its visibilities from another.
void TNetParametresLibelleHeure::Poser(TypePositionPlage APosition, uint32_t APlace, const TypeInfosHeure& AInfo,
                                       bool ATexte, bool AVisibilites) {
  // A conversion toward a finer grid can compute places beyond the block's last one; they are
  // dropped here, so callers need not test for it.
  if (APlace > KDernierePlaceLibelleHeure) return;
  if (ATexte) FBloc->SetHoraire(APosition, APlace, AInfo.StrHeure.EnChaine());
  if (AVisibilites) {
    FBloc->SetVisibleEcran(APosition, APlace, AInfo.VisibleEcran);
    FBloc->SetVisibleImpression(APosition, APlace, AInfo.VisibleImpression);
  }
}

// Expects the time block to hold the new grid already, and AAnciens to be indexed by the old one.
// It writes straight into the block, and leaves the coherence check to LireBloc.
void TNetParametresLibelleHeure::ConvertirLibelles(const TypeLibelleHeures& AAnciens, uint32_t AAnciennesPlaces,
                                                   uint32_t AAnciennesHeures) {
  TParametresLibelleHeure& b = *FBloc;
  const TParametresTemps& temps = *b.FParametresTemps;
  const uint64_t places = temps.PlacesParJour();
  const uint64_t parHeure = temps.PlacesParHeure();
  // An old grid without hours gives 0, which avoids the division by zero and also keeps the
  // boundary loop from running. An old day of 20 places and 10 hours gives 2.
  const uint64_t anciensParHeure = AAnciennesHeures == 0 ? 0 : AAnciennesPlaces / AAnciennesHeures;
  // Returns a reference, hence the namespace-level empty label: a local one would be gone by the
  // time the caller reads it. Old places beyond the table read as that empty label.
  auto ancien = [&](TypePositionPlage APosition, uint64_t APlace) -> const TypeInfosHeure& {
    return APlace <= KDernierePlaceLibelleHeure ? AAnciens[APosition][APlace] : KLibelleVide;
  };
  if (anciensParHeure == parHeure) {
    // Same density, so an index means the same time in both grids. The second bound cuts off an
    // old day that is longer than the new one; j may still equal places.
    for (uint64_t j = 0; j < AAnciennesPlaces && j <= places; ++j)
      for (TypePositionPlage position : {H_Debut, H_Fin})
        Poser(position, static_cast<uint32_t>(j), ancien(position, j), true, true);
  } else if (anciensParHeure != 0) {
    // The old boundaries on a full hour, or on a half hour when the new
    // grid has more than one place an hour.
    for (uint64_t j = 0; j <= AAnciennesPlaces; ++j) {
      // With 4 old places an hour, j = 4 leaves 0 and is a full hour, j = 2 leaves 2 and is a half
      // hour, and j = 1 or 3 is neither. An odd number of old places has no half-hour boundary, as
      // 2 * reste can never equal it.
      const uint64_t reste = j % anciensParHeure;
      if (reste != 0 && !(parHeure > 1 && 2 * reste == anciensParHeure)) continue;
      // Multiplies before dividing, since parHeure / anciensParHeure would truncate to 0 toward a
      // coarser grid. From 4 to 2 places an hour, j = 2 gives 1 and j = 4 gives 2.
      const uint64_t e = j * parHeure / anciensParHeure;
      // The limit is places + 1 and not places, because a boundary there can still supply the end
      // text of the place before it.
      if (e > places + 1) break;
      // A boundary closes one place and opens the next. From 1 to 4 places an hour, j = 1 gives e
      // = 4: new place 3 takes the end text of old place 0, and new place 4 the start of old place
      // 1. The test keeps both subtractions from going below 0.
      if (e != 0 && j != 0) Poser(H_Fin, static_cast<uint32_t>(e - 1), ancien(H_Fin, j - 1), true, false);
      if (e > places) break;
      // At the last boundary j equals AAnciennesPlaces, a place LireBloc did not read; its table
      // starts out empty, so an empty label is found there.
      Poser(H_Debut, static_cast<uint32_t>(e), ancien(H_Debut, j), true, true);
      // Only the visibilities: the end text of place e belongs to the next boundary, which may lie
      // several new places further on.
      Poser(H_Fin, static_cast<uint32_t>(e), ancien(H_Fin, j), false, true);
    }
  }
  // A day that had fewer hours: the places after the last converted hour
  // follow on from its end.
  if (AAnciennesHeures < temps.HeuresParJour()) {
    // The first new place after the converted hours: 8 old hours at 2 new places an hour give 16,
    // whose predecessor, 15, holds the last converted end.
    const uint64_t suivante = AAnciennesHeures * parHeure;
    // The lower bound keeps suivante - 1 from going below 0; the upper one keeps the filling
    // within the places the block holds.
    if (suivante >= 1 && suivante <= KDernierePlaceLibelleHeure) {
      // Read back from the block, not from AAnciens, so this must follow the conversion that sets
      // it. If that end is empty there is nothing to go on from, and the filling is skipped.
      const Chaine fin = b.GetStrLibelleHeures(H_Fin, static_cast<uint32_t>(suivante - 1));
      if (!fin.empty()) b.RemplirLibelleHeures(static_cast<uint32_t>(suivante), H_Fin, fin, false, false);
    }
  }
}

void TNetParametresLibelleHeure::EcrireValeurs(IFormatter* AFormatter) {
  const TParametresLibelleHeure& b = *FBloc;
  // Must be the same count the reader will use, as it is not written with the labels.
  const uint32_t places = b.FParametresTemps->PlacesParJour();
  // As many places as the day has, so that reading stays in step; those
  // the block cannot hold go empty.
  for (uint32_t place = 0; place < places; ++place) {
    for (TypePositionPlage position : {H_Debut, H_Fin}) {
      // Zeroed for each label, which gives the unused units, the length's high byte and the places
      // beyond the block their stored zeros.
      uint8_t octets[KTailleLibelle] = {};
      if (place <= KDernierePlaceLibelleHeure) {
        // Cut to 6 units, the most LireBloc accepts; a longer length would make it refuse the
        // block. It also lets the length fit in its low byte alone.
        const Chaine texte = b.GetStrLibelleHeures(position, place).substr(0, KCapaciteLibelle);
        octets[0] = static_cast<uint8_t>(texte.size());
        for (size_t i = 0; i < texte.size(); ++i) {
          octets[2 + 2 * i] = static_cast<uint8_t>(texte[i] & 0xFF);
          octets[3 + 2 * i] = static_cast<uint8_t>(texte[i] >> 8);
        }
        octets[KTailleLibelle - 2] = b.GetVisibleEcran(position, place) ? 1 : 0;
        octets[KTailleLibelle - 1] = b.GetVisibleImpression(position, place) ? 1 : 0;
      }
      EcrireBrut(AFormatter, octets, KTailleLibelle);
    }
  }
}

// --- PT ---

namespace {

// The fields of a task record of type R in their declaration order, except
// those whose keys are in AAbsents: AFaire(key, member pointer).
template <class R, class F>
void PourChaqueChampTache(std::initializer_list<std::u16string_view> AAbsents, F&& AFaire) {
  // The callback is generic because each member pointer has its own type. A field whose key is
  // null is never left out, as Parmi answers false for it.
  R::PourChaqueChamp([&](const char16_t* ACle, const char16_t*, int32_t, auto AMembre) {
    if (!Parmi(ACle, AAbsents)) AFaire(ACle, AMembre);
  });
}

}  // namespace

// The record's own field list drives the reading, so adding, removing or moving a field in R
// changes the stored layout, and EcrireTache's with it. A field that older bases lack has to be
// named in AAbsents for them. Skipped fields are left as they came in, which is why callers start
// from a copy of the block's record.
template <class R>
void TNetParametresParametresTaches::LireTache(IFormatter* AFormatter, R& ATache,
                                               std::initializer_list<std::u16string_view> AAbsents) const {
  PourChaqueChampTache<R>(AAbsents, [&](const char16_t* ACle, auto AMembre) {
    auto& champ = ATache.*AMembre;
    using T = std::remove_reference_t<decltype(champ)>;
    // Enumerations go through LireEnumere, with the field's present value and its key for the
    // messages; other types are read directly. A null key is replaced by an empty text.
    if constexpr (std::is_enum_v<T>)
      champ = LireEnumere(AFormatter, TypeCodageEnumere::Octet, champ, ACle ? ACle : u"");
    else
      champ = LireValeur<T>(AFormatter);
  });
}

// The list of absent keys is empty: each field is written, in the same order LireTache follows.
template <class R>
void TNetParametresParametresTaches::EcrireTache(IFormatter* AFormatter, const R& ATache) const {
  PourChaqueChampTache<R>({}, [&](const char16_t*, auto AMembre) {
    const auto& champ = ATache.*AMembre;
    using T = std::remove_cvref_t<decltype(champ)>;
    if constexpr (std::is_enum_v<T>)
      EcrireEnumere(AFormatter, TypeCodageEnumere::Octet, champ);
    else
      EcrireValeur(AFormatter, champ);
  });
}

void TNetParametresParametresTaches::LireParametresExportSolvarin(IFormatter* AFormatter, const TypeVersion& AVersion) {
  // Lasts until the method returns, early return included. The parts are public and can be called
  // without LireBloc, so each one opens its own.
  TLectureEnCours lecture(*this);
  // Such a base stores nothing for this export, so no byte is consumed and the block's settings
  // stay.
  if (Avant(AVersion, 5, 0, 4)) return;
  TParametresParametresTaches& b = *FBloc;
  TParametresExportAutoSolvarin export_ = b.ExportationAutoSolvarin();
  if (Avant(AVersion, 6, 0, 5)) {
    LireTache(AFormatter, export_, {u"GG"});
    // The stored record lacks this setting, so it gets a fixed value here instead of keeping
    // whatever the block held.
    export_.GestionGroupe = GGES_ConservationDansListeGroupe;
  } else {
    LireTache(AFormatter, export_, {});
  }
  b.SetExportationAutoSolvarin(export_);
}

void TNetParametresParametresTaches::LireSauvegardeServeur(IFormatter* AFormatter) {
  TLectureEnCours lecture(*this);
  TParametresParametresTaches& b = *FBloc;
  TypeParametresSauvegarde sauvegarde = b.SauvegardeServeur();
  LireTache(AFormatter, sauvegarde, {});
  // Corrected in the local copy before the setter, so the block receives at least 1.
  if (sauvegarde.FrequenceSauvegarde == 0) sauvegarde.FrequenceSauvegarde = 1;
  sauvegarde.RepertoireSauvegarde = Elaguer(sauvegarde.RepertoireSauvegarde);
  b.SetSauvegardeServeur(sauvegarde);
}

void TNetParametresParametresTaches::LireArchivageServeur(IFormatter* AFormatter, const TypeVersion& AVersion) {
  TLectureEnCours lecture(*this);
  TParametresParametresTaches& b = *FBloc;
  // The archiving is stored in an order of its own, external files last.
  TypeParametresArchivage archivage = b.ArchivageServeur();
  // Read field by field, since LireTache would follow the record's declaration order. A field
  // added to the archiving therefore has to be added by hand here and in EcrireValeurs, at the
  // same position.
  archivage.ArchivageActif = LireValeur<bool>(AFormatter);
  archivage.HeureArchivage = LireValeur<TDateTime>(AFormatter);
  archivage.NombreArchives = LireValeur<uint32_t>(AFormatter);
  archivage.RepertoireArchivage = Elaguer(LireValeur<Chaine>(AFormatter));
  archivage.DateProchainArchivage = LireValeur<TDateTime>(AFormatter);
  // The conditional evaluates one side only, so before 7.0.0 nothing is taken from the stream and
  // the value is false.
  archivage.AvecFichierExterne = Avant(AVersion, 7, 0, 0) ? false : LireValeur<bool>(AFormatter);
  b.SetArchivageServeur(archivage);
}

// Takes no version: the caller must know that the base holds this part, as LireBloc does with its
// 7.0.7 test. EcrireValeurs writes the same four values through EcrireTache, so the record's
// declaration order has to match the order of these reads.
void TNetParametresParametresTaches::LireSauvegardeAutomatique(IFormatter* AFormatter) {
  TLectureEnCours lecture(*this);
  TParametresParametresTaches& b = *FBloc;
  b.SetSauvegardeAutomatiqueActive(LireValeur<bool>(AFormatter));
  b.SetSauvegardeAutomatiqueRepertoire(LireValeur<Chaine>(AFormatter));
  b.SetSauvegardeAutomatiqueFrequence(LireValeur<uint32_t>(AFormatter));
  b.SetSauvegardeAutomatiqueDateProchaine(LireValeur<TDateTime>(AFormatter));
}

void TNetParametresParametresTaches::LireBloc(IFormatter* AFormatter, const TypeVersion& AVersion) {
  LireNom(AFormatter);
  TParametresParametresTaches& b = *FBloc;
  LireParametresExportSolvarin(AFormatter, AVersion);
  // The check values are read here and not inside the parts, which keeps the parts usable where
  // none are stored. This one is read even when the export before it was absent.
  LireCanary(AFormatter);
  LireSauvegardeServeur(AFormatter);
  LireCanary(AFormatter);
  LireArchivageServeur(AFormatter, AVersion);
  LireCanary(AFormatter);

  // Three layouts: full arrays from 8.0.4, a single export and import from 7.0.0 to 8.0.3, and
  // nothing at all before. In the last two cases the entries not read keep their values.
  if (!Avant(AVersion, 8, 0, 4)) {
    for (uint32_t i = 0; i < KNombreExportsASCII; ++i) {
      TParametresExportAutoASCII e = b.GetParametresExportASCII(i);
      LireTache(AFormatter, e, {});
      b.SetParametresExportASCII(i, e);
    }
    for (uint32_t i = 0; i < KNombreImportsASCII; ++i) {
      TParametresImportAutoASCII e = b.GetParametresImportASCII(i);
      LireTache(AFormatter, e, {});
      b.SetParametresImportASCII(i, e);
    }
    for (uint32_t i = 0; i < KNombreExportsICAL; ++i) {
      TParametresExportAutoICAL e = b.GetParametresExportICAL(i);
      LireTache(AFormatter, e, {});
      b.SetParametresExportICAL(i, e);
    }
  } else if (!Avant(AVersion, 7, 0, 0)) {
    // One export and one import, without format: the courses' export and
    // the teachers' import.
    TParametresExportAutoASCII e = b.GetParametresExportASCII(KExportASCIIUnique);
    // The format is not stored in these versions, so the entry keeps the one it already has in the
    // block.
    LireTache(AFormatter, e, {u"FMT"});
    b.SetParametresExportASCII(KExportASCIIUnique, e);
    TParametresImportAutoASCII i = b.GetParametresImportASCII(KImportASCIIUnique);
    LireTache(AFormatter, i, {u"FMT"});
    b.SetParametresImportASCII(KImportASCIIUnique, i);
  }

  // The automatic backup and the SQL export close the block, so leaving here consumes nothing that
  // belongs to the next one.
  if (Avant(AVersion, 7, 0, 7)) return;
  LireSauvegardeAutomatique(AFormatter);
  TParametresExportAutoSQL sql = b.ExportAutoSQL();
  LireTache(AFormatter, sql, {});
  b.SetExportAutoSQL(sql);
}

// Writes the layout that LireBloc reads from 8.0.4, with a check value after each of the first
// three parts and none after the arrays.
void TNetParametresParametresTaches::EcrireValeurs(IFormatter* AFormatter) {
  const TParametresParametresTaches& b = *FBloc;
  EcrireTache(AFormatter, b.ExportationAutoSolvarin());
  EcrireCanary(AFormatter);
  EcrireTache(AFormatter, b.SauvegardeServeur());
  EcrireCanary(AFormatter);
  const TypeParametresArchivage& archivage = b.ArchivageServeur();
  EcrireValeur(AFormatter, archivage.ArchivageActif);
  EcrireValeur(AFormatter, archivage.HeureArchivage);
  EcrireValeur(AFormatter, archivage.NombreArchives);
  EcrireValeur(AFormatter, archivage.RepertoireArchivage);
  EcrireValeur(AFormatter, archivage.DateProchainArchivage);
  EcrireValeur(AFormatter, archivage.AvecFichierExterne);
  EcrireCanary(AFormatter);
  for (uint32_t i = 0; i < KNombreExportsASCII; ++i) EcrireTache(AFormatter, b.GetParametresExportASCII(i));
  for (uint32_t i = 0; i < KNombreImportsASCII; ++i) EcrireTache(AFormatter, b.GetParametresImportASCII(i));
  for (uint32_t i = 0; i < KNombreExportsICAL; ++i) EcrireTache(AFormatter, b.GetParametresExportICAL(i));
  EcrireTache(AFormatter, b.SauvegardeAutomatique());
  EcrireTache(AFormatter, b.ExportAutoSQL());
}

// --- SIT ---

void TNetParametresSite::LireBloc(IFormatter* AFormatter, const TypeVersion& AVersion) {
  TParametresSite& b = *FBloc;
  if (Avant(AVersion, 7, 0, 0)) {
    // No name: nine 4-byte slots, each enumeration and Boolean in the low
    // byte of its own.
    uint8_t octets[36] = {};
    // Nine slots of 4 bytes, taken in one read; the fields are then picked out of the buffer.
    LireBrut(AFormatter, octets, sizeof octets);
    // Assembles a slot low byte first: 2C 01 00 00 gives 300. The casts come before the shifts so
    // that the top byte is not shifted into the sign bit of an int.
    auto slot = [&](int i) {
      return static_cast<uint32_t>(octets[4 * i]) | (static_cast<uint32_t>(octets[4 * i + 1]) << 8) |
             (static_cast<uint32_t>(octets[4 * i + 2]) << 16) | (static_cast<uint32_t>(octets[4 * i + 3]) << 24);
    };
    const uint8_t activation = octets[0];
    // Checked before the cast, so the enumeration never receives a value above SurPauses. Only the
    // low byte of slot 0 is looked at.
    if (activation <= SurPauses)
      b.SetGenreActivation(static_cast<TypeGenreActivation>(activation));
    else
      Journaliser(plat::Format(u"activation : valeur hors limites %u, conservée", {uint32_t{activation}}));
    for (uint32_t pause = 1; pause <= 3; ++pause) {
      // Pause p has its flag in slot 2p - 1 and its position in slot 2p: pause 3 uses slots 5 and
      // 6, the flag being byte 20. That leaves slots 7 and 8 for the two maxima.
      b.SetPauseActivation(pause, octets[4 * (2 * pause - 1)] != 0);
      b.SetPausePosition(pause, slot(static_cast<int>(2 * pause)));
    }
    b.SetMaxChangementsProf(slot(7));
    b.SetMaxChangementsEleves(slot(8));
    return;
  }
  // From here the values are read one by one in their own encodings, in the same order as the old
  // slots.
  LireNom(AFormatter);
  b.SetGenreActivation(LireEnumere(AFormatter, TypeCodageEnumere::Cardinal, b.GenreActivation(), u"activation"));
  for (uint32_t pause = 1; pause <= 3; ++pause) {
    b.SetPauseActivation(pause, LireValeur<bool>(AFormatter));
    b.SetPausePosition(pause, LireValeur<uint32_t>(AFormatter));
  }
  b.SetMaxChangementsProf(LireValeur<uint32_t>(AFormatter));
  b.SetMaxChangementsEleves(LireValeur<uint32_t>(AFormatter));
}

void TNetParametresSite::EcrireValeurs(IFormatter* AFormatter) {
  const TParametresSite& b = *FBloc;
  EcrireEnumere(AFormatter, TypeCodageEnumere::Cardinal, b.GenreActivation());
  // The pauses are written through named accessors, but in the order of LireBloc's loop: flag,
  // then position, for pauses 1 to 3.
  EcrireValeur(AFormatter, b.Pause1Activation());
  EcrireValeur(AFormatter, b.Pause1Position());
  EcrireValeur(AFormatter, b.Pause2Activation());
  EcrireValeur(AFormatter, b.Pause2Position());
  EcrireValeur(AFormatter, b.Pause3Activation());
  EcrireValeur(AFormatter, b.Pause3Position());
  EcrireValeur(AFormatter, b.MaxChangementsProf());
  EcrireValeur(AFormatter, b.MaxChangementsEleves());
}

// --- STPR ---

void TNetParametresStatutProfesseur::LireBloc(IFormatter* AFormatter, const TypeVersion&) {
  LireNom(AFormatter);
  LireEntiers(AFormatter);
}

// A separate entry point that does not pass through LireBloc. The extra Boolean lies between the
// name and the integers, so LireBloc would misread such a block.
void TNetParametresStatutProfesseur::LireAvant8_0_0(IFormatter* AFormatter) {
  TLectureEnCours lecture(*this);
  LireNom(AFormatter);
  FBloc->AncienApportEnAnnuel = LireValeur<bool>(AFormatter);
  LireEntiers(AFormatter);
}

// Shared by both readers and starting after the name and any Boolean, so a change to the integers'
// order reaches both layouts at once.
void TNetParametresStatutProfesseur::LireEntiers(IFormatter* AFormatter) {
  TParametresStatutProfesseur& b = *FBloc;
  b.AncienApportParDefautProfesseur = LireValeur<int32_t>(AFormatter);
  b.SetNbMoisParDefaut(LireValeur<int32_t>(AFormatter));
  b.SetT3MinParDefaut(LireValeur<int32_t>(AFormatter));
  b.SetCycleT1(LireValeur<int32_t>(AFormatter));
  b.SetSeuilHSS(LireValeur<int32_t>(AFormatter));
  b.SetMaxHSS(LireValeur<int32_t>(AFormatter));
  b.SetSeuilHSA(LireValeur<int32_t>(AFormatter));
  b.SetMaxHSA(LireValeur<int32_t>(AFormatter));
}

// Matches LireBloc, not LireAvant8_0_0: AncienApportEnAnnuel is not written.
void TNetParametresStatutProfesseur::EcrireValeurs(IFormatter* AFormatter) {
  const TParametresStatutProfesseur& b = *FBloc;
  EcrireValeur(AFormatter, b.AncienApportParDefautProfesseur);
  EcrireValeur(AFormatter, b.NbMoisParDefaut());
  EcrireValeur(AFormatter, b.T3MinParDefaut());
  EcrireValeur(AFormatter, b.CycleT1());
  EcrireValeur(AFormatter, b.SeuilHSS());
  EcrireValeur(AFormatter, b.MaxHSS());
  EcrireValeur(AFormatter, b.SeuilHSA());
  EcrireValeur(AFormatter, b.MaxHSA());
}

// --- TPS ---

void TNetParametresTemps::LireBloc(IFormatter* AFormatter, const TypeVersion& AVersion) {
  LireNom(AFormatter);
  TParametresTemps& b = *FBloc;
  b.SetPremiereDate(LireValeur<TDateTime>(AFormatter));
  // The set is stored as a signed 64-bit integer; the cast keeps the bit pattern, so -1 becomes a
  // set with all 64 bits on.
  b.SetDomaineVerrouillage(TypeDomaine::DepuisBits(static_cast<uint64_t>(LireValeur<int64_t>(AFormatter))));
  b.SetClotureAutomatique(LireValeur<bool>(AFormatter));
  b.JoursOuvres().SetValeur(TJourZV::CardinalEnEnsembleJoursZV(LireValeur<uint32_t>(AFormatter)));
  b.SetDateMajSMS(LireValeur<TDateTime>(AFormatter));
  // Before 8.0.0 the places and hours a day are not stored here, and the block keeps those it has.
  if (Avant(AVersion, 8, 0, 0)) return;
  b.SetPlacesParJour(LireValeur<uint32_t>(AFormatter));
  b.SetHeuresParJour(LireValeur<uint32_t>(AFormatter));
}

void TNetParametresTemps::EcrireValeurs(IFormatter* AFormatter) {
  const TParametresTemps& b = *FBloc;
  EcrireValeur(AFormatter, b.PremiereDate());
  // The inverse of the cast in LireBloc, so a set using the highest bit comes back unchanged.
  EcrireValeur(AFormatter, static_cast<int64_t>(b.DomaineVerrouillage().FBits));
  EcrireValeur(AFormatter, b.ClotureAutomatique());
  EcrireValeur(AFormatter, TJourZV::EnsembleJoursZVEnCardinal(b.JoursOuvres().Valeur()));
  EcrireValeur(AFormatter, b.DateMajSMS());
  EcrireValeur(AFormatter, b.PlacesParJour());
  EcrireValeur(AFormatter, b.HeuresParJour());
}

// --- The list ---

std::vector<TPossede<TNetParametresBaseZV>> CreerNetParametresBaseZV(TObjetInterfacable* ANetBase,
                                                                     const TBaseXiZV& ABase) {
  std::vector<TPossede<TNetParametresBaseZV>> liste;
  // The count comes from the same macro as the entries, so the vector does not reallocate while it
  // is filled.
  liste.reserve(KNombreNetParametresBaseZV);
// Each entry of the list uses its network class and its accessor; the block class B is not needed
// here. The objects keep a pointer to ABase's block, not a copy, so the blocks must outlive the
// list.
#define ZV_PP_CREER_NET_PARAMETRES(C, B, A) liste.emplace_back(CreerPossede<C>(ANetBase, ABase.A()));
  ZV_NET_PARAMETRES_BASE_ZV(ZV_PP_CREER_NET_PARAMETRES)
#undef ZV_PP_CREER_NET_PARAMETRES
  return liste;
}
