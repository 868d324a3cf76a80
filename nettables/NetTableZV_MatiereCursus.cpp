/*
 * Converts curriculum rows between network records and model articles, and describes them as SQL
 * tables. Labels and contributions get by with their declarations. A subject-in-curriculum needs
 * code of its own, because its element lies in one of two tables chosen by the genre, which a
 * fixed reference rule cannot express. Its overrides call the base first, then add what it leaves
 * out: the element, the unique index, or the values of the element and nature columns. Reading and
 * writing must choose the same table for a genre, or an element would come back as another one.
 */
#include "nettables/NetTableZV_MatiereCursus.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetLibelleMatiereCursus);
ZV_TYPEINFO(TypeNetMatiereCursus);
ZV_TYPEINFO(TypeNetApportCursus);

// With constinit these descriptors are set up before any dynamic initialisation, so static objects
// in other files can use them in whatever order they are built.
constinit const TClasseAbstraite<> TNetLibelleMatiereCursus::Classe{u"TNetLibelleMatiereCursus", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetMatiereCursus::Classe{u"TNetMatiereCursus", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetApportCursus::Classe{u"TNetApportCursus", &TNetXiZV::Classe};

void TNetMatiereCursus::DeserialiserArticle(const TypeNetMatiereCursus& ANet, TypeMatiereCursus& AX,
                                            TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // With `ApportModule` and IdentElement 7, ident 7 is looked for in TXiModule alone and the
  // number found there is stored.
  const TypeGenreApport genre = ANet.GenreApport;
  const std::u16string_view table = genre == TypeGenreApport::ApportCursus   ? u"TXiCursus"
                                    : genre == TypeGenreApport::ApportModule ? u"TXiModule"
                                                                             : u"";
  // A failed search is reported through AErreur, and the other table is not tried.
  if (!table.empty())
    AX.NumeroElement = IdentEnNumeroOuErreur(TableDeNom(table), ANet.IdentElement, true, FXi, AErreur, false, 0);
}

void TNetMatiereCursus::SerialiserArticle(const TypeMatiereCursus& AX, TypeNetMatiereCursus& ANet,
                                          TRef<IErreur>& AErreur, uint32_t ANumero) {
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  const std::u16string_view table = AX.GenreApport == TypeGenreApport::ApportCursus ? u"TXiCursus" : u"TXiModule";
  // The model's number means something only within the table of its genre, so the genre must be
  // right before the ident is taken.
  ANet.IdentElement = NumeroEnIdentOuErreur(TableDeNom(table), AX.NumeroElement, true, FXi, AErreur, false, 0);
}

// --- SQL descriptions ---

ZV_STRUCTURE_NET_ZV(TNetLibelleMatiereCursus, u"ZTV_LIBELLEMATIERECURSUS",
                    ColonneNet<&TypeNetLibelleMatiereCursus::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetLibelleMatiereCursus::Libelle>(u"LIBELLE", 50),
                    ColonneNet<&TypeNetLibelleMatiereCursus::ECTS>(u"ECTS"))

ZV_STRUCTURE_NET_ZV(TNetMatiereCursus, u"ZTV_MatiereCursus", ColonneNet<&TypeNetMatiereCursus::Ident>(u"IDENT"),
                    ColonneNetCalculee(u"APPORT", TypeColonneNetZV::Integer),
                    ColonneNet<&TypeNetMatiereCursus::IdentMatiere>(u"IDENTMATIERE")
                        .NonNulle()
                        .Fk(u"FK_MatiereCursusMATIERE"),
                    ColonneNet<&TypeNetMatiereCursus::GenreApport>(u"GENREAPPORT"),
                    ColonneNetCalculee(u"IDENTELEMENT", TypeColonneNetZV::Reference).NonNulle(),
                    ColonneNet<&TypeNetMatiereCursus::IdentLibelleMatiereCursus>(u"IDENTLIBELLEMATIERECURSUS")
                        .Fk(u"FK_MatiereCursusLIBELLE"),
                    ColonneNetCalculee(u"NATUREAPPORT", TypeColonneNetZV::Chaine, 50),
                    ColonneNet<&TypeNetMatiereCursus::ECTS>(u"ECTS"))

bool TNetMatiereCursus::GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) {
  // The index is built from columns that the base call adds, so it cannot be made when that call
  // fails.
  if (!TNetXiZVType::GetInfosStructure(AStructures, AInfos)) return false;
  // The genre belongs to the key because a curriculum and a module can have the same ident:
  // subject 6 may be in curriculum 7 and in module 7, but only once in each.
  AInfos.AjouterIndex(
      {u"IX_ZTV_MatiereCursus",
       {AInfos.GetChamp(u"GENREAPPORT"), AInfos.GetChamp(u"IDENTELEMENT"), AInfos.GetChamp(u"IDENTMATIERE")},
       true});
  return true;
}

void TNetMatiereCursus::GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) {
  TNetXiZVType::GetValeursStructure(AChamps, ANetArticle);
  // The pointer carries no type, so the caller must pass a TypeNetMatiereCursus.
  const auto* net = static_cast<const TypeNetMatiereCursus*>(ANetArticle);
  // The field lies unaligned at byte 9 of a packed block, and a plain reference cannot bind to it;
  // the copy can be passed on in any way.
  const uint32_t element = net->IdentElement;
  // A column missing from AChamps is passed over, here and for the nature.
  if (TStructureChamp* c = AChamps.GetChamp(u"IDENTELEMENT")) c->SetValeur(element);
  if (TStructureChamp* c = AChamps.GetChamp(u"NATUREAPPORT")) {
    Chaine texte;
    NatureApportToStr(net->Nature, texte);
    c->SetValeur(texte);
  }
}

// Two columns name the same index and so form one unique key: a single contribution per course
// type for a subject-in-curriculum. Here APPORT is filled, from QuotiteMatiere.
ZV_STRUCTURE_NET_ZV(TNetApportCursus, u"ZTV_APPORTCURSUS", ColonneNet<&TypeNetApportCursus::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetApportCursus::QuotiteMatiere>(u"APPORT"),
                    ColonneNet<&TypeNetApportCursus::IdentMatiereCursus>(u"IDENTMATIERECURSUS")
                        .NonNulle()
                        .Fk(u"FK_APPORTCURSUSMATIERECURSUS")
                        .Unique(u"IX_ZTV_APPORTCURSUS"),
                    ColonneNet<&TypeNetApportCursus::IdentType>(u"IDENTTYPE")
                        .NonNulle()
                        .Fk(u"FK_APPORTCURSUSTYPE")
                        .Unique(u"IX_ZTV_APPORTCURSUS"))
