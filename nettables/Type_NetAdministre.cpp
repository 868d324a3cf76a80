/*
 * Translates an administered user or group between its number in the base and the ident stored in
 * its place. In both directions the genre picks which list of copies does the lookup, and errors
 * gather in one object that the caller passes through.
 */
#include "nettables/Type_NetAdministre.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "platform/text/Format.h"

ZV_TYPEINFO(TypeNetAdministre);

namespace {
// The first error becomes the caller's object; later ones are added under it, so several
// translations can share one AErreur.
void PoserErreur(TRef<IErreur>& AErreur, const Chaine& ATexte) {
  TRef<IErreur> e = NouvelleErreurNet(ATexte);
  if (AErreur)
    AErreur->Add(TRef<IResultat>(e));
  else
    AErreur = e;
}
void ErreurHorsBornes(TRef<IErreur>& AErreur, uint8_t AGenre) {
  PoserErreur(AErreur, plat::Format(u"Valeur hors bornes TypeGenreAdministre (%d)", {static_cast<int64_t>(AGenre)}));
}
}  // namespace

void AdministreEnNetAdministre(TXiCopieGroupeUtilisateur* ACopiesGroupe, TXiCopieUtilisateur* ACopies,
                               const TypeAdministre& AAdministre, TypeNetAdministre& ANetAdministre,
                               TRef<IErreur>& AErreur) {
  // Cleared before the genre is tested, so a refused genre leaves no value from an earlier call.
  ANetAdministre = TypeNetAdministre{};
  const uint8_t genre = static_cast<uint8_t>(AAdministre.Genre);
  TXiClientServeur_* copies = nullptr;
  switch (AAdministre.Genre) {
    case TypeGenreAdministre::Grp:
      copies = ACopiesGroupe;
      break;
    case TypeGenreAdministre::User:
      copies = ACopies;
      break;
    default:
      ErreurHorsBornes(AErreur, genre);
      return;
  }
  ANetAdministre.Genre = genre;
  // A null list is treated like a number that is not found: ident 0, then the error below, with
  // the genre kept.
  const uint32_t ident = copies ? copies->NumeroEnIdent(AAdministre.NumeroAdministre) : 0;
  ANetAdministre.IdentAdministre = ident;
  if (ident == 0) PoserErreur(AErreur, u"Numero d'administré invalide !");
}

void NetAdministreEnAdministre(TXiCopieGroupeUtilisateur* ACopiesGroupe, TXiCopieUtilisateur* ACopies,
                               const TypeNetAdministre& ANetAdministre, TypeAdministre& AAdministre,
                               TRef<IErreur>& AErreur) {
  AAdministre = TypeAdministre{};
  const uint8_t genre = ANetAdministre.Genre;
  const uint32_t ident = ANetAdministre.IdentAdministre;
  TXiClientServeur_* copies = nullptr;
  // Compared as bytes, so the cast to the enumeration happens only once the value is known to be
  // one of the two.
  if (genre == static_cast<uint8_t>(TypeGenreAdministre::Grp))
    copies = ACopiesGroupe;
  else if (genre == static_cast<uint8_t>(TypeGenreAdministre::User))
    copies = ACopies;
  else {
    ErreurHorsBornes(AErreur, genre);
    return;
  }
  AAdministre.Genre = static_cast<TypeGenreAdministre>(genre);
  // An unknown ident or a null list gives 0 silently, so the caller must test the number itself.
  AAdministre.NumeroAdministre = copies ? copies->IdentEnNumero(ident) : 0;
}
