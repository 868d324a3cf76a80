/*
 * Turns resource articles stored in five older layouts into what the current code works with. The
 * four block layouts share one template conversion, which takes its branches from the layout at
 * compile time and from the article's genre at run time, and fills a `TypeRessource` directly;
 * `TypeNetRessourceAvant_8_0_5` is only rewritten as a current stored record. A curriculum needs
 * the number of its stored resource, so the conversion leaves it in `FCursusLu` and
 * `FCalendrierLu` for the hook that runs after loading. That pair holds one article at a time, so
 * the hook must run before the next article is converted.
 */
#include "nettables/NetTableZV_RessourceAnciennes.h"

#include <type_traits>

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ClientZV_StatutsProfesseur.h"

ZV_TYPEINFO(TypeNetProfesseurAvant7_0_0);
ZV_TYPEINFO(TypeNetPartieAvant7_0_0);
ZV_TYPEINFO(TypeNetSalleAvant7_0_0);
ZV_TYPEINFO(TypeNetRessourceAvant5_0_99);
ZV_TYPEINFO(TypeNetRessourceAvant7_0_0);
ZV_TYPEINFO(TypeNetRessourceDebutAvant8_0_0);
ZV_TYPEINFO(TypeNetRessourceFinAvant8_0_0);
ZV_TYPEINFO(TypeNetRessourceAvant7_0_2);
ZV_TYPEINFO(TypeNetRessourceAvant8_0_0);
ZV_TYPEINFO(TypeNetRessourceAvant_8_0_5);

// Defines the static class descriptor of each block layout, with the current table's descriptor as
// parent. `#V` pastes the version into the name, so 7_0_0 gives "TNetRessourceAvant7_0_0", and
// `constinit` makes the compiler reject an initialiser that would have to run at start-up.
#define ZV_PP_CLASSE_RESSOURCE_ANCIENNE(V) \
  constinit const TClasseAbstraite<> TNetRessourceAvant##V::Classe{u"TNetRessourceAvant" #V, &TNetRessource::Classe};
ZV_NET_RESSOURCE_ANCIENNES_BLOCS(ZV_PP_CLASSE_RESSOURCE_ANCIENNE)
#undef ZV_PP_CLASSE_RESSOURCE_ANCIENNE
constinit const TClasseAbstraite<> TNetRessourceAvant_8_0_5::Classe{u"TNetRessourceAvant_8_0_5",
                                                                    &TNetRessource::Classe};

// --- Block layouts ---

namespace {
// True for the two layouts that keep a raw part per genre and no `Debut` or `Fin`. It has to be a
// compile-time constant: the branches it selects name members that the other layouts don't have.
template <class T>
constexpr bool KAvant7_0_0 =
    std::is_same_v<T, TypeNetRessourceAvant5_0_99> || std::is_same_v<T, TypeNetRessourceAvant7_0_0>;

bool EstPartie(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
         AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

// A part of the two oldest layouts read by its own declaration (short
// strings and enumerations checked): the article is refused otherwise.
template <class TPartie>
TPartie LirePartie(TNetXi* ATable, const std::array<uint8_t, 376>& AOctets) {
  TPartie p{};
  // The article's own declaration sees this part as 376 plain bytes, so its string lengths and
  // enumerations can only be checked here, once the genre has told which type to use. The buffer
  // fits the largest part, the teacher's 376 bytes; a room uses 12 of them and the others 9.
  if (!TypeInfo<TPartie>()->LireDisposition(AOctets.data(), &p))
    ErreurDeserialisationArticle(ATable, u"Valeur hors bornes");
  return p;
}

// A week set of 7 bytes, its filler byte clear.
TypeDomaine DomaineDeSeptOctets(const std::array<uint8_t, 7>& AOctets) {
  uint64_t bits = 0;
  // The lowest byte comes first: byte 1 fills bits 8 to 15 and byte 6 bits 48 to 55, so bits 56 to
  // 63 stay 0. The widening must precede the shift, since a promoted `int` can't be shifted by 32
  // or more.
  for (size_t i = 0; i < AOctets.size(); ++i) bits |= static_cast<uint64_t>(AOctets[i]) << (8 * i);
  return TypeDomaine::DepuisBits(bits);
}

// A teacher's status: 0 none, one not found the status nearest the common
// coefficient, silently.
uint32_t StatutLu(TBaseXiZV* ABase, bool AStocke, uint32_t ANumero) {
  if (!AStocke) return 0;
  // Reached only when the article did name a status, so a number of 0 here means that the look-up
  // failed, not that the teacher has none.
  return ANumero != 0 ? ANumero : ChercherStatutProfesseurParCoefficient(KCoefficientStatutProfesseurParDefaut, ABase);
}
}  // namespace

// Fills the fields common to all genres from the head, then those of the article's own genre. The
// two oldest layouts mostly refer to other tables by position and go through
// `DeserialiserPosition`; the later two hold idents and go through `IdentEnNumeroOuErreur`.
template <class TNetAncien>
void TNetRessourceAncienneBloc<TNetAncien>::DeserialiserAncien(const TNetAncien& AAncien, TypeRessource& AX,
                                                                 TRef<IErreur>& AErreur) {
  TBaseXiZV* base = this->BaseXiZV();
  TXiClientServeur_* moi = this->FXi;
  TXiCalendrier* calendriers = base->XiCalendrier();
  TXiCivilite* civilites = base->XiCivilite();
  TXiStatutProfesseur* statuts = base->XiStatutProfesseur();
  // Cleared before anything is read, so that an article without a curriculum, or one given up
  // halfway, can't hand the previous article's curriculum to the hook.
  FCursusLu = FCalendrierLu = 0;
  // Gives one name to the common fields, whether they lie in the article itself or in its `Debut`.
  // The explicit reference return type avoids copying the record.
  const auto& tete = [&]() -> const auto& {
    if constexpr (KAvant7_0_0<TNetAncien>)
      return AAncien;
    else
      return AAncien.Debut;
  }();
  const TypeGenreRessource genre = tete.Genre;
  // Must come before the assignments below: whatever a layout or genre doesn't set keeps the value
  // given here, such as the day limits of a teacher from the two oldest layouts.
  base->XiRessource()->InitialiserRessource(AX, genre);
  AX.Ident = tete.Ident;
  AX.Nom = tete.Nom.EnChaine();
  AX.Identifiant = tete.Identifiant.EnChaine();
  AX.Code = tete.Code.EnChaine();
  AX.IdentifiantCAS.clear();
  AX.NumeroCalendrier = 0;
  AX.EffectifSaisi = tete.EffectifSaisi;
  AX.EffectifCalcule = tete.EffectifCalcule;
  // `if constexpr` is required, as the 5.0.99 record has no `EstPublie` member to compile against.
  if constexpr (std::is_same_v<TNetAncien, TypeNetRessourceAvant5_0_99>)
    AX.EstPublie = true;
  else
    AX.EstPublie = tete.EstPublie;
  AX.HorsEnseignement = genre == TypeGenreRessource::TD && tete.HorsEnseignement;
  AX.MaxHeuresJour = tete.MaxHeuresJour;
  AX.MaxHeuresHebdo = tete.MaxHeuresHebdo;
  // Holds for every genre until the room branches below replace it with the stored protection.
  AX.Protection = AccesLibre;
  if constexpr (KAvant7_0_0<TNetAncien>) {
    AX.Proprietaire = NumeroCopieUtilisateurDeNom(this->BaseXiZV(), tete.CodeProprietaire.EnChaine());
    // The ident is signed in these layouts: testing for more than 0 also keeps out negative
    // values, which the cast would turn into huge idents. The later layouts store it unsigned and
    // only test for 0.
    if (tete.IdentPartition > 0)
      if (TInfosConversionAvant8* infos = this->InfosConversionAvant8())
        infos->AjouterLien(tete.Ident, static_cast<uint32_t>(tete.IdentPartition));
    AX.DomaineModifie = DomaineDeSeptOctets(tete.DomaineModifie);
    if (genre == TypeGenreRessource::Professeur) {
      const auto p = LirePartie<TypeNetProfesseurAvant7_0_0>(this, AAncien.PartieDuGenre);
      AX.MotDePasse = p.MotDePasse.EnChaine();
      AX.Prenom = p.Prenom.EnChaine();
      AX.Email = p.Email.EnChaine();
      AX.NomJF = p.NomJF.EnChaine();
      AX.Adresse.Adresse1 = p.Adresse1.EnChaine();
      AX.Adresse.Adresse2 = p.Adresse2.EnChaine();
      AX.Adresse.CodePostal = p.CodePostal.EnChaine();
      AX.Adresse.Ville = DeserialiserPosition(this, base->XiLieu(), static_cast<uint32_t>(p.PositionLieu), false,
                                                    AErreur, true, 0);
      AX.Telephone.Fixe = p.TelephoneFixe.EnChaine();
      AX.Telephone.Portable.Numero = p.TelephonePortable.EnChaine();
      AX.Telephone.Portable.Indicatif = u"33";
      AX.InfoNaissance.Date = ZV_VALEUR_PACKEE(p.DateNaissance);
      AX.QuotiteService = p.QuotiteService;
      // A plain `if` is enough here, because both layouts share the same teacher part and both
      // branches compile for either.
      if (std::is_same_v<TNetAncien, TypeNetRessourceAvant5_0_99> && AX.Nom.empty())
        AX.NumeroCivilite = civilites->FNumeroArticleVide;
      else
        AX.NumeroCivilite = DeserialiserPosition(this, civilites, static_cast<uint32_t>(p.PositionCivilite), true,
                                                       AErreur, true, civilites->FNumeroArticleVide);
      // Receives the status look-up's errors and is dropped with the block, so a missing status
      // adds nothing to `AErreur`.
      TRef<IErreur> silence;
      // The look-up is an argument, so it runs even for position 0; `StatutLu` then ignores its
      // result. Position 0 gives 0, a position that is found gives its number, and one that isn't
      // gives the status nearest the default coefficient.
      AX.NumeroStatut =
          StatutLu(base, p.PositionStatutProfesseur != 0,
                   DeserialiserPosition(this, statuts, static_cast<uint32_t>(p.PositionStatutProfesseur), false,
                                              silence, true, 0));
      AX.QuotiteT1 = p.QuotiteT1;
      AX.QuotiteT1MaxHebdo = p.QuotiteT1MaxHebdo;
      AX.QuotiteT1MaxCycle = p.QuotiteT1MaxCycle;
      AX.QuotiteT2 = p.QuotiteT2;
      AX.QuotiteT3 = p.QuotiteT3;
      AX.NombreMoisDeTravail = p.NombreMoisDeTravail;
      AX.QuotiteMensuelle = p.QuotiteMensuelle;
      AX.ModeCalculHS = p.ModeCalculHS;
      AX.AvecReceptionSMS = false;
    } else if (genre == TypeGenreRessource::Salle) {
      const auto p = LirePartie<TypeNetSalleAvant7_0_0>(this, AAncien.PartieDuGenre);
      AX.NombreSalles = p.NombreSalles;
      // Even in these layouts the site is held by ident, unlike the part's other references, which
      // are positions.
      AX.NumeroSite = IdentEnNumeroOuErreur(base->XiSite(), p.IdentSite, true, moi, AErreur, false, 0);
      AX.Protection = p.Protection;
    } else {
      const auto p = LirePartie<TypeNetPartieAvant7_0_0>(this, AAncien.PartieDuGenre);
      const uint32_t position = static_cast<uint32_t>(p.PositionCalendrier);
      // Position 0 means no calendar in the 5.0.99 layout only; in the 7.0.0 one it is looked up
      // like any other position.
      if (std::is_same_v<TNetAncien, TypeNetRessourceAvant5_0_99> && position == 0)
        AX.NumeroCalendrier = 0;
      else
        AX.NumeroCalendrier = DeserialiserPosition(this, calendriers, position, true, AErreur, true,
                                                         calendriers->NumeroDuCalendrierParDefaut());
      AX.LiensSelonEleves = p.LiensSelonEleves;
      // A group's curriculum is ignored. One that isn't found leaves `FCursusLu` at 0, which the
      // hook takes as nothing to convert.
      if (p.PositionCursus != 0 && genre != TypeGenreRessource::Groupe) {
        TRef<IErreur> silence;
        FCursusLu = DeserialiserPosition(this, base->XiCursus(), static_cast<uint32_t>(p.PositionCursus), true,
                                               silence, true, 0);
        FCalendrierLu = AX.NumeroCalendrier;
        // With position 0, a 7.0.0 curriculum is paired with the default calendar, whatever the
        // look-up gave the resource; a 5.0.99 one keeps the resource's 0.
        if (std::is_same_v<TNetAncien, TypeNetRessourceAvant7_0_0> && position == 0)
          FCalendrierLu = calendriers->NumeroDuCalendrierParDefaut();
      }
    }
  } else {
    const auto& fin = AAncien.Fin;
    AX.Proprietaire = NumeroCopieUtilisateurDeLoginCrypte(this->BaseXiZV(), tete.LoginProprietaire.data(), tete.LoginProprietaire.size());
    if (TInfosConversionAvant8* infos = this->InfosConversionAvant8(); infos && tete.IdentPartition != 0)
      infos->AjouterLien(tete.Ident, tete.IdentPartition);
    AX.DomaineModifie = ZV_VALEUR_PACKEE(tete.DomaineModifie);
    // Here the first name lies in the common head and is kept for every genre; in the two oldest
    // layouts it belongs to the teacher's part.
    AX.Prenom = tete.Prenom.EnChaine();
    if (genre == TypeGenreRessource::Professeur) {
      AX.MotDePasse = tete.MotDePasse.EnChaine();
      AX.Email = tete.Email.EnChaine();
      AX.NomJF = tete.NomJF.EnChaine();
      AX.Adresse.Adresse1 = tete.Adresse1.EnChaine();
      AX.Adresse.Adresse2 = tete.Adresse2.EnChaine();
      AX.Adresse.CodePostal = tete.CodePostal.EnChaine();
      AX.Adresse.Ville = IdentEnNumeroOuErreur(base->XiLieu(), tete.IdentLieu, false, moi, AErreur, true, 0);
      AX.Telephone.Fixe = tete.TelephoneFixe.EnChaine();
      // Read from the article and not from the head, because its place differs: byte 546 in the
      // 7.0.2 layout, but 567 in the 8.0.0 one, where the dialling code comes first.
      AX.Telephone.Portable.Numero = AAncien.TelephonePortable.EnChaine();
      if constexpr (std::is_same_v<TNetAncien, TypeNetRessourceAvant8_0_0>)
        AX.Telephone.Portable.Indicatif = SupprimerPlusTelephonePortable(AAncien.IndicatifPortable.EnChaine());
      else
        AX.Telephone.Portable.Indicatif = u"33";
      AX.InfoNaissance.Date = ZV_VALEUR_PACKEE(fin.DateNaissance);
      AX.QuotiteService = tete.QuotiteService;
      AX.NumeroCivilite = IdentEnNumeroOuErreur(civilites, tete.IdentCivilite, true, moi, AErreur, true,
                                                civilites->FNumeroArticleVide);
      // `IdentEnNumero` is given no error object, so this path needs no `silence`. As above, it is
      // called even for ident 0 and its result is then discarded.
      AX.NumeroStatut = StatutLu(base, tete.IdentStatut != 0, statuts->IdentEnNumero(tete.IdentStatut));
      AX.QuotiteT1 = tete.QuotiteT1;
      AX.QuotiteT1MaxHebdo = tete.QuotiteT1MaxHebdo;
      AX.QuotiteT1MaxCycle = tete.QuotiteT1MaxCycle;
      AX.QuotiteT2 = tete.QuotiteT2;
      AX.QuotiteT3 = tete.QuotiteT3;
      AX.NombreMoisDeTravail = tete.NombreMoisDeTravail;
      AX.QuotiteMensuelle = tete.QuotiteMensuelle;
      AX.ModeCalculHS = tete.ModeCalculHS;
      AX.JoursParAnMaximum = fin.JoursParAnMaximum;
      AX.JoursParSemaineMaximum = fin.JoursParSemaineMaximum;
      AX.DemiJoursParSemaineMaximum = fin.DemiJoursParSemaineMaximum;
      if constexpr (std::is_same_v<TNetAncien, TypeNetRessourceAvant8_0_0>)
        AX.AvecReceptionSMS = AAncien.AvecReceptionSMS;
      else
        AX.AvecReceptionSMS = false;
    } else if (genre == TypeGenreRessource::Salle) {
      AX.NombreSalles = fin.NombreSalles;
      AX.NumeroSite = IdentEnNumeroOuErreur(base->XiSite(), fin.IdentSite, true, moi, AErreur, false, 0);
      AX.Protection = fin.Protection;
      AX.EmailResponsable = fin.EmailResponsable.EnChaine();
    } else if (EstPartie(genre)) {
      // This branch tests the genre with `EstPartie`, where the oldest layouts use a plain `else`:
      // a genre outside the six would keep just the common fields.
      AX.NumeroCalendrier = IdentEnNumeroOuErreur(calendriers, fin.IdentCalendrier, true, moi, AErreur, true,
                                                  calendriers->NumeroDuCalendrierParDefaut());
      AX.LiensSelonEleves = fin.LiensSelonEleves;
      if (fin.IdentCursus != 0 && genre != TypeGenreRessource::Groupe) {
        TRef<IErreur> silence;
        FCursusLu = IdentEnNumeroOuErreur(base->XiCursus(), fin.IdentCursus, true, moi, silence, true, 0);
        FCalendrierLu = AX.NumeroCalendrier;
      }
    }
    // Has to stay last: it rescales the hour and day limits in place, so they must all have been
    // copied from the article by now.
    TraduireRessourceSiConversion(this, AX, AErreur);
  }
}

// Runs once the resource has its number, which the curriculum conversion needs. Nothing is
// converted when that number is 0, when no curriculum was noted or when the base has no conversion
// data.
template <class TNetAncien>
void TNetRessourceAncienneBloc<TNetAncien>::FaireApresChargementArticle(const uint8_t* ANetBuffer, uint32_t ANumero,
                                                                          TRef<IErreur>& AErreur, void* AArticle) {
  Base::FaireApresChargementArticle(ANetBuffer, ANumero, AErreur, AArticle);
  // A class, TD group or option converted last.
  if (TInfosConversionAvant8* infos = this->InfosConversionAvant8(); infos && ANumero != 0 && FCursusLu != 0)
    infos->ConvertirPourCursusAvant8(FCursusLu, ANumero, FCalendrierLu);
  // Reset whether or not a conversion took place, so that the same curriculum can't be attached to
  // a second resource.
  FCursusLu = FCalendrierLu = 0;
}

// The template's members are defined in this source file, so the four layouts are instantiated
// here for the code that only includes the header.
#define ZV_PP_INSTANCE_RESSOURCE_ANCIENNE(V) template class TNetRessourceAncienneBloc<TypeNetRessourceAvant##V>;
ZV_NET_RESSOURCE_ANCIENNES_BLOCS(ZV_PP_INSTANCE_RESSOURCE_ANCIENNE)
#undef ZV_PP_INSTANCE_RESSOURCE_ANCIENNE

// --- Field by field, before 8.0.5 ---

void TNetRessourceAvant_8_0_5::ConvertirAncien(const TypeNetRessourceAvant_8_0_5& AAncien, TypeNetRessource& ACourant,
                                               TRef<IErreur>& AErreur) {
  TNetXiAncienne::ConvertirAncien(AAncien, ACourant, AErreur);
  // Set after the shared conversion so that this value is the one that stays: the old address is
  // of another type, without a province, and needs its own translation.
  ACourant.Adresse = NetAdresseDepuisAvant_8_0_5(AAncien.Adresse);
}
