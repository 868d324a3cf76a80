/*
 * Describes the calendar's SQL columns, fills the ones that come from arrays, and keeps the
 * default and current calendars consistent. The constructor installs the handler that runs on the
 * articles already loaded and requests a default calendar when none is marked. After a command, a
 * hook clears the user's current calendar if it no longer exists. Both act through services, not
 * on stored records.
 */
#include "nettables/NetTableZV_Calendrier.h"

#include "app/translation/Traduction.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/ServicesProduitZV.h"

ZV_TYPEINFO(TypeNetCalendrier);

constinit const TClasseAbstraite<> TNetCalendrier::Classe{u"TNetCalendrier", &TNetXiZV::Classe};

namespace {
// Indexed by period, like the week columns below. The same arrays name the columns in the
// structure and find them when values are written, so both uses stay in step.
constexpr const char16_t* KColonnesLibelles[] = {u"LIBPERIODES0", u"LIBPERIODES1", u"LIBPERIODES2", u"LIBPERIODES3",
                                                u"LIBPERIODES4"};
constexpr const char16_t* KColonnesSemaines[] = {u"CALENDRIER0", u"CALENDRIER1", u"CALENDRIER2", u"CALENDRIER3",
                                                u"CALENDRIER4"};
}  // namespace

// Labels and weeks are array elements, not fields a member pointer could name, so their columns
// are declared as calculated and filled in GetValeursStructure.
#define ZV_PP_COLONNES_PERIODE(i)                                             \
  ColonneNetCalculee(KColonnesLibelles[i], TypeColonneNetZV::Chaine, 12), \
      ColonneNetCalculee(KColonnesSemaines[i], TypeColonneNetZV::Domaine)
ZV_STRUCTURE_NET_ZV(TNetCalendrier, u"ZTV_CALENDRIER", ColonneNet<&TypeNetCalendrier::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetCalendrier::Libelle>(u"LIBELLE", 30).Unique(u"IX_ZTV_CALENDRIER"),
                    ZV_PP_COLONNES_PERIODE(0), ZV_PP_COLONNES_PERIODE(1), ZV_PP_COLONNES_PERIODE(2),
                    ZV_PP_COLONNES_PERIODE(3), ZV_PP_COLONNES_PERIODE(4),
                    ColonneNet<&TypeNetCalendrier::EstParDefaut>(u"PARDEFAUT"))
#undef ZV_PP_COLONNES_PERIODE

void TNetCalendrier::GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) {
  // The inherited call comes first for the columns bound to fields; the loop then adds the ten
  // calculated ones.
  TNetXiZVType::GetValeursStructure(AChamps, ANetArticle);
  const auto& calendrier = *static_cast<const TypeNetCalendrier*>(ANetArticle);
  for (size_t i = 0; i < 5; ++i) {
    const auto periode = static_cast<TypeGenreCalendrier>(i);
    // A column missing from the dictionary is skipped.
    if (TStructureChamp* c = AChamps.GetChamp(KColonnesLibelles[i])) c->SetValeur(calendrier.LibPeriodes[periode]);
    if (TStructureChamp* c = AChamps.GetChamp(KColonnesSemaines[i])) c->SetValeur(calendrier.Calendrier[periode]);
  }
}

TNetCalendrier::TNetCalendrier(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi,
                               TBaseXiZV* ABaseXiZV)
    : TNetXiZVType(ANetBase, std::move(ANomTable), AXi, ABaseXiZV) {
  SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(::Creer<TGestionnaireArticlesInitiauxCalendrier>(ABaseXiZV)));
}

void TNetCalendrier::FaireApresTraitementCommande(T_NetCommande ACommande, uint32_t ANumero) {
  TNetXiZVType::FaireApresTraitementCommande(ACommande, ANumero);
  if (ACommande != S) return;
  uint32_t courant = 0;
  // Tests whether the current calendar still exists instead of comparing it with ANumero. A
  // current number of 0 already means none and needs no reset.
  if (ReglesReseauZV().NumeroCalendrierCourant(courant) && courant != 0 && !FXi->Existe(courant))
    ReglesReseauZV().SetNumeroCalendrierCourant(0);
}

void TGestionnaireArticlesInitiauxCalendrier::GererArticlesPreExistants(bool) {
  TXiCalendrier* calendriers = BaseXiZV() ? BaseXiZV()->XiCalendrier() : nullptr;
  // An existing default ends the work here, so repeated loadings do not add another.
  if (!calendriers || calendriers->NumeroDuCalendrierParDefaut() != 0) return;
  try {
    if (TRef<IServiceCalendrier> service = AccederServiceZV<IServiceCalendrier>(BaseXiZV())) {
      uint32_t cree = 0;
      service->Creer(Traduction(u"SupConstDéfaut2"), 0, true, cree);
    }
  } catch (...) {
    // The base loads without a default calendar; the next loading tries again.
  }
}
