/*
 * Turns the three older subject layouts and the old subject pairs into model records. One template
 * serves the three subject layouts: it copies the fields they share by name with the model, then
 * finds the owner from a login or a user name, depending on the layout. The pairs instead resolve
 * two positions, so the subjects must already be loaded.
 */
#include "nettables/NetTableZV_MatiereAnciennes.h"

#include <cstring>

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetMatiereAvant8_0_0);
ZV_TYPEINFO(TypeNetMatiereAvant7_0_0);
ZV_TYPEINFO(TypeNetMatiereAvant5_0_99);
ZV_TYPEINFO(TypeNetRelationMatieresAvant7_0_0);

constinit const TClasseAbstraite<> TNetMatiereAvant8_0_0::Classe{u"TNetMatiereAvant8_0_0", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetMatiereAvant7_0_0::Classe{u"TNetMatiereAvant7_0_0", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetMatiereAvant5_0_99::Classe{u"TNetMatiereAvant5_0_99", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetRelationMatieresAvant7_0_0::Classe{u"TNetRelationMatieresAvant7_0_0",
                                                                           &TNetXiZV::Classe};

namespace {
// The owner's name of the two oldest layouts: its length byte and its
// characters must end within the field (before the record's byte 224).
template <size_t N>
Chaine NomProprietaire(TNetXi* ATable, const std::array<uint8_t, N>& AChamp) {
  const uint8_t longueur = AChamp[0];
  // The length is checked before the copy because it comes from the stored bytes. N counts the
  // length byte: for the 6-byte field, 5 passes and 6 is refused, since a sixth character would
  // fall on byte 224, where the ident starts.
  if (longueur > N - 1)
    ErreurDeserialisationArticle(ATable, plat::Format(u"Nom du propriétaire de %d caractères au-delà de l'article",
                                                      {static_cast<int>(longueur)}));
  // Given the field's own capacity, N - 1, so any length that passed the check fits.
  TypeChaineCourteAnsi_<static_cast<int>(N - 1)> nom;
  nom.FLongueur = longueur;
  std::memcpy(nom.FCaracteres, AChamp.data() + 1, longueur);
  return nom.EnChaine();
}
}  // namespace

template <class TNetAncien>
void TNetMatiereAncienne<TNetAncien>::DeserialiserAncien(const TNetAncien& AAncien, TypeMatiere& AX,
                                                         TRef<IErreur>&) {
  // The owner is left to the code below, as the layouts hold it as a login or a name and the model
  // as a user copy's number.
  CopierChampsDeMemeNom(AAncien, AX);
  const TNetAncien a = AAncien;  // an aligned copy of the layout
  // The choice must be made at compile time: LoginCrypte and NomProprietaire do not exist in every
  // layout, so an ordinary `if` would not compile.
  if constexpr (std::is_same_v<TNetAncien, TypeNetMatiereAvant8_0_0>) {
    AX.Proprietaire = NumeroCopieUtilisateurDeLoginCrypte(this->BaseXiZV(), a.LoginCrypte.data(), a.LoginCrypte.size());
  } else {
    // This layout has no field of that name, so the copy above cannot have set the flag.
    if constexpr (std::is_same_v<TNetAncien, TypeNetMatiereAvant5_0_99>) AX.EstPublie = true;
    AX.Proprietaire = NumeroCopieUtilisateurDeNom(this->BaseXiZV(), NomProprietaire(this, a.NomProprietaire));
  }
}
// The method's body is in this source file, so each layout has to be instantiated here for the
// classes in the header to link; a new layout needs its own line.
template class TNetMatiereAncienne<TypeNetMatiereAvant8_0_0>;
template class TNetMatiereAncienne<TypeNetMatiereAvant7_0_0>;
template class TNetMatiereAncienne<TypeNetMatiereAvant5_0_99>;

void TNetRelationMatieresAvant7_0_0::DeserialiserAncien(const TypeNetRelationMatieresAvant7_0_0& AAncien,
                                                        TypeRelationMatieres& AX, TRef<IErreur>& AErreur) {
  // A stored pair is just two positions, hence the new ident.
  AX.Ident = FXi->GetIdentValide();
  // The signed position is passed as unsigned, so -1 becomes 4294967295 and not a small index.
  // Both subjects are required, so 0 is an error.
  AX.NumeroMatiere1 = DeserialiserPosition(this, TableDeNom(u"TXiMatiere"),
                                           static_cast<uint32_t>(AAncien.PositionMatiere1), true, AErreur, false, 0);
  AX.NumeroMatiere2 = DeserialiserPosition(this, TableDeNom(u"TXiMatiere"),
                                           static_cast<uint32_t>(AAncien.PositionMatiere2), true, AErreur, false, 0);
}
