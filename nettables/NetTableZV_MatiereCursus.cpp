#include "nettables/NetTableZV_MatiereCursus.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetLibelleMatiereCursus);
ZV_TYPEINFO(TypeNetMatiereCursus);
ZV_TYPEINFO(TypeNetApportCursus);

constinit const TClasseAbstraite<> TNetLibelleMatiereCursus::Classe{u"TNetLibelleMatiereCursus", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetMatiereCursus::Classe{u"TNetMatiereCursus", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetApportCursus::Classe{u"TNetApportCursus", &TNetXiZV::Classe};

void TNetMatiereCursus::DeserialiserArticle(const TypeNetMatiereCursus& ANet, TypeMatiereCursus& AX,
                                            TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  const TypeGenreApport genre = ANet.GenreApport;
  const std::u16string_view table = genre == TypeGenreApport::ApportCursus   ? u"TXiCursus"
                                    : genre == TypeGenreApport::ApportModule ? u"TXiModule"
                                                                             : u"";
  if (!table.empty())
    AX.NumeroElement = IdentEnNumeroOuErreur(TableDeNom(table), ANet.IdentElement, true, FXi, AErreur, false, 0);
}

void TNetMatiereCursus::SerialiserArticle(const TypeMatiereCursus& AX, TypeNetMatiereCursus& ANet,
                                          TRef<IErreur>& AErreur, uint32_t ANumero) {
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  const std::u16string_view table = AX.GenreApport == TypeGenreApport::ApportCursus ? u"TXiCursus" : u"TXiModule";
  ANet.IdentElement = NumeroEnIdentOuErreur(TableDeNom(table), AX.NumeroElement, true, FXi, AErreur, false, 0);
}
