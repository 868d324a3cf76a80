// The rooms port type's keys, group tests, count and list, creation,
// deletion, lookups and attributes. The figures, group membership, courses,
// occurrences, timetables, marks and sorts are in SupSvcWSallesRelations.cpp.
#include "webservice/services/SupSvcWSalles.h"

#include <limits>

#include "model/base/BaseXiZV.h"
#include "model/services/WrappersServicesZV.h"
#include "rules/SupLibelleSalle.h"
#include "rules/SupRessource.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/requetes/Requetes_Ressources.h"
#include "webservice/services/SujetsRessourcesSvcW.h"

ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWSalles, TSvcWSalles, 8, TZvSvcWCleSalle, TZvSvcWTableauClesSalles);

uint32_t GroupeDeSallesSvcW(uint32_t ASalle) {
  return static_cast<TRequetesSalles*>(BaseProduitSvcW()->RequetesSalles())->NumeroGroupeDeSalles(ASalle);
}

namespace {

using Sujet = TSujetSvcWSalle;
using Cles = TZvSvcWTableauClesSalles;
using Attribut = TypeAttributTexteSvcW<TypeRessource>;
constexpr TypeGenreRessource KGenre = TypeGenreRessource::Salle;

TXiRessource& Ressources() { return TableSvcW<Sujet>(); }

const Attribut KNom{&TypeRessource::Nom,
                    {u"SupSvcWSallesNomVide", u"SupSvcWSallesNomAvecEspaces", u"SupSvcWSallesNomTropLong_D", 30},
                    &ModifierNomRessourceCourante,
                    u"SupSvcWSallesEchecModificationNom_D"};
const Attribut KCode{&TypeRessource::Code,
                     {nullptr, u"SupSvcWSallesCodeAvecEspaces", u"SupSvcWSallesACodeTropLong_D", 16},
                     &ModifierCodeRessourceCourante,
                     u"SupSvcWSallesEchecModificationCode_D",
                     true};
const Attribut KIdentifiant{
    &TypeRessource::Identifiant,
    {nullptr, u"SupSvcWSallesIdentifiantAvecEspaces", u"SupSvcWSallesAIdentifiantTropLong_D", 80},
    &ModifierIdentifiantRessourceCourante,
    u"SupSvcWSallesEchecModificationIdentifiant_D"};
// A room's long label refuses blanks (a class label allows them).
constexpr TypeValidateurTexteSvcW KLibelleLong{nullptr, u"SupSvcWSallesLibelleLongAvecEspaces",
                                               u"SupSvcWSallesLibelleLongTropLong_D", 73};

const TypeAttributProprietaireSvcW<TypeRessource> KProprietaire{
    &TypeRessource::Proprietaire, &ModifierProprioRessourceCourante,
    u"SupSvcWSallesEchecModificationProprietaireNonAdmin", u"SupSvcWMatieresProprietaireNonTrouve_S",
    u"SupSvcWSallesEchecModificationProprietaire_D"};

bool EstUnGroupe(const TypeRessource& ASalle) { return ASalle.NombreSalles > 1; }
bool EstDansUnGroupe(uint32_t ASalle) { return GroupeDeSallesSvcW(ASalle) != 0; }
bool EstSimple(uint32_t ASalle) {
  return Ressources().GetArticle(ASalle)->FContenu.NombreSalles == 1 && !EstDansUnGroupe(ASalle);
}

// The valid keys whose room passes AGarder(article number), input order and
// repetitions kept; the invalid ones raised after the loop.
template <class F>
Cles Restreindre(const Cles& ATableau, F&& AGarder) {
  return RestreindreAuxExtraitsSvcW<Sujet>(ATableau, std::forward<F>(AGarder));
}

// A single room (standing for one room), not a reserved empty article:
// what the count of rooms counts; room groups are not counted.
bool CompterSalleCouranteSimple(uint32_t& ANombre) {
  const TXiRessource& t = Ressources();
  if (t.ArticleCourant.NombreSalles == 1 && !t.EstUnNumeroArticleVide(t.NumeroArticleCourant())) ++ANombre;
  return false;
}

// A number field of the current room changed by the setter family (any
// Cardinal accepted).
template <class L>
void ModifierNombre(TZvSvcWCleSalle ASalle, uint32_t AValeur, L&& ALire, bool (*AModifier)(uint32_t, TBaseXiZV*),
                    const char16_t* ACleEchec_D) {
  ModifierSvcW<Sujet>(
      ASalle, [&] { return AValeur; }, std::forward<L>(ALire),
      [&](uint32_t v) { return SurLaBaseSvcW([&](TBaseXiZV* b) { return AModifier(v, b); }); }, ACleEchec_D);
}

}  // namespace

// --- Keys, groups, count and list ---

bool TSvcWSalles::CleSalleEstValide(TZvSvcWCleSalle ASalle) { return ::CleSalleEstValide(ASalle); }

Cles TSvcWSalles::ClesSallesValidesTableauDeSalles(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, true);
}

Cles TSvcWSalles::ClesSallesInvalidesTableauDeSalles(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, false);
}

bool TSvcWSalles::SalleEstUnGroupeDeSalles(TZvSvcWCleSalle ASalle) {
  VerifierCleSalle(ASalle);
  return EstUnGroupe(Ressources().ArticleCourant);
}

bool TSvcWSalles::SalleEstDansUnGroupeDeSalles(TZvSvcWCleSalle ASalle) {
  VerifierCleSalle(ASalle);
  return EstDansUnGroupe(ASalle);
}

bool TSvcWSalles::SalleEstUneSalleSimple(TZvSvcWCleSalle ASalle) {
  VerifierCleSalle(ASalle);
  return EstSimple(ASalle);
}

Cles TSvcWSalles::RestreindreTableauDeSallesAuxGroupesDeSalles(const Cles& ATableau) {
  return Restreindre(ATableau, [](uint32_t s) { return EstUnGroupe(Ressources().GetArticle(s)->FContenu); });
}

Cles TSvcWSalles::RestreindreTableauDeSallesAuxSallesDansUnGroupeDeSalles(const Cles& ATableau) {
  return Restreindre(ATableau, &EstDansUnGroupe);
}

Cles TSvcWSalles::RestreindreTableauDeSallesAuxSallesSimples(const Cles& ATableau) {
  return Restreindre(ATableau, &EstSimple);
}

uint32_t TSvcWSalles::NombreSalles() {
  TableSvcW<Sujet>();
  uint32_t nombre = 0;
  ParcourirRessourcesDuGenre(KGenre, [&] { return CompterSalleCouranteSimple(nombre); }, BaseProduitSvcW());
  return nombre;
}

// Every room and room group in ascending keys, the reserved one left out
// by the key rule.
Cles TSvcWSalles::ToutesLesSalles() {
  return TousSvcW<Sujet>([](const TypeRessource&) { return false; });
}

// --- Creation and deletion ---

// The new room takes the connected user's default capacity.
TZvSvcWCleSalle TSvcWSalles::CreerSalle(const Chaine& ANom, const Chaine& ACode) {
  ValiderTexteSvcW(KNom.Validateur, ANom);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  const TParametresUtilisateur* parametres = ParametresUtilisateur();
  const int32_t effectif = parametres ? parametres->EffectifSallesParDefaut() : 0;
  uint32_t numero = 0;
  SurLaBaseSvcW([&](TBaseXiZV* b) {
    return (numero = ::CreerSalle(ACode, ANom, static_cast<uint32_t>(effectif < 0 ? 0 : effectif), b)) != 0;
  });
  if (!numero) LeverErreurServeurSvcW(u"SupSvcWSallesCreationImpossible_SS", {ANom, ACode});
  return numero;
}

// The name, the code, then the identifier are checked; the room created
// stays when its identifier is refused. The refusal's key is spelled as the
// product's language files have it.
TZvSvcWCleSalle TSvcWSalles::CreerSalleAvecIdentifiant(const Chaine& ANom, const Chaine& ACode,
                                                       const Chaine& AIdentifiant) {
  ValiderTexteSvcW(KNom.Validateur, ANom);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  ValiderTexteSvcW(KIdentifiant.Validateur, AIdentifiant);
  const TZvSvcWCleSalle cle = CreerSalle(ANom, ACode);
  DonnerIdentifiantALaCreationSvcW(cle, AIdentifiant, ANom, ACode, u"SupSvcWSalleCreationIdentifiantImpossible_SSS");
  return cle;
}

void TSvcWSalles::SupprimerSalle(TZvSvcWCleSalle ASalle) { SupprimerTableauDeSalles(CleSalleEnTableauClesSalles(ASalle)); }

void TSvcWSalles::SupprimerTableauDeSalles(const Cles& ATableau) { SupprimerTableauRessourcesSvcW<Sujet>(ATableau); }

// --- Lookups (their not-found messages carry no server-error line) ---

TZvSvcWCleSalle TSvcWSalles::AccederSalleParNomEtCode(const Chaine& ANom, const Chaine& ACode) {
  return AccederRessourceParNomEtCodeSvcW<Sujet>(KGenre, ANom, ACode, KNom, KCode, u"SupSvcWSallesIntrouvable_SS");
}

TZvSvcWCleSalle TSvcWSalles::AccederSalleParIdentifiant(const Chaine& AIdentifiant) {
  return AccederRessourceParIdentifiantSvcW<Sujet>(KGenre, AIdentifiant, KIdentifiant,
                                                   u"SupSvcWSallesIdentifiantIntrouvable_S");
}

// --- Attributes ---

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWSalles, Salle, Salles, De, Nom, Noms, KNom)

// The long label is the room's label (one at most), written for a room that
// exists (not for a creation).
Chaine TSvcWSalles::LibelleLongSalle(TZvSvcWCleSalle ASalle) {
  return LibellesLongsTableauDeSalles(CleSalleEnTableauClesSalles(ASalle))[0];
}
void TSvcWSalles::ModifierLibelleLongSalle(TZvSvcWCleSalle ASalle, const Chaine& ALibelleLong) {
  ModifierSvcW<Sujet>(
      ASalle,
      [&] {
        ValiderTexteSvcW(KLibelleLong, ALibelleLong);
        return ALibelleLong;
      },
      [](const TypeRessource&) { return StrLibelleSalleRessourceCourante(BaseProduitSvcW()); },
      [&](const Chaine& v) {
        return SurLaBaseSvcW([&](TBaseXiZV* b) { return AjouterLibelleSalleRessource(ASalle, v, b); });
      },
      u"SupSvcWSallesEchecModificationLibelleLong_D");
}
TZvSvcWTableauChaines TSvcWSalles::LibellesLongsTableauDeSalles(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(
      ATableau, [](const TypeRessource&) { return StrLibelleSalleRessourceCourante(BaseProduitSvcW()); });
}

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWSalles, Salle, Salles, De, Code, Codes, KCode)

ZV_ATTRIBUT_TEXTE_LIE_SVCW(TSvcWSalles, Salle, Salles, De, Identifiant, Identifiants, KIdentifiant)

// The capacity read is the head count of the room (its entered one).
uint32_t TSvcWSalles::CapaciteSalle(TZvSvcWCleSalle ASalle) {
  return CapacitesTableauDeSalles(CleSalleEnTableauClesSalles(ASalle))[0];
}
void TSvcWSalles::ModifierCapaciteSalle(TZvSvcWCleSalle ASalle, uint32_t ACapacite) {
  ModifierNombre(ASalle, ACapacite, [](const TypeRessource& r) { return r.EffectifSaisi; },
                 &ModifierEffectifSaisiRessourceCourante, u"SupSvcWSallesEchecModificationCapacite_D");
}
TZvSvcWTableauEntiersNS TSvcWSalles::CapacitesTableauDeSalles(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauEntiersNS>(
      ATableau, [](const TypeRessource&) { return EffectifRessourceCourante(BaseProduitSvcW()); });
}

// Whether the number of rooms may change (a group's rooms, its courses) is
// the data server's rule.
uint32_t TSvcWSalles::NombreSallesMaxSalle(TZvSvcWCleSalle ASalle) {
  return NombreSallesMaxTableauDeSalles(CleSalleEnTableauClesSalles(ASalle))[0];
}
void TSvcWSalles::ModifierNombreSallesMaxSalle(TZvSvcWCleSalle ASalle, uint32_t ANombreMaxSalles) {
  ModifierNombre(ASalle, ANombreMaxSalles, [](const TypeRessource& r) { return r.NombreSalles; },
                 &ModifierNombreSallesRessourceCourante, u"SupSvcWSallesEchecModificationNombreSallesMax_D");
}
TZvSvcWTableauEntiersNS TSvcWSalles::NombreSallesMaxTableauDeSalles(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauEntiersNS>(ATableau,
                                                     [](const TypeRessource& r) { return r.NombreSalles; });
}

ZV_ATTRIBUT_PROPRIETAIRE_LIE_SVCW(TSvcWSalles, Salle, Salles, De, KProprietaire)
