/*
 * Describes the course models' SQL columns and keeps the visibility entries in step with commands
 * from the network. The two hooks surround a change: one drops the entry before a deletion, the
 * other computes it after a creation. A plain modification leaves the entry alone.
 */
#include "nettables/NetTableZV_ModeleCours.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "nettables/ReglesReseauZV.h"

ZV_TYPEINFO(TypeNetModeleCours);

constinit const TClasseAbstraite<> TNetModeleCours::Classe{u"TNetModeleCours", &TNetXiZV::Classe};

void TNetModeleCours::FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) {
  // Comes first because the rules receive only the number, which still designates a model at this
  // point.
  if (ACommande == S) ReglesReseauZV().SupprimerVisibiliteModeleCours(ANumero);
  TNetXiZVType::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetModeleCours::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetXiZVType::FaireApresNetModificationArticle(ACommande, ANumero);
  // While the base is loading the state is not set, so creations compute nothing then.
  if (ACommande == C && AvecEtat(EtatsBase(), ebBaseChargee)) ReglesReseauZV().CalculerVisibiliteModeleCours(ANumero);
}

using TM = TypeNetModeleCours;
// An owner ident of 0 is written as NULL, which is why that column, unlike typology and weighting,
// is not marked NonNulle.
ZV_STRUCTURE_NET_ZV(TNetModeleCours, u"ZTV_MODELECOURS", ColonneNet<&TM::Ident>(u"IDENT"),
                    ColonneNet<&TM::Nom>(u"NOM", 255),
                    ColonneNet<&TM::IdentProprietaireModele>(u"IDENTPROPRIETAIREMODELE")
                        .Fk(u"FK_MODELECOURSCOPIEUTILISATEUR"),
                    ColonneNet<&TM::CoursMobile>(u"COURSMOBILE"), ColonneNet<&TM::Fractionnement>(u"FRACTIONNEMENT"),
                    ColonneNet<&TM::IdentTypologie>(u"IDENTTYPOLOGIE").NonNulle().Fk(u"FK_MODELECOURSTYPOLOGIE"),
                    ColonneNet<&TM::IdentPonderation>(u"IDENTPONDERATION").NonNulle().Fk(u"FK_MODELECOURSPONDERATION"),
                    ColonneNet<&TM::IdentSite>(u"IDENTSITE").Fk(u"FK_MODELECOURSSITE"),
                    ColonneNet<&TM::Effectif>(u"EFFECTIF"), ColonneNet<&TM::Memo>(u"MEMO", 255),
                    ColonneNet<&TM::ProtectionCours>(u"PROTECTIONCOURS"),
                    ColonneNet<&TM::AccesLimiteUtilProfil>(u"ACCESLIMITEUTILPROFIL"))
