/*
 * Reads teacher statuses from the network, provides the six shipped ones and describes the table's
 * columns. The constructor attaches the manager of initial articles, which looks each status up by
 * name, asks the service for those missing, and last sees that the base has a default status.
 * Creations and the change of default go through the service, while lookups use the model table.
 */
#include "nettables/NetTableZV_StatutProfesseur.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/ServicesProduitZV.h"

ZV_TYPEINFO(TypeNetStatutProfesseur);

constinit const TClasseAbstraite<> TNetStatutProfesseur::Classe{u"TNetStatutProfesseur", &TNetXiZV::Classe};

TNetStatutProfesseur::TNetStatutProfesseur(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi,
                                           TBaseXiZV* ABaseXiZV)
    : TNetXiZVType(ANetBase, std::move(ANomTable), AXi, ABaseXiZV) {
  SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(::Creer<TGestionnaireArticlesInitiauxStatutProfesseur>(ABaseXiZV)));
}

void TNetStatutProfesseur::DeserialiserArticle(const TypeNetStatutProfesseur& ANet, TypeStatutProfesseur& AX,
                                               TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // Runs after the inherited call, which fills the week set. A set holding only week 54 counts as
  // empty, being beyond week 52, and becomes weeks 1 to 41.
  if (AX.DomaineApplication.EstVide()) AX.DomaineApplication = TypeDomaine::Intervalle(1, 41);
}

namespace {
struct TypeStatutInitial {
  const char16_t* Nom;
  int32_t Quotite, T1, T3;
};
// "PEG" must stay first: the loop below takes the number of the first row as the candidate for
// default status.
constexpr TypeStatutInitial KStatutsInitiaux[] = {
    {u"PEG", 143500, 84000, 18450},           {u"PETT", 143500, 84000, 18450},
    {u"PEPTP électricité", 143500, 88200, 18450}, {u"PEPTP autre", 143500, 92400, 18450},
    {u"Formateur EPS", 143500, 92400, 18450},   {u"Educateur sportif", 143500, 92400, 18450},
};
}  // namespace

// Number 0 stands for a status neither found nor made. Without a service the search still runs,
// but nothing is created and the default is left as it is.
void TGestionnaireArticlesInitiauxStatutProfesseur::GererArticlesPreExistants(bool AChercherSeulement) {
  TBaseXiZV* base = BaseXiZV();
  TXiStatutProfesseur* table = base ? base->XiStatutProfesseur() : nullptr;
  if (!table) return;
  TRef<IServiceStatutProfesseur> service = AccederServiceZV<IServiceStatutProfesseur>(base);
  uint32_t peg = 0;
  for (const TypeStatutInitial& s : KStatutsInitiaux) {
    uint32_t numero = table->NumeroArticleDeNom(TypeChaineCourte30(s.Nom));
    if (numero == 0 && !AChercherSeulement && service) {
      // The try block is inside the loop, so one refused status does not stop the following ones.
      try {
        service->Creer(s.Nom, s.Quotite, s.T1, s.T3, numero);
      } catch (...) {
        // A status the server cannot make stays missing.
        numero = 0;
      }
    }
    table->AjouterPreExistants(numero);
    // The row is recognised by its address, which works only because `s` is a reference into the
    // array; a copy would never match.
    if (&s == &KStatutsInitiaux[0]) peg = numero;
  }
  // A base without a default status gets "PEG" as its default, even when
  // only looking, so that a base received from the server has one; number
  // 0 names no status and is never sent.
  if (table->NumeroDefaut() != 0 || peg == 0 || !service) return;
  try {
    service->ModifierDefaut(peg, true);
  } catch (...) {
    // The result is not examined: a refusal leaves the base without default.
  }
}

using TS = TypeNetStatutProfesseur;
// The name is the one column both required and unique; its length of 30 matches the capacity of
// the stored short string.
ZV_STRUCTURE_NET_ZV(TNetStatutProfesseur, u"ZTV_STATUTPROFESSEUR", ColonneNet<&TS::Ident>(u"IDENT"),
                    ColonneNet<&TS::Nom>(u"NOM", 30).NonNulle().Unique(u"IX_ZTV_STATUTPROFESSEUR"),
                    ColonneNet<&TS::Quotite>(u"QUOTITE"), ColonneNet<&TS::T1>(u"T1"),
                    ColonneNet<&TS::T2Forfait>(u"T2FORFAIT"), ColonneNet<&TS::T3>(u"T3"),
                    ColonneNet<&TS::Defaut>(u"DEFAUT"), ColonneNet<&TS::QuotiteHebdomadaire>(u"QUOTITEHEBDOMADAIRE"),
                    ColonneNet<&TS::MaxT1ParSemaine>(u"MAXT1PARSEMAINE"),
                    ColonneNet<&TS::MaxT1ParCycle>(u"MAXT1PARCYCLE"),
                    ColonneNet<&TS::DomaineApplication>(u"DOMAINEAPPLICATION"))
