/*
 * Loads old relations from two stored layouts into one table, then turns them into personalisation
 * articles. One reading class relies on its base and corrects the result, the other resolves
 * positions itself; both fill the same record, so the conversion need not know which layout was
 * read. The factory builds that table over other tables of the base when the caller passes none.
 * Convertir searches those tables, so they must be filled before it runs, as must the relations.
 */
#include "nettables/NetTableZV_RelationApportPeriode.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_MatiereCursus.h"
#include "model/tables/TableZV_RessourceCursus.h"
#include "nettables/NetBaseZV.h"

ZV_TYPEINFO(TypeRelationApportPeriodeAvant8_0_0);
ZV_TYPEINFO(TypeNetRelationApportPeriodeAvant8_0_0);
ZV_TYPEINFO(TypeNetRelationApportPeriodeAvant7_0_0);

constinit const TClasseAbstraite<> TNetRelationApportPeriode::Classe{u"TNetRelationApportPeriode", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetRelationApportPeriodeAvant7_0_0::Classe{
    u"TNetRelationApportPeriodeAvant7_0_0", &TNetXiZV::Classe};

// AXiApportMatiere may be null, since the factory obtains it through a dynamic_cast, and Convertir
// tests it. The other four must not be null: Convertir calls them directly.
TXiRelationApportPeriode::TXiRelationApportPeriode(TXiPersonnalisationCursus* AXiPersonnalisationCursus,
                                                   TXiApportCursus* AXiApportCursus,
                                                   TXiMatiereCursus* AXiMatiereCursus,
                                                   TXiApportMatiere* AXiApportMatiere,
                                                   TXiRessourceCursus* AXiRessourceCursus)
    : FXiPersonnalisationCursus(AXiPersonnalisationCursus),
      FXiApportCursus(AXiApportCursus),
      FXiMatiereCursus(AXiMatiereCursus),
      FXiApportMatiere(AXiApportMatiere),
      FXiRessourceCursus(AXiRessourceCursus) {}

// Creates a personalisation for a relation only if each lookup succeeds; otherwise the relation is
// passed over without a message. The relations themselves are not modified, and their calendar and
// period index play no part in the result.
void TXiRelationApportPeriode::Convertir() {
  for (TypeIter<TypeRelationApportPeriodeAvant8_0_0> it = FIndexCreation->FromStart(); it.Suivant();) {
    const TypeRelationApportPeriodeAvant8_0_0 relation = it.Article();
    if (!relation.EstCoche) continue;
    const std::vector<uint32_t> liens = FXiRessourceCursus->NumerosArticlesDeRessourceNumero(relation.NoRessource);
    // With no link there is nothing to attach the personalisation to, and with two nothing in the
    // relation tells which to take, so only a single link goes on.
    if (liens.size() != 1) continue;
    TypeApportMatiereAvant8_0_0 apport{};
    if (!FXiApportMatiere || !FXiApportMatiere->TryGet(relation.NoApportMatiere, apport)) continue;
    // Two steps lead to the current contribution: the converted genre, the element and the subject
    // give a subject article, then that article and the type give the contribution. A result of 0
    // means not found and ends the work on this relation.
    const uint32_t matiereCursus = FXiMatiereCursus->NumeroArticleDeGenreElementEtMatiere(
        TXiApportMatiere::ConvertirGenreApport(apport.GenreApport), apport.NumeroElement, apport.NumeroMatiere);
    if (!matiereCursus) continue;
    const uint32_t apportCursus = FXiApportCursus->GetNumeroArticleDeMatiereCursusEtType(matiereCursus, apport.NumeroType);
    if (!apportCursus) continue;
    TypePersonnalisationCursus p{};
    // The table initialises the whole record first, because only two fields are set below.
    FXiPersonnalisationCursus->InitialiserArticle(p);
    p.NoRessourceCursus = liens.front();
    p.NoApportCursus = apportCursus;
    // A personalisation the table refuses (its articles gone) leaves the
    // relation as read.
    try {
      // The catch is inside the loop, so one refusal does not keep the following relations from
      // being converted.
      CreerCSAvecIdentZV(FXiPersonnalisationCursus, p);
    } catch (const Exception&) {
    }
  }
}

void TNetRelationApportPeriode::DeserialiserArticle(const TypeNetRelationApportPeriodeAvant8_0_0& ANet,
                                                    TypeRelationApportPeriodeAvant8_0_0& AX, TRef<IErreur>& AErreur,
                                                    T_NetCommande ACommande) {
  TNetXiZVLectureSeule::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // A period index has meaning only with a calendar: if the calendar is 0, an index of 3 becomes
  // 0. This has to follow the base call, which fills the record.
  if (!AX.NoCalendrier) AX.IndicePeriode = 0;
}

void TNetRelationApportPeriodeAvant7_0_0::DeserialiserArticle(const TypeNetRelationApportPeriodeAvant7_0_0& ANet,
                                                              TypeRelationApportPeriodeAvant8_0_0& AX,
                                                              TRef<IErreur>& AErreur, T_NetCommande) {
  // The base reading is not called here, so each field of the record is set by hand, starting with
  // an ident supplied by the table.
  AX.Ident = FXi->GetIdentValide();
  AX.NoRessource =
      DeserialiserPosition(this, TableDeNom(u"TXiRessource"), static_cast<uint32_t>(ANet.PositionRessource), true, AErreur,
                           false, 0);
  AX.NoApportMatiere = DeserialiserPosition(this, TableDeNom(u"TXiApportMatiere"),
                                            static_cast<uint32_t>(ANet.PositionApportMatiere), true, AErreur, false, 0);
  AX.NoCalendrier = 0;
  AX.IndicePeriode = 0;
  // Position 0 is taken as no calendar: the lookup is skipped and a stored index of 3, say, is
  // ignored, leaving both fields at the 0 set above.
  if (ANet.PositionCalendrier != 0) {
    AX.NoCalendrier = DeserialiserPosition(this, TableDeNom(u"TXiCalendrier"),
                                           static_cast<uint32_t>(ANet.PositionCalendrier), true, AErreur, false, 0);
    AX.IndicePeriode = ANet.IndicePeriode;
  }
  AX.EstCoche = ANet.EstCoche;
}

// C is the reading class, one per stored layout. A table passed in AXi is used as it is; only a
// null one leads to a new table.
template <class C>
TNetXi* FabriqueNetRelationApportPeriode(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne,
                                         TXiClientServeur_* AXi) {
  TBaseXiZV* base = ANetBase->BaseXiZV();
  if (!AXi) {
    // If the cast yields null, the table is still created and can hold relations, but Convertir
    // then produces no personalisation.
    AXi = Creer<TXiRelationApportPeriode>(base->XiPersonnalisationCursus(), base->XiApportCursus(),
                                          base->XiMatiereCursus(),
                                          dynamic_cast<TXiApportMatiere*>(base->TableDeNom(u"TXiApportMatiere")),
                                          base->XiRessourceCursus());
    base->AjouterTable(AXi);
  }
  return FabriqueNetXiZVDe<C>(ANetBase, ALigne, AXi);
}
// The template is defined in a source file, so other units can link only to the instantiations
// listed here; a further reading class would need its own line.
template TNetXi* FabriqueNetRelationApportPeriode<TNetRelationApportPeriode>(TNetBaseZV*, const TypeLigneNetBaseZV&,
                                                                             TXiClientServeur_*);
template TNetXi* FabriqueNetRelationApportPeriode<TNetRelationApportPeriodeAvant7_0_0>(
    TNetBaseZV*, const TypeLigneNetBaseZV&, TXiClientServeur_*);
