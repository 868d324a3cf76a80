/*
 * Turns the people named in older layouts, and the references stored as positions, into article
 * numbers of the base being read. A person's genre chooses the path: a group goes by its name, a
 * user by a name or by a scrambled login that is first turned into one, and both end in a lookup
 * that creates the missing copy. Reading grants can therefore add articles to the copy tables.
 * Unknown genres are collected as errors, while writing an older layout throws.
 */
#include "nettables/NetXiAncienZV.h"

#include "app/crypto/Brouillage.h"
#include "data/base/CleEtrangere.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "platform/text/Format.h"

ZV_TYPEINFO(TypeNetAdministreAnsi);

uint32_t NumeroCopieUtilisateurDeNom(TBaseXiZV* ABaseXiZV, const Chaine& ANom) {
  TXiCopieUtilisateur* copies = ABaseXiZV ? ABaseXiZV->XiCopieUtilisateur() : nullptr;
  if (!copies || ANom.empty()) return 0;
  // Looking up before creating keeps one copy per name: a second grant to the same user gets the
  // number made for the first.
  if (const uint32_t n = copies->GetCopieUtilisateurDeNom(ANom)) return n;
  TypeCopieUtilisateur copie{copies->GetIdentValide(), 0, ANom, 0};
  return copies->CreerCS(copie);
}

uint32_t NumeroCopieGroupeUtilisateurDeNom(TBaseXiZV* ABaseXiZV, const Chaine& ANom) {
  TXiCopieGroupeUtilisateur* copies = ABaseXiZV ? ABaseXiZV->XiCopieGroupeUtilisateur() : nullptr;
  if (!copies || ANom.empty()) return 0;
  if (const uint32_t n = copies->GetCopieGroupeUtilisateurDeNom(ANom)) return n;
  TypeCopieGroupeUtilisateur copie{copies->GetIdentValide(), 0, ANom};
  return copies->CreerCS(copie);
}

uint32_t NumeroCopieUtilisateurDeLoginCrypte(TBaseXiZV* ABaseXiZV, const uint8_t* AAncien, size_t ATaille) {
  TypeLoginCrypte login;
  ConvertirAncienLoginCrypte(login, AAncien, ATaille);
  return NumeroCopieUtilisateurDeNom(ABaseXiZV, ConvertirLoginCrypteEnChaine(login));
}

namespace {
void ErreurGenre(TRef<IErreur>& AErreur, uint8_t AGenre) {
  TRef<IErreur> e =
      NouvelleErreurNet(plat::Format(u"Valeur hors bornes TypeGenreAdministre (%d)", {static_cast<int64_t>(AGenre)}));
  // An error already held is kept and the new one added to it, so a single article can report
  // several.
  if (AErreur)
    AErreur->Add(TRef<IResultat>(e));
  else
    AErreur = e;
}
}  // namespace

TypeAdministre AdministreDeGenreEtNom(TBaseXiZV* ABaseXiZV, uint8_t AGenre, const Chaine& ANom, TRef<IErreur>& AErreur) {
  if (AGenre == static_cast<uint8_t>(TypeGenreAdministre::Grp))
    return {TypeGenreAdministre::Grp, NumeroCopieGroupeUtilisateurDeNom(ABaseXiZV, ANom)};
  if (AGenre == static_cast<uint8_t>(TypeGenreAdministre::User))
    return {TypeGenreAdministre::User, NumeroCopieUtilisateurDeNom(ABaseXiZV, ANom)};
  ErreurGenre(AErreur, AGenre);
  // The empty pair goes back with the error, so the caller can still load the article without its
  // person.
  return {};
}

void ConvertirAncienAdministre(TBaseXiZV* ABaseXiZV, const TypeNetAdministreAnsi& AAncien, TypeAdministre& AAdministre,
                               TRef<IErreur>& AErreur) {
  // Reset first, so that an unknown genre leaves an empty pair and not the values the caller
  // passed in.
  AAdministre = TypeAdministre{};
  if (AAncien.Genre == static_cast<uint8_t>(TypeGenreAdministre::Grp)) {
    // A length byte then up to 32 single-byte characters.
    TypeChaineCourteAnsi_<32> nom;
    // Copies the 33 bytes of the short string, its length and 32 characters, out of the 36 stored;
    // the last 3 are not used for a group.
    std::memcpy(static_cast<void*>(&nom), AAncien.Donnees.data(), sizeof nom);
    AAdministre = {TypeGenreAdministre::Grp, NumeroCopieGroupeUtilisateurDeNom(ABaseXiZV, nom.EnChaine())};
  } else if (AAncien.Genre == static_cast<uint8_t>(TypeGenreAdministre::User)) {
    // A login takes all 36 bytes, with no length byte read here.
    AAdministre = {TypeGenreAdministre::User,
                   NumeroCopieUtilisateurDeLoginCrypte(ABaseXiZV, AAncien.Donnees.data(), AAncien.Donnees.size())};
  } else {
    ErreurGenre(AErreur, AAncien.Genre);
  }
}

uint32_t DeserialiserPosition(TNetXi* ATableAppelante, TXiClientServeur_* ATable, uint32_t APosition,
                              bool AZeroManquant, TRef<IErreur>& AErreur, bool AAvecDefaut, uint32_t ADefaut) {
  const TRef<IGestionCleEtrangereALaPosition>& gestion = ATableAppelante->GestionCleEtrangereALaPosition();
  // Returns 0 with no error added and without using ADefaut, even when AAvecDefaut is set.
  if (!gestion || !ATable) return 0;
  // The manager takes the default value before the flag, the reverse of this function's own
  // parameters.
  return gestion->DeserialiserPosition(ATable, APosition, ADefaut, AAvecDefaut, AErreur, ATableAppelante->XiObj(),
                                       AZeroManquant);
}

void ErreurEcritureDispositionAncienne(TNetXi* ATable) {
  throw EExceptionEcritureFichier(TRef<IResultat>(NouvelleErreurNet(plat::Format(
      u"La disposition %s de la table %s n'est pas écrite : une base s'écrit dans les dispositions courantes",
      {Chaine(ATable->ClassType()->ClassName()), ATable->NomDonnee()}))));
}
