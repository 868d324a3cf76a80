/*
 * Describes the two availability tables to the network and to SQL, and passes changes to them on
 * to the rest of the model. The hooks work from the availability's number: they look its element
 * up in memory and tell the course table or the network rules about it, so a lookup only succeeds
 * while the article exists. The conversion function at the end is shared by the readers of the
 * current and older layouts, and its result decides whether an availability keeps its element.
 */
#include "nettables/NetTableZV_Disponibilite.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/GrilleHoraireLueZV.h"
#include "nettables/ReglesReseauZV.h"

ZV_TYPEINFO(TypeNetDisponibilite);

// The parent named here is TNetXiZV, because the template between them declares no class
// descriptor of its own.
constinit const TClasseAbstraite<> TNetDisponibiliteCours::Classe{u"TNetDisponibiliteCours", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetDisponibiliteRessource::Classe{u"TNetDisponibiliteRessource",
                                                                     &TNetXiZV::Classe};

// The columns of both tables: the element's table and foreign key.
#define ZV_PP_COLONNES_DISPONIBILITE(TABLE, FK)                                                       \
  ColonneNet<&TypeNetDisponibilite::Ident>(u"IDENT"),                                                 \
      ColonneNetCalculee(u"IDENTARTICLE", TypeColonneNetZV::Reference).NonNulle().Vers(TABLE).Fk(FK), \
      ColonneNet<&TypeNetDisponibilite::Genre>(u"GENRE"),                                             \
      ColonneNet<&TypeNetDisponibilite::PlaceDebut>(u"PLACEDEBUT"),                                   \
      ColonneNet<&TypeNetDisponibilite::PlaceFin>(u"PLACEFIN"),                                       \
      ColonneNet<&TypeNetDisponibilite::DomaineDisponibilite>(u"DOMAINEDISPONIBILITE")
// IDENTARTICLE is bound to no field: GetValeursStructure finds it by this exact name and fills it,
// so renaming it on one side only would leave the column without its value.
ZV_STRUCTURE_NET_ZV(TNetDisponibiliteCours, u"ZTV_DISPONIBILITECOURS",
                    ZV_PP_COLONNES_DISPONIBILITE(KTableCoursDisponibilite, u"FK_DISPONIBILITECOURSCOURS"))
ZV_STRUCTURE_NET_ZV(TNetDisponibiliteRessource, u"ZTV_DISPONIBILITERESSOURCE",
                    ZV_PP_COLONNES_DISPONIBILITE(KTableRessourceDisponibilite, u"FK_DISPONIBILITERESSOURCERESS"))
#undef ZV_PP_COLONNES_DISPONIBILITE

void TNetDisponibiliteCours::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetDisponibiliteZV::FaireApresNetModificationArticle(ACommande, ANumero);
  // No test of the command is needed, since ElementDe gives 0 once the article is gone. A missing
  // course table, or one of another class, makes the cast null and the notice is skipped.
  if (const uint32_t cours = ElementDe(ANumero); cours != 0)
    if (auto* tableCours = dynamic_cast<TXiCours*>(TableDeNom(u"TXiCours")))
      tableCours->NotifierChangementCoursIndirect(cours);
}

void TNetDisponibiliteRessource::FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero,
                                                                  void* AContenu) {
  // The resource must be looked up before the base step and before the removal, as its number is
  // held only in the availability's record.
  if (ACommande == S)
    if (const uint32_t ressource = ElementDe(ANumero); ressource != 0)
      ReglesReseauZV().AjouterRessourceAMettreAJour(ressource);
  TNetDisponibiliteZV::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetDisponibiliteRessource::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetDisponibiliteZV::FaireApresNetModificationArticle(ACommande, ANumero);
  if (ACommande == S) return;
  if (const uint32_t ressource = ElementDe(ANumero); ressource != 0)
    ReglesReseauZV().AjouterRessourceAMettreAJour(ressource);
}

bool ConvertirPlacesDisponibiliteSiConversion(TNetXiZV* ATable, uint32_t& APlaceDebut, uint32_t& APlaceFin,
                                              TRef<IErreur>& AErreur) {
  // Without a conversion under way or without time parameters the places stay as read. This test
  // also guards the dereference of ParametresTemps below.
  if (!AvecEtat(ATable->EtatsBase(), ebEnConversionGrilleHoraire) || !ATable->BaseXiZV()->ParametresTemps())
    return true;
  // The result is still true: false would make the callers set NumeroArticle to 0, whereas here
  // the availability keeps its element and only the error is reported.
  if (PlacesParJourGrilleLue() == 0 || PlacesParHeureGrilleLue() == 0) {
    ATable->AjouterErreurDeserialisation(AErreur, u"Grille horaire lue sans place");
    return true;
  }
  return ConvertirIntervallePlacesGrilleLue(APlaceDebut, APlaceFin, *ATable->BaseXiZV()->ParametresTemps());
}
